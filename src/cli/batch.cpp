#include "batch.h"

#include "listfile/list_file.h"

namespace keturo::cli {
namespace {

void emit(OutputBuffer& output, const ItemOutcome& item, const BatchOptions& options) {
    output.appendWith([&](std::string& out) {
        if (options.json) {
            appendItemJson(out, item, options.language);
        } else {
            appendItemCsvRow(out, item, options.language);
        }
        out.push_back('\n');
    });
}

} // namespace

BatchSummary runBatch(std::FILE* input, OutputBuffer& output, const BatchOptions& options,
                      const ItemSink& sink, std::size_t maxRecordBytes) {
    const Language language = options.language;
    BatchSummary summary;
    listfile::ListReader reader(input, language, maxRecordBytes);
    if (std::string problem = reader.start(); !problem.empty()) {
        summary.fatal = std::move(problem);
        return summary;
    }
    if (!options.json) {
        output.append(csvHeader());
        output.append('\n');
    }
    listfile::ListRow row;
    // A failed write of the output ends the reading: nothing more can be told.
    while (!output.failed() && reader.next(row)) {
        ++summary.rows;
        if (!row.problem.empty()) {
            ItemOutcome bad;
            bad.tag = row.spec.tag;
            bad.determination.edition = options.edition;
            bad.error = ItemError{ItemErrorKind::InvalidRow, std::move(row.problem)};
            ++summary.failedRows;
            emit(output, bad, options);
            if (sink) {
                sink(row.spec, bad, false);
            }
            continue;
        }
        const ItemOutcome item = evaluate(row.spec, options.format, language, options.edition);
        if (!item.ok()) {
            ++summary.failedRows;
        }
        emit(output, item, options);
        if (sink) {
            sink(row.spec, item, true);
        }
    }
    if (reader.readFailed()) {
        summary.fatal = std::string(say(language, "het lezen van de invoer is mislukt na ",
                                        "reading the input failed after ")) +
                        std::to_string(summary.rows) +
                        std::string(say(language, " rijen", " rows"));
    }
    return summary;
}

} // namespace keturo::cli
