#include "assemblies_command.h"

#include "assemblies_help.h"
#include "listfile/assemblies.h"
#include "listfile/list_file.h"
#include "listfile/open_file.h"
#include "messages.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace keturo::cli {
namespace {

constexpr std::array kAssembliesOptions{
    OptionSpec{"lang", true},
    OptionSpec{"format", true},
    OptionSpec{"decimal", true},
    OptionSpec{"directive", true},
};

} // namespace

int runAssembliesCommand(std::span<const std::string_view> args, const Streams& streams) {
    const Command command(streams, args, "assemblies");
    ParsedOptions options;
    if (const auto done = command.readOptions(kAssembliesOptions, kAssembliesHelp, options, true)) {
        return *done;
    }
    const auto reading = command.readingOptions(options);
    if (!reading) {
        return kExitUsage;
    }
    const std::string_view outputFormat = options.has("format") ? options.get("format") : "csv";
    if (outputFormat != "csv" && outputFormat != "json") {
        return command.usage("--format moet csv of json zijn", "--format must be csv or json");
    }
    const auto edition = command.editionOption(options);
    if (!edition) {
        return kExitUsage;
    }
    if (options.positionals.size() > 1) {
        return command.usage("assemblies leest één bestand", "assemblies reads one file");
    }
    const Language language = reading->language;
    const std::string input = options.positionals.empty() ? "-" : options.positionals.front();
    listfile::OpenFile file;
    std::FILE* list = openListInput(command, input, file);
    if (list == nullptr) {
        return kExitUsage;
    }
    listfile::ListReader reader(list, language);
    if (const std::string problem = reader.start(); !problem.empty()) {
        return command.usage(problem);
    }
    for (const std::string& note : reader.ignoredColumnNotes()) {
        std::fprintf(streams.err, "keturo-cli: %s\n", escapeControls(note).c_str());
    }
    // As batch reads the same file: without --decimal the delimiter decides.
    const NumberFormat format = reading->decimalGiven
                                    ? reading->format
                                    : listfile::numberFormatForDelimiter(reader.delimiter());
    listfile::AssemblyGatherer gatherer;
    listfile::ListRow row;
    while (reader.next(row)) {
        gatherer.add(row.spec, listfile::rowOutcome(row, format, language, *edition), language);
    }
    if (reader.readFailed()) {
        return command.usage("het lezen van de invoer is mislukt", "reading the input failed");
    }
    std::string out;
    bool failed = false;
    if (outputFormat == "csv") {
        out.append(listfile::assembliesCsvHeader()).push_back('\n');
    }
    for (const listfile::AssemblyRow& assembly : gatherer.assemblies()) {
        if (outputFormat == "csv") {
            listfile::appendAssemblyCsvRow(out, assembly, language, *edition);
        } else {
            listfile::appendAssemblyJson(out, assembly, language, *edition);
        }
        out.push_back('\n');
        failed = failed || !assembly.result.ok();
    }
    if (const int written = command.print(out); written != kExitOk) {
        return written;
    }
    return failed ? kExitItemError : kExitOk;
}

} // namespace keturo::cli
