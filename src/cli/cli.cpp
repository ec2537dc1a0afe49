#include "cli.h"

#include "args.h"
#include "batch.h"
#include "item.h"
#include "output.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

namespace keturo::cli {
namespace {

constexpr std::array kClassifyOptions{
    OptionSpec{"type", true},        OptionSpec{"state", true}, OptionSpec{"group", true},
    OptionSpec{"ps", true},          OptionSpec{"size", true},  OptionSpec{"unstable", true},
    OptionSpec{"ts350", true},       OptionSpec{"kvi", false},  OptionSpec{"kvi-class", true},
    OptionSpec{"kvi-purpose", true}, OptionSpec{"lang", true},  OptionSpec{"format", true},
    OptionSpec{"decimal", true},     OptionSpec{"tag", true},
};

constexpr std::array kBatchOptions{
    OptionSpec{"lang", true},
    OptionSpec{"format", true},
    OptionSpec{"decimal", true},
    OptionSpec{"report", true},
};

struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file != nullptr) {
            std::fclose(file);
        }
    }
};

} // namespace

bool parseLanguage(std::string_view word, Language& language) {
    if (word.empty() || word == "en") {
        language = Language::English;
        return true;
    }
    if (word == "nl") {
        language = Language::Dutch;
        return true;
    }
    return false;
}

bool parseDecimal(std::string_view word, NumberFormat& format) {
    if (word.empty() || word == ".") {
        format = NumberFormat::dot();
        return true;
    }
    if (word == ",") {
        format = NumberFormat::comma();
        return true;
    }
    return false;
}

// Fills the item from the classify options; returns the problem when one is wrong.
std::string readClassifyItem(const ParsedOptions& options, ItemSpec& spec) {
    for (const std::string_view required : {"type", "ps", "size"}) {
        if (!options.has(required)) {
            return "missing option '--" + std::string(required) + "'";
        }
    }
    const auto type = parseEquipmentType(options.get("type"));
    if (!type) {
        return "--type must be vessel, piping or fired";
    }
    spec.type = *type;
    if (*type != EquipmentType::Fired || options.has("state")) {
        const auto state = parseFluidState(options.get("state"));
        if (!state) {
            return options.has("state") ? "--state must be gas or liquid"
                                        : "missing option '--state'";
        }
        spec.state = *state;
    }
    if (*type != EquipmentType::Fired || options.has("group")) {
        const auto group = parseFluidGroup(options.get("group"));
        if (!group) {
            return options.has("group") ? "--group must be 1 or 2" : "missing option '--group'";
        }
        spec.group = *group;
    }
    spec.tag = options.get("tag");
    spec.psText = options.get("ps");
    spec.sizeText = options.get("size");
    for (const auto& [name, target] : {std::pair{"unstable", &spec.unstableGas},
                                       std::pair{"ts350", &spec.temperatureAbove350}}) {
        if (options.has(name)) {
            const auto value = parseYesNo(options.get(name));
            if (!value) {
                return "--" + std::string(name) + " must be yes or no";
            }
            *target = *value;
        }
    }
    spec.kviWanted = options.has("kvi") || options.has("kvi-class") || options.has("kvi-purpose");
    if (options.has("kvi-class")) {
        spec.kviClass = parseKviClass(options.get("kvi-class"));
        if (!spec.kviClass) {
            return "--kvi-class must be a or b";
        }
    }
    if (options.has("kvi-purpose")) {
        spec.kviPurpose = parsePurpose(options.get("kvi-purpose"));
        if (!spec.kviPurpose) {
            return "--kvi-purpose must be 1 to 4 (table 1b) or 1 to 3 (table 2b)";
        }
    }
    return {};
}

