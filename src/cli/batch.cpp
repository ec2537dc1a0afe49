#include "batch.h"

#include "csv_reader.h"
#include "messages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace keturo::cli {
namespace {

enum Column : std::size_t {
    Tag,
    Type,
    State,
    Group,
    Ps,
    Size,
    Unstable,
    Ts350,
    Kvi,
    KviClassColumn,
    KviPurpose,
    ColumnCount
};

constexpr std::array<std::string_view, ColumnCount> kColumnNames{
    "tag",      "type",  "state", "group",     "ps",         "size",
    "unstable", "ts350", "kvi",   "kvi_class", "kvi_purpose"};
constexpr std::array<Column, 5> kRequired{Type, State, Group, Ps, Size};

std::string headerName(std::string_view cell) {
    std::string name;
    for (const char c : cell) {
        if (!isAsciiSpace(c)) {
            name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return name;
}

bool isBlankText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isAsciiSpace);
}

std::string sayWith(Language language, std::string_view nl, std::string_view en,
                    std::string_view detail = {}) {
    std::string text(say(language, nl, en));
    if (!detail.empty()) {
        text.append(" '").append(detail).append("'");
    }
    return text;
}

class RowReader {
public:
    RowReader(const std::array<std::optional<std::size_t>, ColumnCount>& columns,
              const std::vector<std::string>& fields, std::size_t count)
        : columns_(columns), fields_(fields), count_(count) {}

    std::string_view cell(Column column) const {
        const auto index = columns_[column];
        if (!index || *index >= count_) {
            return {};
        }
        return fields_[*index];
    }

private:
    const std::array<std::optional<std::size_t>, ColumnCount>& columns_;
    const std::vector<std::string>& fields_;
    std::size_t count_;
};

// Reads one row into an item; an unusable row gives the reason instead.
std::optional<std::string> readItem(const RowReader& row, Language language, ItemSpec& spec) {
    // Every field of the item is set again below; its texts keep their room from row to row.
    spec.tag = row.cell(Tag);
    spec.record.state = FluidState::Gas; // what fired equipment without state and group keeps
    spec.record.group = FluidGroup::Dangerous;
    spec.kviClass.reset();
    spec.kviPurpose.reset();
    const auto type = parseEquipmentType(row.cell(Type));
    if (!type) {
        return isBlankText(row.cell(Type))
                   ? sayWith(language, "geen waarde voor type", "missing value for type")
                   : sayWith(language, "onbekend type drukapparatuur", "unknown equipment type",
                             row.cell(Type));
    }
    spec.record.type = *type;
    const bool fired = *type == EquipmentType::Fired; // table 5 whatever state and group say
    if (!(fired && isBlankText(row.cell(State)))) {
        const auto state = parseFluidState(row.cell(State));
        if (!state) {
            return sayWith(language, "onbekende fase", "unknown fluid state", row.cell(State));
        }
        spec.record.state = *state;
    }
    if (!(fired && isBlankText(row.cell(Group)))) {
        const auto group = parseFluidGroup(row.cell(Group));
        if (!group) {
            return sayWith(language, "onbekende stofgroep", "unknown fluid group", row.cell(Group));
        }
        spec.record.group = *group;
    }
    spec.setPressure(row.cell(Ps));
    spec.record.sizeText = row.cell(Size);
    const auto yesNo = [&](Column column, bool& target) -> std::optional<std::string> {
        if (isBlankText(row.cell(column))) {
            target = false;
            return std::nullopt;
        }
        const auto value = parseYesNo(row.cell(column));
        if (!value) {
            return sayWith(language, "geen ja/nee-waarde in kolom", "not a yes/no value in column",
                           kColumnNames[column]);
        }
        target = *value;
        return std::nullopt;
    };
    if (auto problem = yesNo(Unstable, spec.record.unstableGas)) {
        return problem;
    }
    if (auto problem = yesNo(Ts350, spec.record.designTempAbove350)) {
        return problem;
    }
    if (auto problem = yesNo(Kvi, spec.record.kviWanted)) {
        return problem;
    }
    if (!isBlankText(row.cell(KviClassColumn))) {
        const auto kviClass = parseKviClass(row.cell(KviClassColumn));
        if (!kviClass) {
            return sayWith(language, "KVI-klasse moet a of b zijn", "KVI class must be a or b",
                           row.cell(KviClassColumn));
        }
        spec.kviClass = kviClass;
        spec.record.kviWanted = true;
    }
    if (!isBlankText(row.cell(KviPurpose))) {
        const auto purpose = parsePurpose(row.cell(KviPurpose));
        if (!purpose) {
            return sayWith(language, "opslagdoel moet 1 tot 4 zijn",
                           "storage purpose must be 1 to 4", row.cell(KviPurpose));
        }
        spec.kviPurpose = purpose;
    }
    return std::nullopt;
}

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

// "line 7: " in the language of the run.
std::string linePrefix(Language language, std::size_t line) {
    return std::string(say(language, "regel ", "line ")) + std::to_string(line) + ": ";
}

std::string recordProblem(const CsvReader& reader, Language language) {
    std::string text = linePrefix(language, reader.line());
    if (reader.problem() == CsvReader::Problem::QuoteNotClosed) {
        text.append(say(language,
                        "veld tussen aanhalingstekens niet gesloten voor het einde van het bestand",
                        "quoted field not closed before the end of the file"));
        return text;
    }
    text.append(say(language, "rij langer dan ", "row longer than "));
    const std::size_t limit = reader.maxRecordBytes();
    text.append(limit % (1 << 20) == 0 ? std::to_string(limit >> 20) + " MiB"
                                       : std::to_string(limit) + " bytes");
    return text;
}

// "line 2: 7 fields, the header has 6": a row is never shifted into other columns.
std::string fieldCountProblem(const CsvReader& reader, Language language, std::size_t count,
                              std::size_t headerCount) {
    std::string text = linePrefix(language, reader.line());
    text.append(std::to_string(count)).append(" ");
    if (language == Language::Dutch) {
        text.append(count == 1 ? "veld" : "velden").append(", de kopregel heeft er ");
    } else {
        text.append(count == 1 ? "field" : "fields").append(", the header has ");
    }
    text.append(std::to_string(headerCount));
    if (reader.delimiter() == ',') {
        text.append(say(language,
                        " (zet een decimale komma tussen aanhalingstekens, of gebruik ; als "
                        "scheidingsteken)",
                        " (quote a decimal comma, or use ; as the delimiter)"));
    }
    return text;
}

} // namespace

