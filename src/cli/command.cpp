#include "command.h"

#include "listfile/file_identity.h"
#include "messages.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace keturo::cli {

std::string quoted(std::string_view nlBefore, std::string_view enBefore, std::string_view word,
                   Language language) {
    std::string text(say(language, nlBefore, enBefore));
    text.append(" '").append(word).append("'");
    return text;
}

Command::Command(const Streams& streams, std::span<const std::string_view> args,
                 std::string_view name)
    : streams_(streams), args_(args), language_(requestedLanguage(args)), name_(name) {}

std::optional<int> Command::readOptions(std::span<const OptionSpec> spec, std::string_view help,
                                        ParsedOptions& options, bool positionals) const {
    options = parseOptions(args_, spec, language_);
    if (options.help) {
        return print(help);
    }
    if (!options.error.empty()) {
        return usage(options.error);
    }
    if (!positionals && !options.positionals.empty()) {
        return unexpectedArgument(options.positionals.front());
    }
    return std::nullopt;
}

std::optional<Language> Command::languageOption(const ParsedOptions& options) const {
    Language language = Language::English;
    if (!parseLanguage(options.get("lang"), language)) {
        usage("--lang moet nl of en zijn", "--lang must be nl or en");
        return std::nullopt;
    }
    return language;
}

std::optional<Command::Reading> Command::readingOptions(const ParsedOptions& options) const {
    const auto language = languageOption(options);
    if (!language) {
        return std::nullopt;
    }
    const std::string_view word = options.get("decimal");
    const bool given = options.has("decimal");
    if (word.empty() || word == ".") {
        return Reading{*language, NumberFormat::dot(), given};
    }
    if (word == ",") {
        return Reading{*language, NumberFormat::comma(), given};
    }
    usage("--decimal moet . of , zijn", "--decimal must be . or ,");
    return std::nullopt;
}

std::optional<DirectiveEdition> Command::editionOption(const ParsedOptions& options) const {
    if (!options.has("directive")) {
        return DirectiveEdition::Ped97_23_EC;
    }
    const auto edition = parseEdition(options.get("directive"));
    if (!edition) {
        usage("--directive moet 97/23/EC of 2014/68/EU zijn",
              "--directive must be 97/23/EC or 2014/68/EU");
    }
    return edition;
}

int Command::usage(std::string_view message) const {
    const std::string line = escapeControls(message);
    const std::string help =
        name_.empty() ? "keturo-cli --help" : "keturo-cli " + name_ + " --help";
    std::fprintf(streams_.err, "keturo-cli: %s (%s %s)\n", line.c_str(),
                 language_ == Language::Dutch ? "zie" : "see", help.c_str());
    return kExitUsage;
}

int Command::unexpectedArgument(std::string_view word) const {
    return usage(quoted("onverwacht argument", "unexpected argument", word, language_));
}

int Command::failure(std::string_view message) const {
    std::fprintf(streams_.err, "keturo-cli: %s\n", escapeControls(message).c_str());
    return kExitUsage;
}

int Command::print(std::string_view text) const {
    return writeAll(streams_.out, text) ? kExitOk : outputFailed();
}

int Command::outputFailed() const {
    const int error = errno;
    std::string message(
        say("het schrijven van de uitvoer is mislukt", "writing the output failed"));
    if (error != 0) {
        message.append(": ").append(std::strerror(error));
    }
    return failure(message);
}

bool writeAll(std::FILE* file, std::string_view text) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool flushed = std::fflush(file) == 0;
    return written && flushed && std::ferror(file) == 0;
}

std::string refusedTarget(std::string_view path, Language language) {
    std::error_code error;
    const auto status = std::filesystem::status(std::filesystem::path(path), error);
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) {
        return {};
    }
    return quoted("geen gewoon bestand, dus niet overschreven:",
                  "not a regular file, so not written over:", path, language);
}

std::string sameFileProblem(const std::vector<Target>& targets, std::string_view input,
                            int standardInput, Language language) {
    const bool fromStandardInput = input.empty() || input == "-";
    const auto inputFile = fromStandardInput ? listfile::openFileIdentity(standardInput)
                                             : listfile::fileIdentity(std::string(input));
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const auto target = listfile::fileIdentity(targets[i].path);
        if (!target) {
            continue; // a folder that does not exist: refused when the file is opened
        }
        const std::string named = std::string(targets[i].option) + " '" + targets[i].path + "'";
        if (inputFile && *target == *inputFile) {
            return named +
                   std::string(say(language, " zou de lijst overschrijven die wordt gelezen (",
                                   " would write over the list being read (")) +
                   (fromStandardInput
                        ? std::string(say(language, "de standaardinvoer", "standard input"))
                        : "'" + std::string(input) + "'") +
                   ")";
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (listfile::fileIdentity(targets[j].path) == target) {
                return std::string(targets[j].option) + " '" + targets[j].path + "'" +
                       std::string(say(language, " en ", " and ")) + named +
                       std::string(say(language, " zijn hetzelfde bestand", " are the same file"));
            }
        }
    }
    return {};
}

std::FILE* openListInput(const Command& command, const std::string& input,
                         listfile::OpenFile& file) {
    if (input == "-") {
        return command.streams().in;
    }
    file.reset(std::fopen(input.c_str(), "rb"));
    if (!file) {
        const int error = errno;
        command.usage(quoted("kan niet lezen:", "cannot read", input, command.language()) + ": " +
                      std::strerror(error));
        return nullptr;
    }
    return file.get();
}

} // namespace keturo::cli
