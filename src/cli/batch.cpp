#include "batch.h"

#include "csv_reader.h"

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

// Blanks as the C locale, which keturo-cli runs in, sees them.
bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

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

std::string say(Language language, std::string_view nl, std::string_view en,
                std::string_view detail = {}) {
    std::string text(language == Language::Dutch ? nl : en);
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
    spec = ItemSpec{};
    spec.tag = row.cell(Tag);
    const auto type = parseEquipmentType(row.cell(Type));
    if (!type) {
        return isBlankText(row.cell(Type))
                   ? say(language, "geen waarde voor type", "missing value for type")
                   : say(language, "onbekend type drukapparatuur", "unknown equipment type",
                         row.cell(Type));
    }
    spec.type = *type;
    const bool fired = *type == EquipmentType::Fired; // table 5 whatever state and group say
    if (!(fired && isBlankText(row.cell(State)))) {
        const auto state = parseFluidState(row.cell(State));
        if (!state) {
            return say(language, "onbekende fase", "unknown fluid state", row.cell(State));
        }
        spec.state = *state;
    }
    if (!(fired && isBlankText(row.cell(Group)))) {
        const auto group = parseFluidGroup(row.cell(Group));
        if (!group) {
            return say(language, "onbekende stofgroep", "unknown fluid group", row.cell(Group));
        }
        spec.group = *group;
    }
    spec.psText = row.cell(Ps);
    spec.sizeText = row.cell(Size);
    const auto yesNo = [&](Column column, bool& target) -> std::optional<std::string> {
        if (isBlankText(row.cell(column))) {
            target = false;
            return std::nullopt;
        }
        const auto value = parseYesNo(row.cell(column));
        if (!value) {
            return say(language, "geen ja/nee-waarde in kolom ", "not a yes/no value in column ",
                       kColumnNames[column]);
        }
        target = *value;
        return std::nullopt;
    };
    if (auto problem = yesNo(Unstable, spec.unstableGas)) {
        return problem;
    }
    if (auto problem = yesNo(Ts350, spec.temperatureAbove350)) {
        return problem;
    }
    if (auto problem = yesNo(Kvi, spec.kviWanted)) {
        return problem;
    }
    if (!isBlankText(row.cell(KviClassColumn))) {
        const auto kviClass = parseKviClass(row.cell(KviClassColumn));
        if (!kviClass) {
            return say(language, "KVI-klasse moet a of b zijn", "KVI class must be a or b",
                       row.cell(KviClassColumn));
        }
        spec.kviClass = kviClass;
        spec.kviWanted = true;
    }
    if (!isBlankText(row.cell(KviPurpose))) {
        const auto purpose = parsePurpose(row.cell(KviPurpose));
        if (!purpose) {
            return say(language, "opslagdoel moet 1 tot 4 zijn", "storage purpose must be 1 to 4",
                       row.cell(KviPurpose));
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

} // namespace

BatchSummary runBatch(std::FILE* input, OutputBuffer& output, const BatchOptions& options,
                      const ItemSink& sink) {
    BatchSummary summary;
    CsvReader reader(input);
    reader.detectDelimiter();
    std::vector<std::string> fields;
    std::size_t count = 0;
    std::string problem;

    const auto status = reader.next(fields, count, problem);
    if (status != CsvReader::Status::Record) {
        summary.fatal =
            reader.readFailed() ? "the input could not be read" : "the input has no header row";
        return summary;
    }
    std::array<std::optional<std::size_t>, ColumnCount> columns{};
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = headerName(fields[i]);
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            if (name == kColumnNames[c] && !columns[c]) {
                columns[c] = i;
            }
        }
    }
    for (const Column required : kRequired) {
        if (!columns[required]) {
            summary.fatal =
                "the header row has no column '" + std::string(kColumnNames[required]) + "'";
            return summary;
        }
    }

    if (!options.json) {
        output.append(csvHeader());
        output.append('\n');
    }
    ItemSpec spec;
    for (;;) {
        const auto next = reader.next(fields, count, problem);
        if (next == CsvReader::Status::End) {
            break;
        }
        ++summary.rows;
        if (next == CsvReader::Status::Malformed) {
            ItemOutcome bad;
            if (columns[Tag] && *columns[Tag] < count) {
                bad.tag = fields[*columns[Tag]];
            }
            bad.error =
                ItemError{"invalid_row", "line " + std::to_string(reader.line()) + ": " + problem};
            ++summary.failedRows;
            emit(output, bad, options);
            continue;
        }
        const RowReader row(columns, fields, count);
        if (auto reason = readItem(row, options.language, spec)) {
            ItemOutcome bad;
            bad.tag = spec.tag;
            bad.error = ItemError{"invalid_row", *reason};
            ++summary.failedRows;
            emit(output, bad, options);
            continue;
        }
        const ItemOutcome item = evaluate(spec, options.format, options.language);
        if (!item.ok()) {
            ++summary.failedRows;
        }
        emit(output, item, options);
        if (sink && item.ok()) {
            sink(spec, item);
        }
    }
    if (reader.readFailed()) {
        summary.fatal = "reading the input failed after " + std::to_string(summary.rows) + " rows";
    }
    return summary;
}

} // namespace keturo::cli