BatchSummary runBatch(std::FILE* input, OutputBuffer& output, const BatchOptions& options,
                      const ItemSink& sink, std::size_t maxRecordBytes) {
    const Language language = options.language;
    BatchSummary summary;
    CsvReader reader(input, maxRecordBytes);
    reader.detectDelimiter();
    std::vector<std::string> fields;
    std::size_t count = 0;

    const auto status = reader.next(fields, count);
    if (status == CsvReader::Status::Malformed) {
        summary.fatal = recordProblem(reader, language);
        return summary;
    }
    if (status != CsvReader::Status::Record) {
        summary.fatal =
            reader.readFailed()
                ? say(language, "de invoer kon niet worden gelezen", "the input could not be read")
                : say(language, "de invoer heeft geen kopregel", "the input has no header row");
        return summary;
    }
    const std::size_t headerCount = count;
    std::array<std::optional<std::size_t>, ColumnCount> columns{};
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = headerName(fields[i]);
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            if (name != kColumnNames[c]) {
                continue;
            }
            if (columns[c]) {
                summary.fatal = sayWith(language, "de kopregel noemt tweemaal de kolom",
                                        "the header row names a column twice:", kColumnNames[c]);
                return summary;
            }
            columns[c] = i;
        }
    }
    for (const Column required : kRequired) {
        if (!columns[required]) {
            summary.fatal = sayWith(language, "de kopregel heeft geen kolom",
                                    "the header row has no column", kColumnNames[required]);
            return summary;
        }
    }

    if (!options.json) {
        output.append(csvHeader());
        output.append('\n');
    }
    const auto emitError = [&](std::string tag, std::string message) {
        ItemOutcome bad;
        bad.tag = std::move(tag);
        bad.determination.edition = options.edition;
        bad.error = ItemError{ItemErrorKind::InvalidRow, std::move(message)};
        ++summary.failedRows;
        emit(output, bad, options);
    };
    ItemSpec spec;
    // A failed write of the output ends the reading: nothing more can be told.
    while (!output.failed()) {
        const auto next = reader.next(fields, count);
        if (next == CsvReader::Status::End) {
            break;
        }
        ++summary.rows;
        if (next == CsvReader::Status::Malformed) {
            // The tag when it was read whole before the problem.
            emitError(columns[Tag] && *columns[Tag] < count ? fields[*columns[Tag]] : std::string(),
                      recordProblem(reader, language));
            continue;
        }
        if (count != headerCount) {
            // Only the first column is surely where the header puts it.
            emitError(columns[Tag] == 0U ? fields[0] : std::string(),
                      fieldCountProblem(reader, language, count, headerCount));
            continue;
        }
        const RowReader row(columns, fields, count);
        if (auto reason = readItem(row, language, spec)) {
            emitError(spec.tag, std::move(*reason));
            continue;
        }
        const ItemOutcome item = evaluate(spec, options.format, language, options.edition);
        if (!item.ok()) {
            ++summary.failedRows;
        }
        emit(output, item, options);
        if (sink && item.ok()) {
            sink(spec, item);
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