namespace {

int runClassify(std::span<const std::string_view> args, const Streams& streams) {
    const ParsedOptions options = parseOptions(args, kClassifyOptions);
    if (!options.error.empty()) {
        return usageError(streams, options.error);
    }
    if (!options.positionals.empty()) {
        return usageError(streams, "unexpected argument '" + options.positionals.front() + "'");
    }
    Language language = Language::English;
    NumberFormat format;
    if (!parseLanguage(options.get("lang"), language)) {
        return usageError(streams, "--lang must be nl or en");
    }
    if (!parseDecimal(options.get("decimal"), format)) {
        return usageError(streams, "--decimal must be . or ,");
    }
    const std::string_view outputFormat = options.has("format") ? options.get("format") : "text";
    if (outputFormat != "text" && outputFormat != "json") {
        return usageError(streams, "--format must be text or json");
    }
    ItemSpec spec;
    if (const std::string problem = readClassifyItem(options, spec); !problem.empty()) {
        return usageError(streams, problem);
    }
    const ItemOutcome item = evaluate(spec, format, language);
    if (item.error && item.error->code == "invalid_purpose") {
        return usageError(streams, item.error->message);
    }
    OutputBuffer out(streams.out);
    out.append(outputFormat == "json" ? itemJson(item, language) + "\n" : itemText(item, language));
    if (!out.flush()) {
        std::fprintf(streams.err, "keturo-cli: writing the output failed\n");
        return kExitUsage;
    }
    return item.ok() ? kExitOk : kExitItemError;
}

int runBatchCommand(std::span<const std::string_view> args, const Streams& streams,
                    const BatchReportFactory& reportFactory) {
    const ParsedOptions options = parseOptions(args, kBatchOptions);
    if (!options.error.empty()) {
        return usageError(streams, options.error);
    }
    BatchOptions batch;
    if (!parseLanguage(options.get("lang"), batch.language)) {
        return usageError(streams, "--lang must be nl or en");
    }
    if (!parseDecimal(options.get("decimal"), batch.format)) {
        return usageError(streams, "--decimal must be . or ,");
    }
    const std::string_view outputFormat = options.has("format") ? options.get("format") : "csv";
    if (outputFormat != "csv" && outputFormat != "json") {
        return usageError(streams, "--format must be csv or json");
    }
    batch.json = outputFormat == "json";
    if (options.positionals.size() > 1) {
        return usageError(streams, "batch reads one file");
    }
    std::unique_ptr<std::FILE, FileCloser> file;
    std::FILE* input = streams.in;
    if (!options.positionals.empty() && options.positionals.front() != "-") {
        const std::string& path = options.positionals.front();
        file.reset(std::fopen(path.c_str(), "rb"));
        if (!file) {
            return usageError(streams, "cannot read '" + path + "': " + std::strerror(errno));
        }
        input = file.get();
    }
    std::unique_ptr<BatchReport> report;
    if (options.has("report")) {
        if (options.get("report").empty()) {
            return usageError(streams, "--report needs a file name");
        }
        if (!reportFactory) {
            return usageError(streams, "this build of keturo-cli writes no reports");
        }
        std::string problem;
        report = reportFactory(std::string(options.get("report")), batch.language, batch.format,
                               problem);
        if (!report) {
            return usageError(streams, problem);
        }
    }
    ItemSink sink;
    if (report) {
        sink = [&report](const ItemSpec& spec, const ItemOutcome& item) {
            report->addPage(spec, item);
        };
    }
    BatchSummary summary;
    {
        OutputBuffer out(streams.out);
        summary = runBatch(input, out, batch, sink);
        if (!out.flush()) {
            std::fprintf(streams.err, "keturo-cli: writing the output failed\n");
            return kExitUsage;
        }
    }
    if (!summary.fatal.empty()) {
        return usageError(streams, summary.fatal);
    }
    if (report) {
        if (const std::string problem = report->finish(); !problem.empty()) {
            std::fprintf(streams.err, "keturo-cli: %s\n", problem.c_str());
            return kExitUsage;
        }
    }
    return summary.failedRows == 0 ? kExitOk : kExitItemError;
}

} // namespace

std::span<const OptionSpec> classifyOptions() {
    return kClassifyOptions;
}

std::string_view helpText() {
    return R"(keturo-cli: classifies pressure equipment under the Pressure Equipment Directive 97/23/EC
(Annex II table, hazard category, conformity-assessment modules) and decides whether the
Dutch inspection before putting into service (KVI) is compulsory.

Usage:
  keturo-cli classify --type vessel|piping|fired --state gas|liquid --group 1|2
                      --ps NUMBER --size NUMBER [--unstable yes|no] [--ts350 yes|no]
                      [--kvi] [--kvi-class a|b] [--kvi-purpose N]
                      [--lang nl|en] [--format text|json] [--decimal .|,] [--tag TEXT]
  keturo-cli batch [--lang nl|en] [--format csv|json] [--decimal .|,] [--report FILE.pdf]
                   [FILE | -]
  keturo-cli report --out FILE.pdf [--description TEXT] <the classify options>
  keturo-cli chart (--table 1..9 | --kvi-table 1a..9b|5) [--lang nl|en]
                   [--ps NUMBER --size NUMBER] (--png FILE [--scale N] | --json)
  keturo-cli --help | --version

  --ps      maximum allowable pressure PS in bar
  --size    volume V in litres (vessels, fired equipment) or nominal size DN in mm (piping)
  --kvi-purpose  storage purpose of KVI table 1b (1 to 4) or 2b (1 to 3)

batch reads CSV with a header row; columns by name, in any order:
  tag, type, state, group, ps, size, unstable, ts350, kvi, kvi_class, kvi_purpose
and writes one row (csv) or one JSON object per line (json) for every input row:
  tag,table,category,exception,modules,product,rule,kvi_table,kvi_verdict,kvi_care_note,error

report writes the printed PED page of one item as a one-page PDF; batch --report writes
one such page for every row that classified (the tag is the description). A row with an
error gets no page: its error column says why.

chart draws an Annex II chart (--table) or a KVI chart (--kvi-table) as the program shows it,
with the operating point when --ps and --size are given: a PNG (scale 1 = 96 dpi) or JSON
(segments and texts in twips relative to the 6855 x 3975 chart frame).

Exit status: 0 all classified, 1 an item or row had an error, 2 usage error or unreadable file.
)";
}

int usageError(const Streams& streams, std::string_view message) {
    std::fprintf(streams.err, "keturo-cli: %.*s (see keturo-cli --help)\n",
                 static_cast<int>(message.size()), message.data());
    return kExitUsage;
}

int runCli(std::span<const std::string_view> args, const Streams& streams, const Subcommands& extra,
           const BatchReportFactory& batchReport) {
    if (args.empty()) {
        return usageError(streams, "no command given");
    }
    const std::string_view command = args.front();
    const auto rest = args.subspan(1);
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(std::string(helpText()).c_str(), streams.out);
        return kExitOk;
    }
    if (command == "--version") {
        std::fprintf(streams.out, "keturo-cli %s\n", KETURO_VERSION);
        return kExitOk;
    }
    if (command == "classify") {
        return runClassify(rest, streams);
    }
    if (command == "batch") {
        return runBatchCommand(rest, streams, batchReport);
    }
    if (const auto it = extra.find(command); it != extra.end()) {
        return it->second(rest, streams);
    }
    return usageError(streams, "unknown command '" + std::string(command) + "'");
}

} // namespace keturo::cli
