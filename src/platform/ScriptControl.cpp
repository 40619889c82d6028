// Script contexts on the embedded ECMAScript engine: one engine heap per context, engine objects
// bound through their member lists, and engine errors carried through scripts with their numbers.
#include "platform/ScriptControl.h"

#include <duktape.h>

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

// The engine is C and reports errors with longjmp. Every native callback is therefore split in
// two: a C++ half that does the work, holds all objects with destructors and catches every
// exception, and a C half with only trivially destructible locals that may push and throw.
// Engine entry points from C++ go through duk_safe_call so that nothing longjmps over C++ frames.

namespace {

// The numbers a failing script reports, by the kind of ECMAScript error.
constexpr int kSyntaxErrorNumber = 1002;
constexpr int kReferenceErrorNumber = 5009;
constexpr int kTypeErrorNumber = 438;
constexpr int kRangeErrorNumber = 5029;
constexpr int kOtherErrorNumber = 5022;
constexpr int kOutOfMemoryNumber = 7;
constexpr const char* kOutOfMemoryDescription = "Out of memory";
// What the engine throws (as a plain Error) when an allocation stays refused after collecting.
constexpr const char* kEngineAllocFailedMessage = "alloc failed";

constexpr const char* kLanguageName = "jscript";

// A runaway script fails with "Out of memory" at this size instead of taking the machine's memory.
constexpr std::size_t kHeapLimitBytes = std::size_t{256} << 20;
// Every block carries its size in front, padded so that the part handed out stays aligned.
constexpr std::size_t kBlockHeaderBytes = alignof(std::max_align_t);

// Hidden properties: the binding and member a bound function serves, and an engine error's number.
constexpr const char* kBindingKey = DUK_HIDDEN_SYMBOL("KorvelBinding");
constexpr const char* kMemberKey = DUK_HIDDEN_SYMBOL("KorvelMember");
constexpr const char* kNumberKey = DUK_HIDDEN_SYMBOL("KorvelNumber");

// The file name compiled code carries in the engine's own tracebacks.
constexpr const char* kSourceName = "script";

// Level -1 of the call stack is the running native function; its caller is one further out.
constexpr duk_int_t kCallerLevel = -2;

// A getter takes no argument, a setter the assigned value.
constexpr duk_idx_t kGetterArgs = 0;
constexpr duk_idx_t kSetterArgs = 1;

// Values that cross as they are; anything else crosses as its string form.
bool IsPlainValue(duk_context* ctx, duk_idx_t index) {
    switch (duk_get_type(ctx, index)) {
        case DUK_TYPE_NONE:
        case DUK_TYPE_UNDEFINED:
        case DUK_TYPE_NULL:
        case DUK_TYPE_BOOLEAN:
        case DUK_TYPE_NUMBER:
        case DUK_TYPE_STRING:
            return true;
        default:
            return false;
    }
}

// Reads a plain value (see IsPlainValue); never throws into the engine.
ScriptValue ReadValue(duk_context* ctx, duk_idx_t index) {
    switch (duk_get_type(ctx, index)) {
        case DUK_TYPE_BOOLEAN:
            return ScriptValue(duk_get_boolean(ctx, index) != 0);
        case DUK_TYPE_NUMBER:
            return ScriptValue(static_cast<double>(duk_get_number(ctx, index)));
        case DUK_TYPE_STRING: {
            duk_size_t length = 0;
            const char* text = duk_get_lstring(ctx, index, &length);
            return ScriptValue(std::string(text, length));
        }
        default:
            return ScriptValue{};
    }
}

// May throw into the engine (out of memory): call only where a longjmp skips no C++ object.
void PushValue(duk_context* ctx, const ScriptValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) {
        duk_push_boolean(ctx, *b ? 1 : 0);
    } else if (const auto* d = std::get_if<double>(&value)) {
        duk_push_number(ctx, *d);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        duk_push_lstring(ctx, s->data(), s->size());
    } else {
        duk_push_undefined(ctx);
    }
}

int NumberOfErrorCode(duk_errcode_t code) {
    switch (code) {
        case DUK_ERR_SYNTAX_ERROR:
            return kSyntaxErrorNumber;
        case DUK_ERR_REFERENCE_ERROR:
            return kReferenceErrorNumber;
        case DUK_ERR_TYPE_ERROR:
            return kTypeErrorNumber;
        case DUK_ERR_RANGE_ERROR:
            return kRangeErrorNumber;
        default:
            return kOtherErrorNumber;
    }
}

