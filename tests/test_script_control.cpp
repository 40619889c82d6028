// Tests of the script context: bound members, value conversions, error numbers and lines, Reset,
// destroyed objects, re-entry from members and the heap cap.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ScriptControl.h"

namespace {

// An engine object with one method per kind of parameter and a property of each kind.
class Probe : public ScriptObject {
public:
    // The method table is shared by all Probes, built in the definition below.
    const ScriptClass& GetScriptClass() const override;

    // The int16_t parameter limits script arguments to -32768..32767. The int32_t result keeps
    // 32767 * 2 = 65534 from overflowing.
    int32_t Twice(int16_t x) { return x * 2; }
    double Add(double a, double b) const { return a + b; }
    std::string Greet(const std::string& name) { return "Hello, " + name; }
    // The number chosen by the caller reaches the script as the error's number, 53 in the tests.
    void Raise(int32_t number) { throw GameError(number, "Raised by the engine"); }
    // The hook lets a test run engine code, such as Reset or destroying the control, while a
    // script is inside a member call.
    void Poke() {
        if (onPoke) onPoke();
    }

    int16_t GetHealth() const { return health; }
    void SetHealth(int16_t value) { health = value; }
    // Name has no setter and Secret no getter; the class below registers them with a null side.
    std::string GetName() const { return "probe"; }
    void SetSecret(std::string value) { secret = std::move(value); }

    int16_t health = 100;
    std::string secret;
    std::function<void()> onPoke;
};

// The function-local static is built on first use, and every Probe shares it. A nullptr side
// leaves that access missing, so writing Name or reading Secret fails with kNoSuchMember.
const ScriptClass& Probe::GetScriptClass() const {
    static const ScriptClass cls =
        ScriptClass("Probe")
            .Method("Twice", &Probe::Twice)
            .Method("Add", &Probe::Add)
            .Method("Greet", &Probe::Greet)
            .Method("Raise", &Probe::Raise)
            .Method("Poke", &Probe::Poke)
            .Property("Health", &Probe::GetHealth, &Probe::SetHealth)
            .Property("Name", &Probe::GetName, nullptr)
            .Property("Secret", nullptr, &Probe::SetSecret);
    return cls;
}

// The variant is turned into text that names its kind, so a double and a bool with equal value
// still differ and failures print readably. Anything not bool, double or string reads "empty".
std::string Describe(const ScriptValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "bool true" : "bool false";
    if (const auto* d = std::get_if<double>(&value)) return "number " + std::to_string(*d);
    if (const auto* s = std::get_if<std::string>(&value)) return "string \"" + *s + "\"";
    return "empty";
}

// A control with one probe added as "Obj", its members global too.
class ScriptControlTest : public ::testing::Test {
protected:
    // The language is set before the object is added. The true flag also puts the members in the
    // global scope, which MembersWithoutGlobalsStayOnTheirObject contrasts with false.
    void SetUp() override {
        control.SetLanguage("JScript");
        control.AddObject("Obj", probe, true);
    }

    // The value of an expression evaluated inside a procedure, as game code calls it.
    ScriptValue Evaluate(const std::string& expression) {
        // Each call declares Evaluate_ again, and the newest body is the one Run calls.
        control.AddCode("function Evaluate_() { return " + expression + "; }");
        return control.Run("Evaluate_");
    }

    // The failure AddCode raises for the source; it must agree with Error().
    ScriptErrorInfo FailureOf(const std::string& source) {
        // AddCode also runs top-level statements, as "Health = 42;" shows, so run-time errors
        // surface here as well as parse errors. The catch checks that Error() holds the same
        // number, text and line as the exception.
        try {
            control.AddCode(source);
        } catch (const ScriptError& e) {
            EXPECT_EQ(control.Error().Number, e.Number());
            EXPECT_EQ(control.Error().Description, e.Description());
            EXPECT_EQ(control.Error().Line, e.Line());
            return {e.Number(), e.Description(), e.Line()};
        }
        // Recording a failure and returning an empty info lets the calling test go on.
        ADD_FAILURE() << "no script error from: " << source;
        return {};
    }

