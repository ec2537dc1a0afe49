#pragma once
// The command line of keturo-cli, taken apart without side effects (so it can be fuzzed).

#include "engine/texts.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keturo::cli {

struct OptionSpec {
    std::string_view name; // without the leading "--"
    bool takesValue;
};

struct ParsedOptions {
    std::map<std::string, std::string, std::less<>> values; // flags map to ""
    std::vector<std::string> positionals;
    std::string error; // empty when the words were understood
    bool help = false; // --help or -h: the command's usage is wanted, nothing else

    [[nodiscard]] bool has(std::string_view name) const { return values.contains(name); }
    [[nodiscard]] std::string_view get(std::string_view name) const {
        const auto it = values.find(name);
        return it == values.end() ? std::string_view{} : std::string_view(it->second);
    }
};

// "--name value" and "--name=value". A value never starts with "--": "--ps --size 10" is --ps
// without its value (write "--tag=--x" for such a value). A lone "-" is a positional (standard
// input or output), and so is every word after "--". --help or -h ends the reading: the command
// shows its usage. Errors are said in `language`.
ParsedOptions parseOptions(std::span<const std::string_view> args, std::span<const OptionSpec> spec,
                           Language language = Language::English);

} // namespace keturo::cli
