// A script context: the engine's stand-in for the script control that runs JScript content
// (weapons, items, effects, modes, bot levels, menus, language files). One heap per context.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/GameError.h"
#include "platform/ScriptBinding.h"

/// A compile or run-time failure of a script: number, description and the script's line.
class ScriptError : public GameError {
public:
    ScriptError(int number, const std::string& description, int line)
        : GameError(number, description), m_line(line) {}
    int Line() const { return m_line; }

private:
    int m_line;
};

/// The last failure of a context, as its error object reports it.
struct ScriptErrorInfo {
    int Number = 0;
    std::string Description;
    int Line = 0;
};

/// Used in this order: Language, Reset, AddObject for every engine object, AddCode, then Run.
class ScriptControl {
public:
    ScriptControl();
    ~ScriptControl();
    ScriptControl(const ScriptControl&) = delete;
    ScriptControl& operator=(const ScriptControl&) = delete;

    /// "jscript" or "JScript" (any case); any other language raises Invalid property value.
    void SetLanguage(std::string_view language);
    const std::string& Language() const;

    /// Drops all code and all added objects.
    void Reset();

    /// Makes `object` visible as the global `name`; with addMembers its members are globals too.
    /// The context keeps only a link: once the object is destroyed, using it is a script error.
    void AddObject(const std::string& name, ScriptObject& object, bool addMembers);

    /// Compiles the text and runs its top-level statements; raises ScriptError on failure.
    void AddCode(std::string_view source);

    /// Calls a procedure defined by the code and returns its result; raises ScriptError on failure
    /// (also when no such procedure exists).
    ScriptValue Run(const std::string& procedure, std::span<const ScriptValue> args = {});
    ScriptValue Run(const std::string& procedure, const std::string& argument);

    /// The last failure (Number 0 when the last AddCode or Run succeeded).
    const ScriptErrorInfo& Error() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
