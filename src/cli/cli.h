#pragma once
// keturo-cli: the classification engine from the command line.

#include "args.h"
#include "item.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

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

// Subcommands that live in other libraries (charts and reports need Qt): the words after the
// subcommand's name, the streams; returns the exit code.
using SubcommandHandler = std::function<int(std::span<const std::string_view>, const Streams&)>;
using Subcommands = std::map<std::string, SubcommandHandler, std::less<>>;

// Reports a usage error: one line on stderr, exit code 2.
int usageError(const Streams& streams, std::string_view message);

// The PDF report of `batch --report FILE`: one page for every row that classified without an
// error (a row with an error gets no page; its error column says why).
class BatchReport {
public:
    virtual ~BatchReport() = default;
    virtual void addPage(const ItemSpec& spec, const ItemOutcome& item) = 0;
    // Writes the file; empty on success, else what went wrong.
    virtual std::string finish() = 0;
};

// Opens the report file; nullptr with `problem` set when it cannot be written. Reports live in a
// library of their own (they need Qt), so the program hands this in.
using BatchReportFactory = std::function<std::unique_ptr<BatchReport>(
    const std::string& path, Language language, const NumberFormat& format, std::string& problem)>;

int runCli(std::span<const std::string_view> args, const Streams& streams,
           const Subcommands& extra = {}, const BatchReportFactory& batchReport = {});

// What other subcommands share with `classify`: its options, reading the item from them, and
// the --lang and --decimal words.
std::span<const OptionSpec> classifyOptions();
std::string readClassifyItem(const ParsedOptions& options, ItemSpec& spec);
bool parseLanguage(std::string_view word, Language& language);
bool parseDecimal(std::string_view word, NumberFormat& format);

std::string_view helpText();

} // namespace keturo::cli
