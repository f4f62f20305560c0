/*
 * Tests how one line of a script becomes a command: a blank or comment gives neither command nor
 * error, a good line gives a name, arguments and a line number, and a bad one gives an error text.
 * Parse supplies a small command table and a fixed line number, so a test passes only the text.
 * The last tests cover the separate parsers for addresses and waits, and the form in which texts
 * are shown.
 */
#include "engine/script/script_line.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The two numbers are the fewest and most arguments. The final true lets the last argument take
// the rest of the line, blanks included; without it, the extra word in "load lobby extra" is one
// argument too many. The usage strings reappear in the expected errors below, so the two must
// change together.
const std::vector<ScriptCommandSpec> kSpecs = {
    {"load", "load SCENE", "", 1, 1},
    {"toggle", "toggle ADDRESS on|off", "", 2, 2},
    {"expect", "expect ADDRESS TEXT", "", 2, 2, true},
    {"echo", "echo [TEXT]", "", 0, 1, true},
    {"quit", "quit", "", 0, 0},
};

ScriptLineResult Parse(std::string_view line) {
    return ParseScriptLine(line, 7, kSpecs);
}

// Reads the command without checking it, so a test must first assert that the line parsed.
std::vector<std::string> Texts(const ScriptLineResult& r) {
    std::vector<std::string> out;
    for (const auto& a : r.command->args) out.push_back(a.text);
    return out;
}

TEST(ScriptLine, BlankLinesAndCommentsAreNoCommand) {
    // The lone carriage return is what remains of an empty line when a file with CRLF endings is
    // split at the newlines.
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"}) {
        auto r = Parse(line);
        EXPECT_FALSE(r.command) << line;
        // A missing command alone does not mean failure; the empty error text is what tells a
        // blank line from a bad one.
        EXPECT_EQ(r.error, "") << line;
    }
}

TEST(ScriptLine, WordsAndTheRestOfTheLine) {
    auto r = Parse("  toggle   MainUIManager.tenToggle   on  ");
    ASSERT_TRUE(r.command) << r.error;
    EXPECT_EQ(r.command->line, 7);
    EXPECT_EQ(r.command->name, "toggle");
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"MainUIManager.tenToggle", "on"}));

    // The text of the last argument keeps its inner blanks and loses the outer ones.
    r = Parse("expect MainUIManager.infoTitle   Play  Info : 3   ");
    ASSERT_TRUE(r.command) << r.error;
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"MainUIManager.infoTitle", "Play  Info : 3"}));
    // The flag lets a command treat the two forms differently: the runner's choose takes a bare 3
    // as an option number but a quoted "1" as an option's text.
    EXPECT_FALSE(r.command->args[1].quoted);

    // Korean texts pass through as they are.
    r = Parse("expect A.b 획득한 크리스탈 : 0");
    ASSERT_TRUE(r.command) << r.error;
    EXPECT_EQ(r.command->args[1].text, "획득한 크리스탈 : 0");
}

TEST(ScriptLine, QuotedTexts) {
    struct Case {
        const char* line;
        const char* text;
    };
    // Raw strings hand the parser a backslash and a letter as two characters, which it must turn
    // into one. In the last row the blanks inside the quotes stay and those after the closing
    // quote are dropped.
    const Case cases[] = {
        {R"(expect A.b "Killed Monster : ")", "Killed Monster : "},
        {R"(expect A.b "")", ""},
        {R"(expect A.b "two\nlines")", "two\nlines"},
        {R"(expect A.b "say \"hi\" \\ tab\t")", "say \"hi\" \\ tab\t"},
        {R"(expect A.b "  "   )", "  "},
    };
    for (const auto& c : cases) {
        auto r = Parse(c.line);
        ASSERT_TRUE(r.command) << c.line << ": " << r.error;
        EXPECT_EQ(r.command->args[1].text, c.text) << c.line;
        EXPECT_TRUE(r.command->args[1].quoted) << c.line;
    }
    // Quotes also work on an argument that is not the last, which is how an address with a blank
    // in it stays one word.
    auto r = Parse(R"(toggle "Canvas/My Panel/Toggle" off)");
    ASSERT_TRUE(r.command) << r.error;
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"Canvas/My Panel/Toggle", "off"}));
}

