#include "print/report_command.h"

#include "cli/args.h"
#include "cli/item.h"
#include "print/pdf_report.h"

#include <vector>

namespace keturo::print {

namespace {

// The classify options (a report has no --format) and the report's own.
std::vector<cli::OptionSpec> reportOptions() {
    std::vector<cli::OptionSpec> options;
    for (const cli::OptionSpec& option : cli::classifyOptions()) {
        if (option.name != "format") {
            options.push_back(option);
        }
    }
    options.push_back({"out", true});
    options.push_back({"description", true});
    return options;
}

} // namespace

int runReportCommand(std::span<const std::string_view> args, const cli::Streams& streams) {
    const std::vector<cli::OptionSpec> specs = reportOptions();
    const cli::ParsedOptions options = cli::parseOptions(args, specs);
    if (!options.error.empty()) {
        return cli::usageError(streams, options.error);
    }
    if (!options.positionals.empty()) {
        return cli::usageError(streams,
                               "unexpected argument '" + options.positionals.front() + "'");
    }
    if (options.get("out").empty()) {
        return cli::usageError(streams, "give the PDF file with --out FILE.pdf");
    }
    Language language = Language::English;
    NumberFormat format;
    if (!cli::parseLanguage(options.get("lang"), language)) {
        return cli::usageError(streams, "--lang must be nl or en");
    }
    if (!cli::parseDecimal(options.get("decimal"), format)) {
        return cli::usageError(streams, "--decimal must be . or ,");
    }
    cli::ItemSpec spec;
    if (const std::string problem = cli::readClassifyItem(options, spec); !problem.empty()) {
        return cli::usageError(streams, problem);
    }
    const cli::ItemOutcome item = cli::evaluate(spec, format, language);
    if (!item.ok()) {
        std::fprintf(streams.err, "keturo-cli: %s; no report written\n",
                     item.error->message.c_str());
        return item.error->code == "invalid_purpose" ? cli::kExitUsage : cli::kExitItemError;
    }

    std::string problem;
    PdfReport report(QString::fromUtf8(options.get("out").data(),
                                       static_cast<qsizetype>(options.get("out").size())),
                     language, format, problem);
    if (!problem.empty()) {
        return cli::usageError(streams, problem);
    }
    const std::string_view description = options.get("description");
    report.addPage(pageForItem(
        QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size())), spec,
        item, language, format, QDate::currentDate()));
    if (const std::string failure = report.finish(); !failure.empty()) {
        std::fprintf(streams.err, "keturo-cli: %s\n", failure.c_str());
        return cli::kExitUsage;
    }
    return cli::kExitOk;
}

} // namespace keturo::print
