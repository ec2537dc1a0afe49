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
        {{"--"}, "unknown option '--'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse(c.words).error, c.error);
    }
}

} // namespace
} // namespace keturo::cli