// The line of the innermost script statement on the call stack, 0 when the engine itself called.
duk_int_t CallerLine(duk_context* ctx) {
    for (duk_int_t level = kCallerLevel;; --level) {
        duk_inspect_callstack_entry(ctx, level);
        if (!duk_is_object(ctx, -1)) {
            duk_pop(ctx);
            return 0;
        }
        duk_get_prop_string(ctx, -1, "function");
        const bool scripted = duk_is_ecmascript_function(ctx, -1) != 0;
        duk_pop(ctx);
        if (scripted) {
            duk_get_prop_string(ctx, -1, "lineNumber");
            const duk_int_t line = duk_get_int(ctx, -1);
            duk_pop_2(ctx);
            return line;
        }
        duk_pop(ctx);
    }
}

// Safe call: [error] -> [number message line], for any thrown value.
constexpr duk_idx_t kFailureArgs = 1;
constexpr duk_int_t kFailureResults = 3;
duk_ret_t DescribeFailure(duk_context* ctx, void*) {
    int number = kOtherErrorNumber;
    duk_int_t line = 0;
    if (duk_is_object(ctx, 0)) {
        if (duk_get_prop_string(ctx, 0, kNumberKey)) {
            number = duk_get_int(ctx, -1);
        } else {
            number = NumberOfErrorCode(duk_get_error_code(ctx, 0));
        }
        duk_pop(ctx);
        duk_get_prop_string(ctx, 0, "lineNumber");
        line = duk_get_int(ctx, -1);
        duk_pop(ctx);
    }
    duk_push_int(ctx, number);
    if (duk_is_error(ctx, 0)) {
        duk_get_prop_string(ctx, 0, "message");
    } else {
        duk_dup(ctx, 0);
    }
    duk_safe_to_string(ctx, -1);
    duk_push_int(ctx, line);
    return kFailureResults;
}

struct CompileJob {
    const char* source;
    std::size_t length;
};

// Safe call: compiles the code and runs its top-level statements.
duk_ret_t CompileAndRun(duk_context* ctx, void* udata) {
    const auto* job = static_cast<const CompileJob*>(udata);
    duk_push_string(ctx, kSourceName);
    duk_compile_lstring_filename(ctx, 0, job->source, job->length);
    duk_call(ctx, 0);
    return 1;
}

struct RunJob {
    const char* procedure;
    const ScriptValue* args;
    std::size_t count;
    bool missing;
};

// Safe call: calls a global function and leaves its result as a plain value.
duk_ret_t CallProcedure(duk_context* ctx, void* udata) {
    auto* job = static_cast<RunJob*>(udata);
    if (!duk_get_global_string(ctx, job->procedure) || !duk_is_callable(ctx, -1)) {
        job->missing = true;
        return 0;
    }
    duk_require_stack(ctx, static_cast<duk_idx_t>(job->count));
    for (std::size_t i = 0; i < job->count; ++i) PushValue(ctx, job->args[i]);
    duk_call(ctx, static_cast<duk_idx_t>(job->count));
    if (!IsPlainValue(ctx, -1)) duk_safe_to_string(ctx, -1);
    return 1;
}

[[noreturn]] void RaiseNoSuchMember() {
    throw GameError(ErrorNumber::kNoSuchMember, "Object doesn't support this property or method");
}

bool IsLanguage(std::string_view language) {
    const std::string_view expected(kLanguageName);
    if (language.size() != expected.size()) return false;
    for (std::size_t i = 0; i < language.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(language[i])) != expected[i]) return false;
    }
    return true;
}

// Compile errors repeat their line in the message; the line is reported on its own.
std::string WithoutLineSuffix(std::string description, int line) {
    const std::string suffix = " (line " + std::to_string(line) + ")";
    if (description.size() >= suffix.size() &&
        description.compare(description.size() - suffix.size(), suffix.size(), suffix) == 0) {
        description.resize(description.size() - suffix.size());
    }
    return description;
}

}  // namespace

struct ScriptControl::Impl {
    struct Binding {
        std::shared_ptr<ScriptObjectLink> link;
        const ScriptClass* cls = nullptr;
    };
    enum class Access { kCall, kGet, kLet };

    struct ObjectJob {
        const char* name;
        const ScriptClass* cls;
        duk_uint_t binding;
        bool addMembers;
    };

    // Counts a running AddCode or Run; the last one out deletes a context destroyed meanwhile.
    class Running {
    public:
        explicit Running(Impl& impl) : m_impl(impl) { ++m_impl.runningDepth; }
        ~Running() {
            if (--m_impl.runningDepth == 0 && m_impl.orphaned) delete &m_impl;
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        Impl& m_impl;
    };