TEST(ScriptLine, Errors) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Too few and too many arguments share the usage message, while a quoted text that is left
    // open, holds an unknown escape or is followed by more words gets a message of its own.
    const Case cases[] = {
        {"jump A.b", "unknown command 'jump' (quarnix script --help lists them)"},
        {"load", "usage: load SCENE"},
        {"load lobby extra", "usage: load SCENE"},
        {"toggle A.b", "usage: toggle ADDRESS on|off"},
        {"quit now", "usage: quit"},
        {R"(expect A.b "open)", "a quoted text has no closing \""},
        {R"(expect A.b "bad \q")", "unknown escape \\q in a quoted text"},
        {R"(expect A.b "text" more)", "nothing may follow the quoted text; usage: expect ADDRESS TEXT"},
    };
    for (const auto& c : cases) {
        auto r = Parse(c.line);
        EXPECT_FALSE(r.command) << c.line;
        EXPECT_EQ(r.error, c.error) << c.line;
    }
}

TEST(ScriptLine, OptionalText) {
    auto r = Parse("echo");
    ASSERT_TRUE(r.command);
    // An omitted optional text leaves the list empty instead of adding an empty string, so a
    // command has to check before it reads args[0].
    EXPECT_TRUE(r.command->args.empty());
    r = Parse("echo --- the lobby ---");
    ASSERT_TRUE(r.command);
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"--- the lobby ---"}));
}

TEST(ScriptLine, Addresses) {
    auto a = ParseScriptAddress("MainUIManager.crystalText");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->component, "MainUIManager");
    EXPECT_EQ(a->field, "crystalText");
    EXPECT_FALSE(a->index);
    EXPECT_EQ(a->ToText(), "MainUIManager.crystalText");

    a = ParseScriptAddress("QuestManager.rows[12]");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->field, "rows");
    EXPECT_EQ(a->index, 12u);
    EXPECT_EQ(a->ToText(), "QuestManager.rows[12]");

    a = ParseScriptAddress("Canvas/Map View/Page.1");
    ASSERT_TRUE(a);
    // The slashes make this an object path, so the dot in its last part does not split off a
    // field.
    EXPECT_EQ(a->path, "Canvas/Map View/Page.1");

    // Without a dot or a slash there is no address. A path may not start or end with a slash,
    // names take no blank or hyphen, and an index must be digits in a bracket that closes the
    // text.
    for (const char* bad : {"crystalText", "", "A.", ".b", "A.b[", "A.b[]", "A.b[x]", "A.b[1]x", "A.b[-1]",
                            "/Canvas/x", "Canvas/", "A.b-c", "A.b.c", "A b.c"})
        EXPECT_FALSE(ParseScriptAddress(bad)) << bad;
}

TEST(ScriptLine, Waits) {
    struct Case {
        const char* amount;
        const char* unit;
        bool ok;
        ScriptWait::Unit kind;
        double value;
    };
    using U = ScriptWait::Unit;
    // Rows marked false leave the loop before kind and value are read, so those two are only
    // fillers there. "inf" and "nan" are listed because common number parsers accept them, and
    // neither is a usable wait.
    const Case cases[] = {
        {"2", "seconds", true, U::Seconds, 2},  {"0.5", "s", true, U::Seconds, 0.5},
        {"1", "second", true, U::Seconds, 1},   {"30", "frames", true, U::Frames, 30},
        {"1", "frame", true, U::Frames, 1},     {"0", "f", true, U::Frames, 0},
        {"1.5", "frames", false, U::Frames, 0}, {"-1", "s", false, U::Seconds, 0},
        {"2", "minutes", false, U::Seconds, 0}, {"x", "s", false, U::Seconds, 0},
        {"inf", "s", false, U::Seconds, 0},     {"nan", "frames", false, U::Frames, 0},
        {"2s", "", false, U::Seconds, 0},
    };
    for (const auto& c : cases) {
        auto w = ParseScriptWait(c.amount, c.unit);
        ASSERT_EQ(w.has_value(), c.ok) << c.amount << " " << c.unit;
        if (!w) continue;
        EXPECT_EQ(w->unit, c.kind);
        EXPECT_EQ(w->amount, c.value);
    }
}

TEST(ScriptLine, ShownTextsStayOnOneLine) {
    // Control characters come out as a backslash and a letter, so a text with a newline still
    // fills one line of output.
    EXPECT_EQ(ScriptShownText("a\nb\tc"), "a\\nb\\tc");
    EXPECT_EQ(ScriptShownText("3,000A"), "3,000A");
}

}  // namespace
}  // namespace engine
