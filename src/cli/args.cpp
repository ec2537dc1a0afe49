#include "args.h"

#include "messages.h"

namespace keturo::cli {

namespace {

std::string optionError(Language language, std::string_view name, std::string_view nl,
                        std::string_view en) {
    std::string text(say(language, "optie '--", "option '--"));
    text.append(name).append("' ").append(say(language, nl, en));
    return text;
}

} // namespace

ParsedOptions parseOptions(std::span<const std::string_view> args, std::span<const OptionSpec> spec,
                           Language language) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        if (word == "--") {
            parsed.positionals.insert(parsed.positionals.end(),
                                      args.begin() + static_cast<long>(i) + 1, args.end());
            break;
        }
        if (word == "--help" || word == "-h") {
            parsed.help = true;
            return parsed;
        }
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
            parsed.error = std::string(say(language, "onbekende optie '--", "unknown option '--")) +
                           std::string(name) + "'";
            return parsed;
        }
        if (parsed.has(name)) {
            parsed.error =
                optionError(language, name, "is meer dan eens gegeven", "given more than once");
            return parsed;
        }
        std::string value;
        if (option->takesValue) {
            if (hasInlineValue) {
                value = inlineValue;
            } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                value = args[++i];
            } else {
                parsed.error =
                    optionError(language, name, "heeft een waarde nodig", "needs a value");
                return parsed;
            }
        } else if (hasInlineValue) {
            parsed.error = optionError(language, name, "heeft geen waarde", "takes no value");
            return parsed;
        }
        parsed.values.emplace(std::string(name), std::move(value));
    }
    return parsed;
}

} // namespace keturo::cli
