#include "cli/args.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace keturo::cli {
namespace {

constexpr std::array kSpec{OptionSpec{"ps", true}, OptionSpec{"kvi", false}};

ParsedOptions parse(std::vector<std::string_view> words) {
    return parseOptions(words, kSpec);
}

TEST(ParseOptions, ValuesFlagsAndPositionals) {
    const auto parsed = parse({"--ps", "-5", "--kvi", "file.csv", "-"});
    ASSERT_TRUE(parsed.error.empty());
    EXPECT_EQ(parsed.get("ps"), "-5"); // a negative number is a value, not an option
    EXPECT_TRUE(parsed.has("kvi"));
    EXPECT_EQ(parsed.positionals, (std::vector<std::string>{"file.csv", "-"}));
    EXPECT_EQ(parse({"--ps=1e3"}).get("ps"), "1e3");
    EXPECT_EQ(parse({"--ps="}).get("ps"), "");
}

TEST(ParseOptions, MistakesAreNamed) {
    struct Case {
        std::vector<std::string_view> words;
        const char* error;
    };
    const Case cases[] = {
        {{"--size", "1"}, "unknown option '--size'"},
        {{"--ps"}, "option '--ps' needs a value"},
        {{"--ps", "1", "--ps", "2"}, "option '--ps' given more than once"},
        {{"--kvi=yes"}, "option '--kvi' takes no value"},
        // A value never starts with "--": the next option is not swallowed as one.
        {{"--ps", "--kvi"}, "option '--ps' needs a value"},
        {{"--ps", "--size", "10"}, "option '--ps' needs a value"},
        {{"--ps", "--"}, "option '--ps' needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(parse(c.words).error, c.error);
    }
    // The same mistakes said in Dutch.
    EXPECT_EQ(parseOptions(std::vector<std::string_view>{"--ps"}, kSpec, Language::Dutch).error,
              "optie '--ps' heeft een waarde nodig");
    EXPECT_EQ(parseOptions(std::vector<std::string_view>{"--x"}, kSpec, Language::Dutch).error,
              "onbekende optie '--x'");
}

TEST(ParseOptions, DoubleDashEndsTheOptionsAndHelpEndsTheReading) {
    auto parsed = parse({"--kvi", "--", "--ps", "-", "--x.csv"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_TRUE(parsed.has("kvi"));
    EXPECT_FALSE(parsed.has("ps"));
    EXPECT_EQ(parsed.positionals, (std::vector<std::string>{"--ps", "-", "--x.csv"}));

    for (const std::vector<std::string_view>& words : {std::vector<std::string_view>{"--help"},
                                                       {"--ps", "1", "-h", "--bogus"},
                                                       {"--kvi", "--help", "--kvi"}}) {
        parsed = parse(words);
        EXPECT_TRUE(parsed.help);
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    }
    // After "--" it is a word like any other; as a value it is a value.
    EXPECT_FALSE(parse({"--", "--help"}).help);
    EXPECT_FALSE(parse({"--ps", "-h"}).help);
    EXPECT_EQ(parse({"--ps", "-h"}).get("ps"), "-h");
}

} // namespace
} // namespace keturo::cli