    // Like FailureOf but for Run, without the Error() comparison.
    ScriptErrorInfo RunFailureOf(const std::string& procedure) {
        try {
            control.Run(procedure);
        } catch (const ScriptError& e) {
            return {e.Number(), e.Description(), e.Line()};
        }
        ADD_FAILURE() << "no script error from running " << procedure;
        return {};
    }

    // probe is declared before control, so control is destroyed first and never outlives the
    // object it was given.
    Probe probe;
    ScriptControl control;
};

// Script numbers come back as double, so 21 * 2 is expected as 42.0. Each member is reached both
// as Obj.X and as the bare global X.
TEST_F(ScriptControlTest, MembersAreReachableThroughTheObjectAndAsGlobals) {
    const struct {
        const char* expression;
        ScriptValue expected;
    } cases[] = {
        {"Obj.Twice(21)", 42.0},
        {"Twice(21)", 42.0},
        {"Obj.Add(1.25, 2)", 3.25},
        {"Add(1.25, 2)", 3.25},
        {"Obj.Greet('Ann')", std::string("Hello, Ann")},
        {"Greet('Ann')", std::string("Hello, Ann")},
        {"Obj.Name", std::string("probe")},
        {"Name", std::string("probe")},
        {"typeof Obj", std::string("object")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(Describe(Evaluate(c.expression)), Describe(c.expected));
    }
}

// A let goes through the same conversion as an argument: 2.5 becomes 2, rounding half to even.
TEST_F(ScriptControlTest, PropertiesGetAndLetThroughBothNames) {
    control.AddCode("Health = 42;");
    EXPECT_EQ(probe.health, 42);
    EXPECT_EQ(Describe(Evaluate("Obj.Health")), Describe(42.0));

    control.AddCode("Obj.Health = 7;");
    EXPECT_EQ(probe.health, 7);
    EXPECT_EQ(Describe(Evaluate("Health")), Describe(7.0));

    // A let converts like an argument: halves round to even.
    control.AddCode("Health = 2.5;");
    EXPECT_EQ(probe.health, 2);

    // The compound assignment reads the write-only side and must fail, not read undefined.
    EXPECT_EQ(FailureOf("Secret = 'a';\nObj.Secret += 'b';").Line, 2);
    EXPECT_EQ(probe.secret, "a");
}

// Added with false, the members exist only on Plain, so typeof Twice is "undefined" while
// Plain.Health still reads 100.
TEST_F(ScriptControlTest, MembersWithoutGlobalsStayOnTheirObject) {
    ScriptControl plain;
    Probe other;
    plain.AddObject("Plain", other, false);
    plain.AddCode(
        "function Kinds() { return typeof Plain.Twice + ' ' + typeof Twice + ' ' + Plain.Health; }");
    EXPECT_EQ(Describe(plain.Run("Kinds")), Describe(std::string("function undefined 100")));
}

// Numbers round half to even: 2.5 to 2, 3.5 to 4, -2.5 to -2, 0.5 to 0. Strings are trimmed and
// parsed, true becomes -1 (so twice is -2), and null becomes 0. A string parameter takes the
// value's text form: false as "False", an array joined with commas, and an object through its
// toString.
TEST_F(ScriptControlTest, ArgumentsConvertAsTheEngineExpects) {
    const struct {
        const char* expression;
        ScriptValue expected;
    } cases[] = {
        {"Twice(2.5)", 4.0},
        {"Twice(3.5)", 8.0},
        {"Twice(-2.5)", -4.0},
        {"Twice(0.5)", 0.0},
        {"Twice(32767)", 65534.0},
        {"Twice('12')", 24.0},
        {"Twice(' 7 ')", 14.0},
        {"Twice(true)", -2.0},
        {"Twice(null)", 0.0},
        {"Greet(12)", std::string("Hello, 12")},
        {"Greet(1.5)", std::string("Hello, 1.5")},
        {"Greet(false)", std::string("Hello, False")},
        {"Greet([1, 2])", std::string("Hello, 1,2")},
        {"Greet({ toString: function () { return 'Bo'; } })", std::string("Hello, Bo")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(Describe(Evaluate(c.expression)), Describe(c.expected));
    }
}

TEST_F(ScriptControlTest, EngineErrorsFailTheScriptWithTheirNumberAtTheCallingLine) {
    const struct {
        const char* call;
        int number;
        const char* description;
    } cases[] = {
        {"Twice(40000)", ErrorNumber::kOverflow, "Overflow"},
        {"Obj.Twice(-32769)", ErrorNumber::kOverflow, "Overflow"},
        {"Twice('abc')", ErrorNumber::kTypeMismatch, "Type mismatch"},
        {"Twice()", ErrorNumber::kArgumentNotOptional, "Argument not optional"},
        {"Obj.Add(1)", ErrorNumber::kArgumentNotOptional, "Argument not optional"},
        {"Twice(1, 2)", ErrorNumber::kWrongArgumentCount,
         "Wrong number of arguments or invalid property assignment"},
        {"Raise(53)", 53, "Raised by the engine"},
        {"Health = 40000", ErrorNumber::kOverflow, "Overflow"},
        {"Name = 'x'", ErrorNumber::kNoSuchMember, "Object doesn't support this property or method"},
        {"Obj.Secret", ErrorNumber::kNoSuchMember, "Object doesn't support this property or method"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const ScriptErrorInfo error = FailureOf(std::string("var a = 1;\n\nvar b = ") + c.call + ";\n");
        EXPECT_EQ(error.Number, c.number);
        EXPECT_EQ(error.Description, c.description);
        EXPECT_EQ(error.Line, 3);
    }
}

TEST_F(ScriptControlTest, EngineErrorLineIsThatOfTheInnermostScriptCall) {
    control.AddCode(
        "function Inner() {\n"
        "  var x = 1;\n"
        "  var y = 2;\n"
        "  return Twice(40000);\n"
        "}\n"
        "function Outer() { return [0].map(function () { return Inner(); }); }\n"
        "function ThroughNative() {\n"
        "  return [1].map(Twice);\n"
        "}\n");
    // map() calls Twice with three arguments, from native code. "Twice" run directly has no
    // script caller at all, so there is no line.
    const struct {
        const char* procedure;
        int number;
        int line;
    } cases[] = {
        {"Outer", ErrorNumber::kOverflow, 4},
        {"ThroughNative", ErrorNumber::kWrongArgumentCount, 8},
        {"Twice", ErrorNumber::kOverflow, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        try {
            // Every procedure gets "40000". Only a direct Run of Twice uses it, and with no script
            // caller its line is 0.
            control.Run(c.procedure, "40000");
            ADD_FAILURE() << "no script error";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(e.Line(), c.line);
        }
    }
}

TEST_F(ScriptControlTest, ScriptsCatchEngineErrorsAndRethrowThemWithTheirNumber) {
    control.AddCode(
        "function Caught() {\n"
        "  try {\n"
        "    Twice(40000);\n"
        "  } catch (e) {\n"
        "    return e.message + ' at ' + e.lineNumber;\n"
        "  }\n"
        "}\n"
        "function Rethrown() {\n"
        "  try { Raise(53); } catch (e) { throw e; }\n"
        "}\n");
    EXPECT_EQ(Describe(control.Run("Caught")), Describe(std::string("Overflow at 3")));

    const ScriptErrorInfo error = RunFailureOf("Rethrown");
    EXPECT_EQ(error.Number, 53);
    EXPECT_EQ(error.Line, 9);
}

// Number and line come from the script's own failure. A JSON.parse failure gets the same number as
// bad syntax in the source, and a thrown TypeError the same as reading a member of null. A thrown
// plain string has no line, 0. Descriptions are checked exactly only where the script supplied the
// text.
TEST_F(ScriptControlTest, ScriptErrorsCarryTheirKindAsNumberAndTheirLine) {
    const struct {
        const char* source;
        int number;
        const char* description;
        int line;
    } cases[] = {
        {"var a = 1;\nvar b = 2;\nvar c = ;\n", 1002, nullptr, 3},
        {"var a = 1;\n\n\nthrow new Error('boom');\n", 5022, "boom", 4},
        {"var a = 1;\nnull.x;\n", 438, nullptr, 2},
        {"var a = 1;\nnotDefinedAnywhere;\n", 5009, nullptr, 2},
        {"var a = 1;\nnew Array(-1);\n", 5029, nullptr, 2},
        {"var a = 1;\nJSON.parse('{');\n", 1002, nullptr, 2},
        {"throw new TypeError('typed');\n", 438, "typed", 1},
        {"throw 'plain text';\n", 5022, "plain text", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const ScriptErrorInfo error = FailureOf(c.source);
        EXPECT_EQ(error.Number, c.number);
        EXPECT_EQ(error.Line, c.line);
        if (c.description) {
            EXPECT_EQ(error.Description, c.description);
        } else {
            EXPECT_FALSE(error.Description.empty());
        }
    }
}

// Error() is reset when the next AddCode or Run starts, so a call that succeeds leaves number 0
// and an empty description.
TEST_F(ScriptControlTest, ErrorIsClearedWhenTheNextCallStarts) {
    FailureOf("Twice(40000);");
    EXPECT_EQ(control.Error().Number, ErrorNumber::kOverflow);
    control.AddCode("var fine = 1;");
    EXPECT_EQ(control.Error().Number, 0);

    FailureOf("Twice(40000);");
    // Twice is global, so Run can call the engine method directly as a procedure.
    control.Run("Twice", "2");
    EXPECT_EQ(control.Error().Number, 0);
    EXPECT_TRUE(control.Error().Description.empty());
}

// An empty body and null both come back empty. Arrays and objects come back in their text form.
TEST_F(ScriptControlTest, RunReturnsTheProcedureResult) {
    const struct {
        const char* body;
        ScriptValue expected;
    } cases[] = {
        {"return 1.5;", 1.5},
        {"return 'text';", std::string("text")},
        {"return true;", true},
        {"return false;", false},
        {"", ScriptValue{}},
        {"return null;", ScriptValue{}},
        {"return [1, 2];", std::string("1,2")},
        {"return {};", std::string("[object Object]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        control.AddCode(std::string("function Result() { ") + c.body + " }");
        EXPECT_EQ(Describe(control.Run("Result")), Describe(c.expected));
    }
}

// Strings cross as UTF-8 and become script characters, so "Grüße ✓" has length 7 although it is
// longer in bytes, and it round-trips unchanged. An empty ScriptValue arrives as undefined.
TEST_F(ScriptControlTest, RunPassesArgumentsAndUtf8Text) {
    control.AddCode(
        "function Echo(s) { return s + '!'; }\n"
        "function Length(s) { return s.length; }\n"
        "function Kinds(a, b, c, d) { return [typeof a, typeof b, typeof c, typeof d].join(); }\n");
    EXPECT_EQ(Describe(control.Run("Echo", "hi")), Describe(std::string("hi!")));
    // Each of these characters is one character to the script, whatever its UTF-8 length.
    EXPECT_EQ(Describe(control.Run("Length", "Grüße ✓")), Describe(7.0));
    EXPECT_EQ(Describe(control.Run("Echo", "Grüße ✓")), Describe(std::string("Grüße ✓!")));
    EXPECT_EQ(Describe(Evaluate("Greet('Zoë')")), Describe(std::string("Hello, Zoë")));

    const std::vector<ScriptValue> args{1.5, true, std::string("x"), ScriptValue{}};
    EXPECT_EQ(Describe(control.Run("Kinds", args)), Describe(std::string("number,boolean,string,undefined")));
}

TEST_F(ScriptControlTest, RunOfAMissingProcedureIsAScriptError) {
    control.AddCode("var NotCallable = 3;");
    for (const char* procedure : {"Nowhere", "NotCallable"}) {
        SCOPED_TRACE(procedure);
        const ScriptErrorInfo error = RunFailureOf(procedure);
        EXPECT_EQ(error.Number, ErrorNumber::kNoSuchMember);
        EXPECT_NE(error.Description.find(procedure), std::string::npos);
        EXPECT_EQ(error.Line, 0);
        EXPECT_EQ(control.Error().Number, ErrorNumber::kNoSuchMember);
    }
}

// After Reset, Kept and both Obj and Twice are gone; the latter fail like any undefined name,
// 5009. The language survives Reset, since AddObject and Evaluate work without another
// SetLanguage.
TEST_F(ScriptControlTest, ResetDropsCodeAndObjects) {
    control.AddCode("function Kept() { return 1; }");
    control.Reset();

    EXPECT_EQ(RunFailureOf("Kept").Number, ErrorNumber::kNoSuchMember);
    EXPECT_EQ(FailureOf("Obj.Twice(1);").Number, 5009);
    EXPECT_EQ(FailureOf("Twice(1);").Number, 5009);

    control.AddObject("Again", probe, false);
    EXPECT_EQ(Describe(Evaluate("Again.Twice(2)")), Describe(4.0));
}

// Only "jscript" is accepted, in any letter case, and Language() returns the text exactly as
// given. Other names, an empty string and trailing spaces throw GameError with
// kInvalidPropertyValue.
TEST(ScriptControl, LanguageIsJScriptInAnyCase) {
    ScriptControl control;
    for (const char* language : {"jscript", "JScript", "JSCRIPT"}) {
        control.SetLanguage(language);
        EXPECT_EQ(control.Language(), language);
    }
    for (const char* language : {"VBScript", "javascript", "", "jscript "}) {
        SCOPED_TRACE(language);
        try {
            control.SetLanguage(language);
            ADD_FAILURE() << "accepted";
        } catch (const GameError& e) {
            EXPECT_EQ(e.Number(), ErrorNumber::kInvalidPropertyValue);
            EXPECT_EQ(e.Description(), "Invalid property value");
        }
    }
}

TEST(ScriptControl, ADestroyedObjectIsAScriptErrorNotACrash) {
    ScriptControl control;
    auto doomed = std::make_unique<Probe>();
    control.AddObject("Doomed", *doomed, true);
    control.AddCode(
        "function ByName() { return Doomed.Twice(1); }\n"
        "function AsGlobal() { return Twice(1); }\n"
        "function ByProperty() { return Doomed.Health; }\n"
        "function ByGlobalProperty() {\n"
        "  Health = 3;\n"
        "}\n");
    // The probe is freed while the control still holds its name and globals. Each kind of access
    // must then fail with kObjectRequired at its own line instead of touching freed memory.
    doomed.reset();
    const struct {
        const char* procedure;
        int line;
    } cases[] = {{"ByName", 1}, {"AsGlobal", 2}, {"ByProperty", 3}, {"ByGlobalProperty", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        try {
            control.Run(c.procedure);
            ADD_FAILURE() << "no script error";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.Number(), ErrorNumber::kObjectRequired);
            EXPECT_EQ(e.Description(), "Object required");
            EXPECT_EQ(e.Line(), c.line);
        }
    }
}

TEST_F(ScriptControlTest, RunawayAllocationEndsInAScriptErrorAndTheHeapRecovers) {
    control.AddCode(
        "function Hog() {\n"
        "  var chunk = new Array(1 << 20).join('x');\n"
        "  var kept = [];\n"
        "  for (;;) kept.push(chunk + kept.length);\n"
        "}\n"
        "function Alive() { return 'alive'; }\n");
    const auto start = std::chrono::steady_clock::now();
    const ScriptErrorInfo error = RunFailureOf("Hog");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(error.Number, 7);
    EXPECT_EQ(error.Description, "Out of memory");
    EXPECT_EQ(error.Line, 4);
    EXPECT_EQ(Describe(control.Run("Alive")), Describe(std::string("alive")));
}

TEST_F(ScriptControlTest, ResetFromInsideAMemberIsRefused) {
    probe.onPoke = [this] { control.Reset(); };
    const ScriptErrorInfo error = FailureOf("var a = 1;\nPoke();\n");
    EXPECT_EQ(error.Number, ErrorNumber::kInvalidProcedureCall);
    EXPECT_EQ(error.Line, 2);
    // The code and the objects are still there.
    EXPECT_EQ(Describe(Evaluate("a + Twice(2)")), Describe(5.0));
}

// Poke destroys the control in the middle of AddCode. The call goes through the raw pointer
// running, because control becomes null during it. The script still finishes its second line,
// setting health to 10, and AddCode returns without throwing.
TEST(ScriptControl, DestroyingTheControlFromInsideAMemberLetsTheScriptFinish) {
    Probe probe;
    auto control = std::make_unique<ScriptControl>();
    probe.onPoke = [&control] { control.reset(); };
    control->AddObject("Obj", probe, true);
    ScriptControl* running = control.get();
    running->AddCode("Poke();\nHealth = Twice(5);\n");
    EXPECT_EQ(control, nullptr);
    EXPECT_EQ(probe.health, 10);
}

}  // namespace
