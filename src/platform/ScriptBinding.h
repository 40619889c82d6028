// How engine objects show themselves to scripts: each exposed class lists its members once
// (methods and get/let property pairs) and the script engine binds them by that list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/Convert.h"
#include "core/GameError.h"

/// A value crossing between a script and the engine: empty, boolean, number or text.
using ScriptValue = std::variant<std::monostate, bool, double, std::string>;

/// Conversions of script values to a member's parameter type, as the script engine's automation
/// does it: numbers round halves to even and raise Overflow outside the type's range, text that
/// is no number raises Type mismatch, True is -1, an empty value is 0 or "".
template <typename T>
T FromScript(const ScriptValue& value);

template <>
inline double FromScript<double>(const ScriptValue& value) {
    if (const auto* d = std::get_if<double>(&value)) return *d;
    if (const auto* b = std::get_if<bool>(&value)) return *b ? -1.0 : 0.0;
    if (const auto* s = std::get_if<std::string>(&value)) return CDbl(*s);
    return 0.0;
}
template <>
inline int16_t FromScript<int16_t>(const ScriptValue& value) { return CInt(FromScript<double>(value)); }
template <>
inline int32_t FromScript<int32_t>(const ScriptValue& value) { return CLng(FromScript<double>(value)); }
template <>
inline uint8_t FromScript<uint8_t>(const ScriptValue& value) { return CByte(FromScript<double>(value)); }
template <>
inline float FromScript<float>(const ScriptValue& value) { return CSng(FromScript<double>(value)); }
template <>
inline bool FromScript<bool>(const ScriptValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return CBool(*s);
    return FromScript<double>(value) != 0.0;
}
template <>
inline std::string FromScript<std::string>(const ScriptValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* b = std::get_if<bool>(&value)) return FormatBool(*b);
    if (const auto* d = std::get_if<double>(&value)) return FormatNumber(*d);
    return {};
}

/// A member's result as a script value.
template <typename T>
ScriptValue ToScript(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return ScriptValue(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return ScriptValue(static_cast<double>(value));
    } else {
        return ScriptValue(std::string(value));
    }
}

class ScriptObject;

/// One member of an exposed class. A method has `call`; a property has `get` and/or `let`.
struct ScriptMember {
    std::string name;
    std::function<ScriptValue(ScriptObject&, std::span<const ScriptValue>)> call;
    std::function<ScriptValue(ScriptObject&)> get;
    std::function<void(ScriptObject&, const ScriptValue&)> let;

    bool IsProperty() const { return static_cast<bool>(get) || static_cast<bool>(let); }
};

