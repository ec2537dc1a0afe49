#include "args.h"

namespace keturo::cli {

ParsedOptions parseOptions(std::span<const std::string_view> args,
                           std::span<const OptionSpec> spec) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        if (!word.starts_with("--")) {
            parsed.positionals.emplace_back(word);
            continue;
        }
        std::string_view name = word.substr(2);
        std::string_view inlineValue;
        bool hasInlineValue = false;
        if (const auto eq = name.find('='); eq != std::string_view::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasInlineValue = true;
        }
        const OptionSpec* option = nullptr;
        for (const auto& candidate : spec) {
            if (candidate.name == name) {
                option = &candidate;
            }
        }
        if (option == nullptr) {
            parsed.error = "unknown option '--" + std::string(name) + "'";
            return parsed;
        }
        if (parsed.has(name)) {
            parsed.error = "option '--" + std::string(name) + "' given more than once";
            return parsed;
        }
        std::string value;
        if (option->takesValue) {
            if (hasInlineValue) {
                value = inlineValue;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                parsed.error = "option '--" + std::string(name) + "' needs a value";
                return parsed;
            }
        } else if (hasInlineValue) {
            parsed.error = "option '--" + std::string(name) + "' takes no value";
            return parsed;
        }
        parsed.values.emplace(std::string(name), std::move(value));
    }
    return parsed;
}

} // namespace keturo::cli
