#include "batch_command.h"

#include "batch_help.h"
#include "listfile/file_identity.h"
#include "listfile/open_file.h"
#include "messages.h"
#include "output.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>
#include <vector>

namespace keturo::cli {
namespace {

constexpr std::array kBatchOptions{
    OptionSpec{"lang", true},   OptionSpec{"format", true},   OptionSpec{"decimal", true},
    OptionSpec{"report", true}, OptionSpec{"register", true}, OptionSpec{"directive", true},
};

// Copies the rest of `from` into `to` and goes back to the start of `to`.
bool copyAll(std::FILE* from, std::FILE* to) {
    std::array<char, 1 << 16> block{};
    errno = 0;
    for (;;) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), from);
        if (got > 0 && std::fwrite(block.data(), 1, got, to) != got) {
            return false;
        }
        if (got < block.size()) {
            break;
        }
    }
    return std::ferror(from) == 0 && std::fflush(to) == 0 && std::fseek(to, 0, SEEK_SET) == 0;
}

// Shows how far a long batch has come on stderr, on one line rewritten in place, when stderr is
// a terminal; silent otherwise, so that logs and pipes get only the one-line errors.
class ProgressLine {
public:
    ProgressLine(std::FILE* err, bool wanted) : err_(err), shown_(wanted && isatty(fileno(err))) {}
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    ~ProgressLine() { end(); }

    void rows(std::size_t count, Language language) {
        if (shown_ && count % 1000 == 0) {
            std::fprintf(err_, "\rketuro-cli: %zu %s", count,
                         language == Language::Dutch ? "rijen" : "rows");
            std::fflush(err_);
            used_ = true;
        }
    }
    void pages(int done, int total, Language language) {
        if (shown_) {
            std::fprintf(err_, "\rketuro-cli: %s %d / %d   ",
                         language == Language::Dutch ? "pagina" : "page", done, total);
            std::fflush(err_);
            used_ = true;
        }
    }
    void end() {
        if (used_) {
            std::fputc('\n', err_);
            used_ = false;
        }
    }

private:
    std::FILE* err_;
    bool shown_;
    bool used_ = false;
};

} // namespace

int runBatchCommand(std::span<const std::string_view> args, const Streams& streams,
                    const BatchFiles& batchFiles) {
    const Command command(streams, args, "batch");
    ParsedOptions options;
    if (const auto done = command.readOptions(kBatchOptions, kBatchHelp, options, true)) {
        return *done;
    }
    const auto reading = command.readingOptions(options);
    if (!reading) {
        return kExitUsage;
    }
    BatchOptions batch;
    batch.language = reading->language;
    if (reading->decimalGiven) {
        batch.format = reading->format;
    }
    const std::string_view outputFormat = options.has("format") ? options.get("format") : "csv";
    if (outputFormat != "csv" && outputFormat != "json") {
        return command.usage("--format moet csv of json zijn", "--format must be csv or json");
    }
    batch.json = outputFormat == "json";
    const auto edition = command.editionOption(options);
    if (!edition) {
        return kExitUsage;
    }
    batch.edition = *edition;
    if (options.positionals.size() > 1) {
        return command.usage("batch leest één bestand", "batch reads one file");
    }
    const std::string input = options.positionals.empty() ? "-" : options.positionals.front();
    // The targets of the PDF files are checked before anything is read: a list is never read for
    // nothing, and never written over by its own register.
    std::vector<Target> targets;
    for (const std::string_view option : {"report", "register"}) {
        if (!options.has(option)) {
            continue;
        }
        const std::string name = "--" + std::string(option);
        const std::string_view target = options.get(option);
        if (target.empty()) {
            return command.usage(name + std::string(command.say(" heeft een bestandsnaam nodig",
                                                                " needs a file name")));
        }
        if (target == "-") {
            return command.usage(
                name +
                std::string(command.say(
                    " - zou het PDF-bestand tussen de rijen schrijven (schrijf ./- voor een "
                    "bestand dat - heet)",
                    " - would write the PDF among the rows (write ./- for a file named -)")));
        }
        if (const std::string refused = refusedTarget(target, command.language());
            !refused.empty()) {
            return command.usage(refused);
        }
        targets.push_back({option == "report" ? "--report" : "--register", std::string(target)});
    }
    if (const std::string same =
            sameFileProblem(targets, input, fileno(streams.in), command.language());
        !same.empty()) {
        return command.usage(same);
    }
    std::vector<std::unique_ptr<BatchReport>> pdfs;
    bool registerWanted = false;
    for (const Target& target : targets) {
        const bool isRegister = target.option == "--register";
        const BatchReportFactory& factory = isRegister ? batchFiles.register_ : batchFiles.report;
        if (!factory) {
            return command.usage("deze keturo-cli schrijft geen PDF-bestanden",
                                 "this build of keturo-cli writes no PDF files");
        }
        std::string problem;
        auto pdf = factory(target.path, batch.language, problem);
        if (!pdf) {
            return command.failure(problem);
        }
        registerWanted = registerWanted || isRegister;
        pdfs.push_back(std::move(pdf));
    }
    listfile::OpenFile file;
    std::FILE* list = openListInput(command, input, file);
    if (list == nullptr) {
        return kExitUsage;
    }
    // The register reads the list twice; standard input that cannot be read again is kept in a
    // temporary file first.
    listfile::OpenFile spool;
    if (registerWanted && !listfile::openFileIdentity(fileno(list))) {
        spool.reset(std::tmpfile());
        if (!spool || !copyAll(list, spool.get())) {
            const int error = errno;
            return command.failure(
                std::string(command.say("kan de invoer niet bewaren voor het register",
                                        "cannot keep the input for the register")) +
                (error != 0 ? ": " + std::string(std::strerror(error)) : std::string()));
        }
        list = spool.get();
    }
    const long listStart = std::ftell(list);
    ProgressLine progress(streams.err, !pdfs.empty());
    ItemSink sink;
    std::size_t rows = 0;
    if (!pdfs.empty()) {
        sink = [&](const ItemSpec& spec, const ItemOutcome& item, bool readable) {
            for (const auto& pdf : pdfs) {
                pdf->add(spec, item, readable);
            }
            progress.rows(++rows, batch.language);
        };
    }
    // Each column the list does not know is named once, before the rows.
    batch.onStart = [&](const BatchSummary& started) {
        for (const std::string& note : started.ignoredColumns) {
            std::fprintf(streams.err, "keturo-cli: %s\n", escapeControls(note).c_str());
        }
    };
    BatchSummary summary;
    {
        OutputBuffer out(streams.out);
        summary = runBatch(list, out, batch, sink);
        if (!out.flush()) {
            return command.outputFailed(); // the report is not written either
        }
    }
    if (!summary.fatal.empty()) {
        return command.usage(summary.fatal);
    }
    const Replay replay = [&](const ItemSink& again) {
        if (listStart < 0 || std::fseek(list, listStart, SEEK_SET) != 0) {
            return false;
        }
        std::clearerr(list);
        BatchOptions second = batch;
        second.format = summary.format;
        second.onStart = nullptr;
        return forEachRow(list, second, again) == summary.rows;
    };
    for (const auto& pdf : pdfs) {
        const std::string problem = pdf->finish(
            [&](int done, int total) { progress.pages(done, total, batch.language); }, replay);
        progress.end();
        if (!problem.empty()) {
            return command.failure(problem);
        }
    }
    return summary.failedRows == 0 ? kExitOk : kExitItemError;
}

} // namespace keturo::cli