    Impl() { CreateHeap(); }
    ~Impl() { DestroyHeap(); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void CreateHeap() {
        heapBytes = 0;
        context = duk_create_heap(Alloc, Realloc, Free, this, Fatal);
        if (!context) throw GameError(kOutOfMemoryNumber, kOutOfMemoryDescription);
    }

    void DestroyHeap() {
        if (!context) return;
        // Finalizers may still call members while the heap goes; they must not reset it again.
        ++runningDepth;
        duk_destroy_heap(context);
        --runningDepth;
        context = nullptr;
        bindings.clear();
    }

    // Takes the thrown value off the stack, records it as the last failure and raises it.
    [[noreturn]] void RaiseFailure() {
        ScriptErrorInfo info{kOutOfMemoryNumber, kOutOfMemoryDescription, 0};
        if (duk_safe_call(context, DescribeFailure, nullptr, kFailureArgs, kFailureResults) == DUK_EXEC_SUCCESS) {
            info.Number = duk_get_int(context, -3);
            duk_size_t length = 0;
            const char* text = duk_get_lstring(context, -2, &length);
            info.Line = duk_get_int(context, -1);
            info.Description = WithoutLineSuffix(std::string(text ? text : "", length), info.Line);
        }
        if (heapCapReached && info.Number == kOtherErrorNumber &&
            info.Description == kEngineAllocFailedMessage) {
            info.Number = kOutOfMemoryNumber;
            info.Description = kOutOfMemoryDescription;
        }
        duk_pop_3(context);
        Raise(std::move(info));
    }

    [[noreturn]] void Raise(ScriptErrorInfo info) {
        error = std::move(info);
        throw ScriptError(error.Number, error.Description, error.Line);
    }

    static Impl& Of(duk_context* ctx) {
        duk_memory_functions functions;
        duk_get_memory_functions(ctx, &functions);
        return *static_cast<Impl*>(functions.udata);
    }

    static void* Alloc(void* udata, duk_size_t size) { return Realloc(udata, nullptr, size); }

    static void* Realloc(void* udata, void* ptr, duk_size_t size) {
        Impl& impl = *static_cast<Impl*>(udata);
        auto* block = ptr ? static_cast<std::byte*>(ptr) - kBlockHeaderBytes : nullptr;
        std::size_t oldSize = 0;
        if (block) std::memcpy(&oldSize, block, sizeof oldSize);
        if (size == 0) {
            impl.heapBytes -= oldSize;
            std::free(block);
            return nullptr;
        }
        // A null answer makes the engine collect garbage, retry, and then throw "alloc failed".
        if (size > kHeapLimitBytes || impl.heapBytes - oldSize + size > kHeapLimitBytes) {
            impl.heapCapReached = true;
            return nullptr;
        }
        auto* grown = static_cast<std::byte*>(std::realloc(block, size + kBlockHeaderBytes));
        if (!grown) return nullptr;
        impl.heapBytes = impl.heapBytes - oldSize + size;
        const std::size_t newSize = size;
        std::memcpy(grown, &newSize, sizeof newSize);
        return grown + kBlockHeaderBytes;
    }

    static void Free(void* udata, void* ptr) {
        if (!ptr) return;
        Impl& impl = *static_cast<Impl*>(udata);
        auto* block = static_cast<std::byte*>(ptr) - kBlockHeaderBytes;
        std::size_t size = 0;
        std::memcpy(&size, block, sizeof size);
        impl.heapBytes -= size;
        std::free(block);
    }

    // The engine calls this only when it cannot go on (an error with nothing to catch it).
    static void Fatal(void*, const char* message) {
        std::fprintf(stderr, "Script engine fatal error: %s\n", message ? message : "(no message)");
        std::fflush(stderr);
        std::abort();
    }

    // Pushes a function serving one member of one binding.
    static void PushBound(duk_context* ctx, duk_c_function function, duk_idx_t nargs, duk_uint_t binding,
                          duk_uint_t member) {
        duk_push_c_function(ctx, function, nargs);
        duk_push_uint(ctx, binding);
        duk_put_prop_string(ctx, -2, kBindingKey);
        duk_push_uint(ctx, member);
        duk_put_prop_string(ctx, -2, kMemberKey);
    }

    // Safe call: builds the object's script face and makes it (and maybe its members) global.
    static duk_ret_t DefineObject(duk_context* ctx, void* udata) {
        const auto* job = static_cast<const ObjectJob*>(udata);
        constexpr duk_idx_t kGlobal = 0;
        constexpr duk_idx_t kObject = 1;
        constexpr duk_uint_t kMethodFlags = DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WEC;
        constexpr duk_uint_t kPropertyFlags = DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER |
                                              DUK_DEFPROP_SET_ENUMERABLE | DUK_DEFPROP_SET_CONFIGURABLE;
        duk_push_global_object(ctx);
        duk_push_object(ctx);
        const std::vector<ScriptMember>& members = job->cls->Members();
        for (duk_uint_t i = 0; i < members.size(); ++i) {
            duk_push_string(ctx, members[i].name.c_str());
            duk_uint_t flags = kMethodFlags;
            duk_idx_t values = 1;
            // Both sides always exist so that reading a write-only property is an error, not undefined.
            if (members[i].IsProperty()) {
                PushBound(ctx, GetterCallback, kGetterArgs, job->binding, i);
                PushBound(ctx, SetterCallback, kSetterArgs, job->binding, i);
                flags = kPropertyFlags;
                values = 2;
            } else {
                PushBound(ctx, MethodCallback, DUK_VARARGS, job->binding, i);
            }
            if (job->addMembers) {
                for (duk_idx_t k = 0; k <= values; ++k) duk_dup(ctx, -1 - values);
                duk_def_prop(ctx, kGlobal, flags);
            }
            duk_def_prop(ctx, kObject, flags);
        }
        duk_push_string(ctx, job->name);
        duk_dup(ctx, kObject);
        duk_def_prop(ctx, kGlobal, kMethodFlags);
        return 0;
    }

    static duk_ret_t MethodCallback(duk_context* ctx) { return MemberCallback(ctx, Access::kCall); }
    static duk_ret_t GetterCallback(duk_context* ctx) { return MemberCallback(ctx, Access::kGet); }
    static duk_ret_t SetterCallback(duk_context* ctx) { return MemberCallback(ctx, Access::kLet); }

    // The C half of a member call: only trivially destructible locals, since it may longjmp.
    static duk_ret_t MemberCallback(duk_context* ctx, Access access) {
        Impl& impl = Of(ctx);
        const duk_idx_t argc = duk_get_top(ctx);
        for (duk_idx_t i = 0; i < argc; ++i) {
            if (!IsPlainValue(ctx, i)) duk_safe_to_string(ctx, i);
        }
        duk_push_current_function(ctx);
        duk_get_prop_string(ctx, -1, kBindingKey);
        const duk_uint_t binding = duk_get_uint(ctx, -1);
        duk_get_prop_string(ctx, -2, kMemberKey);
        const duk_uint_t member = duk_get_uint(ctx, -1);
        duk_pop_3(ctx);

        if (impl.InvokeMember(ctx, binding, member, access, argc)) {
            if (access == Access::kLet) return 0;
            PushValue(ctx, impl.callResult);
            return 1;
        }
        // Read before anything runs that could start another member call.
        const int number = impl.pendingNumber;
        duk_push_error_object(ctx, DUK_ERR_ERROR, "%s", impl.pendingDescription.c_str());
        duk_push_int(ctx, number);
        duk_put_prop_string(ctx, -2, kNumberKey);
        // An own property, so that it wins over the line the engine would derive itself.
        duk_push_string(ctx, "lineNumber");
        duk_push_int(ctx, CallerLine(ctx));
        duk_def_prop(ctx, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WC);
        return duk_throw(ctx);
    }

    // The C++ half of a member call: the result or the error is left in callResult / pending*.
    bool InvokeMember(duk_context* ctx, duk_uint_t bindingIndex, duk_uint_t memberIndex, Access access,
                      duk_idx_t argc) noexcept {
        try {
            ScriptObject* target =
                bindingIndex < bindings.size() ? bindings[bindingIndex].link->target : nullptr;
            if (!target) throw GameError(ErrorNumber::kObjectRequired, "Object required");
            const ScriptMember& member = bindings[bindingIndex].cls->Members().at(memberIndex);
            std::vector<ScriptValue> args;
            args.reserve(static_cast<std::size_t>(argc));
            for (duk_idx_t i = 0; i < argc; ++i) args.push_back(ReadValue(ctx, i));

            switch (access) {
                case Access::kCall:
                    if (!member.call) RaiseNoSuchMember();
                    callResult = member.call(*target, args);
                    break;
                case Access::kGet:
                    if (!member.get) RaiseNoSuchMember();
                    callResult = member.get(*target);
                    break;
                case Access::kLet:
                    if (!member.let) RaiseNoSuchMember();
                    member.let(*target, args.empty() ? ScriptValue{} : args.front());
                    callResult = ScriptValue{};
                    break;
            }
            return true;
        } catch (const GameError& e) {
            pendingNumber = e.Number();
            pendingDescription = e.Description();
        } catch (const std::exception& e) {
            pendingNumber = kOtherErrorNumber;
            pendingDescription = e.what();
        } catch (...) {
            pendingNumber = kOtherErrorNumber;
            pendingDescription = "Unknown engine error";
        }
        return false;
    }

    duk_context* context = nullptr;
    std::string language;
    ScriptErrorInfo error;
    std::vector<Binding> bindings;
    std::size_t heapBytes = 0;
    // Set when the cap refused an allocation since the last AddCode or Run started.
    bool heapCapReached = false;
    int runningDepth = 0;
    // Set when the control is destroyed from inside one of its own calls.
    bool orphaned = false;
    // Handed from the C++ half of a member call to its C half.
    ScriptValue callResult;
    int pendingNumber = 0;
    std::string pendingDescription;
};

ScriptControl::ScriptControl() : m_impl(std::make_unique<Impl>()) {}

ScriptControl::~ScriptControl() {
    // Destroyed by a member the script is calling: the heap is still running, so the outermost
    // AddCode or Run deletes it once the script has returned.
    if (m_impl && m_impl->runningDepth > 0) {
        m_impl->orphaned = true;
        static_cast<void>(m_impl.release());
    }
}

void ScriptControl::SetLanguage(std::string_view language) {
    if (!IsLanguage(language)) throw GameError(ErrorNumber::kInvalidPropertyValue, "Invalid property value");
    m_impl->language = std::string(language);
}

const std::string& ScriptControl::Language() const { return m_impl->language; }

void ScriptControl::Reset() {
    if (m_impl->runningDepth > 0) {
        throw GameError(ErrorNumber::kInvalidProcedureCall, "Invalid procedure call or argument");
    }
    m_impl->DestroyHeap();
    m_impl->CreateHeap();
}

void ScriptControl::AddObject(const std::string& name, ScriptObject& object, bool addMembers) {
    Impl& impl = *m_impl;
    impl.bindings.push_back(Impl::Binding{object.GetScriptLink(), &object.GetScriptClass()});
    Impl::ObjectJob job{name.c_str(), impl.bindings.back().cls,
                        static_cast<duk_uint_t>(impl.bindings.size() - 1), addMembers};
    if (duk_safe_call(impl.context, Impl::DefineObject, &job, 0, 1) != DUK_EXEC_SUCCESS) impl.RaiseFailure();
    duk_pop(impl.context);
}

void ScriptControl::AddCode(std::string_view source) {
    // Only `impl` from here on: a member the code calls may destroy this control.
    Impl& impl = *m_impl;
    impl.error = ScriptErrorInfo{};
    impl.heapCapReached = false;
    Impl::Running running(impl);
    CompileJob job{source.data(), source.size()};
    if (duk_safe_call(impl.context, CompileAndRun, &job, 0, 1) != DUK_EXEC_SUCCESS) impl.RaiseFailure();
    duk_pop(impl.context);
}

ScriptValue ScriptControl::Run(const std::string& procedure, std::span<const ScriptValue> args) {
    // Only `impl` from here on: the procedure may destroy this control.
    Impl& impl = *m_impl;
    impl.error = ScriptErrorInfo{};
    impl.heapCapReached = false;
    Impl::Running running(impl);
    RunJob job{procedure.c_str(), args.data(), args.size(), false};
    if (duk_safe_call(impl.context, CallProcedure, &job, 0, 1) != DUK_EXEC_SUCCESS) impl.RaiseFailure();
    if (job.missing) {
        duk_pop(impl.context);
        impl.Raise(ScriptErrorInfo{ErrorNumber::kNoSuchMember,
                                   "Object doesn't support this property or method: '" + procedure + "'", 0});
    }
    ScriptValue result = ReadValue(impl.context, -1);
    duk_pop(impl.context);
    return result;
}

ScriptValue ScriptControl::Run(const std::string& procedure, const std::string& argument) {
    const ScriptValue value(argument);
    return Run(procedure, std::span<const ScriptValue>(&value, 1));
}

const ScriptErrorInfo& ScriptControl::Error() const { return m_impl->error; }
