#pragma once
// What every keturo-cli command shares: its streams and exit codes, the reading of its options
// and of --lang, --decimal and --directive, its messages, and the checks of the files it is to
// write.

#include "args.h"
#include "engine/directive_edition.h"
#include "engine/number_text.h"
#include "listfile/open_file.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keturo::cli {

// Exit codes: 0 every item classified, 1 at least one item or row had an error,
// 2 a usage error or an unreadable file.
inline constexpr int kExitOk = 0;
inline constexpr int kExitItemError = 1;
inline constexpr int kExitUsage = 2;

struct Streams {
    std::FILE* in = stdin;
    std::FILE* out = stdout;
    std::FILE* err = stderr;
};

// One run of a subcommand: its streams, the language its messages are said in (--lang) and its
// name, for the pointer to its --help.
class Command {
public:
    Command(const Streams& streams, std::span<const std::string_view> args, std::string_view name);

    // Reads the command's words into `options`. Nothing when the command goes on; otherwise its
    // exit status, the command having ended here: --help printed `help`, or a word was not
    // understood, or (unless `positionals` are taken) a word is no option.
    std::optional<int> readOptions(std::span<const OptionSpec> spec, std::string_view help,
                                   ParsedOptions& options, bool positionals = false) const;
    // The value of --lang (English when not given); nothing after the usage line when the word
    // is neither nl nor en (the exit status is then kExitUsage).
    std::optional<Language> languageOption(const ParsedOptions& options) const;
    // The values of --lang and --decimal ('.' when not given); nothing after the usage line of the
    // first that is wrong.
    struct Reading {
        Language language;
        NumberFormat format;
        bool decimalGiven; // --decimal was given (otherwise `format` is the default, '.')
    };
    std::optional<Reading> readingOptions(const ParsedOptions& options) const;
    // The value of --directive (97/23/EC when not given); nothing after the usage line when it
    // names neither edition.
    std::optional<DirectiveEdition> editionOption(const ParsedOptions& options) const;

    [[nodiscard]] const Streams& streams() const { return streams_; }
    [[nodiscard]] Language language() const { return language_; }
    [[nodiscard]] std::string_view say(std::string_view nl, std::string_view en) const {
        return language_ == Language::Dutch ? nl : en;
    }

    // A usage error: one line on stderr, control characters escaped, exit code 2.
    int usage(std::string_view message) const;
    int usage(std::string_view nl, std::string_view en) const { return usage(say(nl, en)); }
    // "unexpected argument 'x'": a word the command does not take.
    int unexpectedArgument(std::string_view word) const;
    // A failure that is no usage error (a file that could not be written): one line, exit 2.
    int failure(std::string_view message) const;
    // Writes all of `text` to standard output and flushes it: exit 0, or 2 with one line on
    // stderr when the write failed.
    int print(std::string_view text) const;
    // The line on stderr for a failed write of standard output; exit 2.
    int outputFailed() const;

private:
    const Streams& streams_;
    std::span<const std::string_view> args_;
    Language language_;
    std::string name_;
};

// Writes all of `text` to `file` and flushes it; false when any of it failed.
bool writeAll(std::FILE* file, std::string_view text);

// A file to be written: empty when it may be, else why not. A target that exists and is not a
// regular file (a folder, a device, a FIFO) is refused before anything is read or written.
std::string refusedTarget(std::string_view path, Language language);

// An output of a command and the option that names it ("--register", "report.pdf").
struct Target {
    std::string_view option;
    std::string path;
};
// Why the outputs of a command may not be written: an output that is the file of `input` (the
// list the command reads; "-" or empty: standard input, when it is a file) or the file of another
// output. Empty when they may. Compared by the file they are, so links and other spellings count.
std::string sameFileProblem(const std::vector<Target>& targets, std::string_view input,
                            int standardInput, Language language);

// `before` (in the language), a blank and `word` in single quotes: "unknown command 'x'".
// The list a command reads: the file `input` opened into `file`, or standard input for "-";
// nullptr after the usage line naming the file and the system's reason when it cannot be read.
std::FILE* openListInput(const Command& command, const std::string& input,
                         listfile::OpenFile& file);

std::string quoted(std::string_view nlBefore, std::string_view enBefore, std::string_view word,
                   Language language);

} // namespace keturo::cli
