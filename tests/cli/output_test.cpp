// What keturo-cli writes is safe to open: JSON strings valid UTF-8, CSV fields that a spreadsheet
// cannot take for a formula and that carry no NUL, text lines that input cannot break or fill
// with terminal escapes.
#include "cli/messages.h"
#include "cli/output.h"
#include "writers/writers.h"

#include <gtest/gtest.h>
#include <string>

namespace keturo::cli {
namespace {

using writers::appendCsvField;
using writers::appendJsonString;

const std::string kReplacement = "\xEF\xBF\xBD";

struct Case {
    std::string in;
    std::string out;
};

// Every case through `write`, its output compared with the case's.
template <typename Write> void expectWritten(std::initializer_list<Case> cases, Write write) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(write(c.in), c.out);
    }
}

std::string json(const std::string& text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

std::string csv(const std::string& text) {
    std::string out;
    appendCsvField(out, text);
    return out;
}

TEST(AppendJsonString, InvalidUtf8BecomesTheReplacementCharacter) {
    expectWritten(
        {
            {"plain ascii, longer than eight bytes", "\"plain ascii, longer than eight bytes\""},
            {"Kl\xC3\xA9p \xE2\x82\xAC 5 \xF0\x9F\x94\xA5",
             "\"Kl\xC3\xA9p \xE2\x82\xAC 5 \xF0\x9F\x94\xA5\""},
            {"bad \xFF byte", "\"bad " + kReplacement + " byte\""},
            {"\xC3", "\"" + kReplacement + "\""},                    // cut short
            {"\xC0\x80", "\"" + kReplacement + kReplacement + "\""}, // overlong NUL
            {"\xED\xA0\x80x",
             "\"" + kReplacement + kReplacement + kReplacement + "x\""}, // surrogate
            {"\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""},                // U+10FFFF
            {"\xF4\x90\x80\x80",
             "\"" + kReplacement + kReplacement + kReplacement + kReplacement + "\""},
            {"12345678\x80tail", "\"12345678" + kReplacement + "tail\""}, // after a fast word
            {"q\"b\\n\n\x01", "\"q\\\"b\\\\n\\n\\u0001\""},
        },
        json);
}

TEST(AppendCsvField, FormulasAreGuardedAndNulIsNeverWritten) {
    expectWritten(
        {
            {"V-101", "V-101"},
            {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
            {"+31 20 555", "'+31 20 555"},
            {"-5", "'-5"},
            {"@SUM(A1)", "'@SUM(A1)"},
            {"\tcmd", "\"'\tcmd\""},
            {"\rcmd", "\"'\rcmd\""},
            {"=1,2", "\"'=1,2\""},
            {"a=b-c", "a=b-c"}, // only the first character counts
            {"x, y", "\"x, y\""},
            {std::string("A\0B", 3), "A" + kReplacement + "B"},
            {"", ""},
        },
        csv);
}

TEST(EscapeControls, NoInputCanBreakALineOrReachTheTerminal) {
    expectWritten(
        {
            {"Tank 3", "Tank 3"},
            {"x\nCategory:   IV", "x\\nCategory:   IV"},
            {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
            {"a\rb\tc\x7f", "a\\rb\\tc\\x7f"},
            {"\xC2\x9B"
             "31m",
             "\\xc2\\x9b31m"},              // the one-byte CSI of C1
            {"\xFF\xC3", "\\xff\\xc3"},     // no UTF-8
            {"Kl\xC3\xA9p", "Kl\xC3\xA9p"}, // letters stay letters
        },
        [](const std::string& text) { return escapeControls(text); });
}

} // namespace
} // namespace keturo::cli