/// The member list of one exposed class, written once next to the class:
///
///     static const ScriptClass cls = ScriptClass("clsScripts")
///         .Method("MODE_Gravity", &clsScripts::MODE_Gravity)
///         .Property("Health", &clsPlayer::GetHealth, &clsPlayer::SetHealth);
class ScriptClass {
public:
    explicit ScriptClass(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    const std::vector<ScriptMember>& Members() const { return m_members; }

    template <typename T, typename R, typename... A>
    ScriptClass& Method(std::string name, R (T::*fn)(A...)) {
        return AddMethod<T, R, A...>(std::move(name), [fn](T& self, auto&&... args) {
            return (self.*fn)(std::forward<decltype(args)>(args)...);
        });
    }
    template <typename T, typename R, typename... A>
    ScriptClass& Method(std::string name, R (T::*fn)(A...) const) {
        return AddMethod<T, R, A...>(std::move(name), [fn](T& self, auto&&... args) {
            return (self.*fn)(std::forward<decltype(args)>(args)...);
        });
    }

    /// A get/let pair of one name; either side may be nullptr for a read-only or write-only property.
    template <typename T, typename G, typename S>
    ScriptClass& Property(std::string name, G (T::*get)() const, void (T::*let)(S)) {
        ScriptMember member;
        member.name = std::move(name);
        if (get) {
            member.get = [get](ScriptObject& self) { return ToScript((static_cast<T&>(self).*get)()); };
        }
        if (let) {
            member.let = [let](ScriptObject& self, const ScriptValue& value) {
                (static_cast<T&>(self).*let)(FromScript<std::decay_t<S>>(value));
            };
        }
        m_members.push_back(std::move(member));
        return *this;
    }

    /// A read-only property.
    template <typename T, typename G>
    ScriptClass& Property(std::string name, G (T::*get)() const, std::nullptr_t) {
        return Property<T, G, G>(std::move(name), get, static_cast<void (T::*)(G)>(nullptr));
    }
    /// A write-only property.
    template <typename T, typename S>
    ScriptClass& Property(std::string name, std::nullptr_t, void (T::*let)(S)) {
        return Property<T, std::decay_t<S>, S>(std::move(name), static_cast<std::decay_t<S> (T::*)() const>(nullptr),
                                               let);
    }

    /// Which sides of a field a script may use.
    enum class FieldAccess { kReadWrite, kReadOnly, kWriteOnly };

    /// A plain data member as a property: a script reads it and assigns it directly.
    template <typename T, typename V>
    ScriptClass& Field(std::string name, V T::*field, FieldAccess access = FieldAccess::kReadWrite) {
        ScriptMember member;
        member.name = std::move(name);
        if (access != FieldAccess::kWriteOnly) member.get = FieldReader(field);
        if (access != FieldAccess::kReadOnly) {
            member.let = [field](ScriptObject& self, const ScriptValue& value) {
                static_cast<T&>(self).*field = FromScript<V>(value);
            };
        }
        m_members.push_back(std::move(member));
        return *this;
    }

    /// A data member that a script reads directly and assigns through a member that checks the value.
    template <typename T, typename V, typename S>
    ScriptClass& Field(std::string name, V T::*field, void (T::*let)(S)) {
        Property<T, std::decay_t<S>, S>(std::move(name), static_cast<std::decay_t<S> (T::*)() const>(nullptr), let);
        m_members.back().get = FieldReader(field);
        return *this;
    }

private:
    template <typename T, typename V>
    static std::function<ScriptValue(ScriptObject&)> FieldReader(V T::*field) {
        return [field](ScriptObject& self) { return ToScript(static_cast<T&>(self).*field); };
    }

    template <typename T, typename R, typename... A, typename F>
    ScriptClass& AddMethod(std::string name, F invoke) {
        ScriptMember member;
        member.name = std::move(name);
        member.call = [invoke](ScriptObject& self, std::span<const ScriptValue> args) -> ScriptValue {
            constexpr size_t kArity = sizeof...(A);
            if (args.size() < kArity) {
                throw GameError(ErrorNumber::kArgumentNotOptional, "Argument not optional");
            }
            if (args.size() > kArity) {
                throw GameError(ErrorNumber::kWrongArgumentCount,
                                "Wrong number of arguments or invalid property assignment");
            }
            return CallWith<T, R, A...>(static_cast<T&>(self), invoke, args,
                                        std::index_sequence_for<A...>{});
        };
        m_members.push_back(std::move(member));
        return *this;
    }

    template <typename T, typename R, typename... A, typename F, size_t... I>
    static ScriptValue CallWith(T& self, const F& invoke, [[maybe_unused]] std::span<const ScriptValue> args,
                                std::index_sequence<I...>) {
        // Each argument is converted before the call, left to right.
        std::tuple<std::decay_t<A>...> converted{FromScript<std::decay_t<A>>(args[I])...};
        if constexpr (std::is_void_v<R>) {
            invoke(self, std::get<I>(converted)...);
            return ScriptValue{};
        } else {
            return ToScript(invoke(self, std::get<I>(converted)...));
        }
    }

    std::string m_name;
    std::vector<ScriptMember> m_members;
};

/// What a script holds of an engine object: cleared when the object is destroyed, so that a
/// script naming a destroyed object gets a script error instead of a dangling pointer.
struct ScriptObjectLink {
    ScriptObject* target = nullptr;
};

/// Base of every engine object that can be added to a script context.
class ScriptObject {
public:
    virtual ~ScriptObject() {
        if (m_link) m_link->target = nullptr;
    }

    /// The member list of the object's class.
    virtual const ScriptClass& GetScriptClass() const = 0;

    /// The link a script context keeps; made on first use, it outlives the object.
    std::shared_ptr<ScriptObjectLink> GetScriptLink() {
        if (!m_link) m_link = std::make_shared<ScriptObjectLink>(ScriptObjectLink{this});
        return m_link;
    }

protected:
    ScriptObject() = default;
    // A copy is a new object: scripts that named the original keep naming the original.
    ScriptObject(const ScriptObject&) {}
    ScriptObject& operator=(const ScriptObject&) { return *this; }

private:
    std::shared_ptr<ScriptObjectLink> m_link;
};
