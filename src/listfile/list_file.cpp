#include "list_file.h"

#include "writers/writers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace keturo::listfile {
namespace {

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

// A field with its delimiter before it (none before the first).
void appendField(std::string& out, std::string_view text, char delimiter, bool first) {
    if (!first) {
        out.push_back(delimiter);
    }
    writers::appendCsvField(out, text);
}

std::string_view yesNo(bool value) {
    return value ? "yes" : "no";
}

} // namespace

std::string_view columnName(Column column) {
    return kColumnNames.at(column);
}

std::string_view withoutFormulaGuard(std::string_view field) {
    // The guard is one "'" before a text that needs it; a text that itself began with "'" before
    // a formula character was guarded too.
    if (field.size() >= 2 && field.front() == '\'' && writers::needsFormulaGuard(field.substr(1))) {
        return field.substr(1);
    }
    return field;
}

NumberFormat numberFormatForDelimiter(char delimiter) {
    return delimiter == ';' ? NumberFormat::comma() : NumberFormat::dot();
}

ListReader::ListReader(std::FILE* input, Language language, std::size_t maxRecordBytes)
    : reader_(input, maxRecordBytes), language_(language) {}

std::string ListReader::start() {
    reader_.detectDelimiter();
    std::size_t count = 0;
    const auto status = reader_.next(fields_, count);
    if (status == CsvReader::Status::Malformed) {
        return recordProblem(reader_, language_);
    }
    if (status != CsvReader::Status::Record) {
        return std::string(
            reader_.readFailed()
                ? say(language_, "de invoer kon niet worden gelezen", "the input could not be read")
                : say(language_, "de invoer heeft geen kopregel", "the input has no header row"));
    }
    headerCount_ = count;
    columns_ = {};
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = headerName(fields_[i]);
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            if (name != kColumnNames[c]) {
                continue;
            }
            if (columns_[c]) {
                return sayWith(language_, "de kopregel noemt tweemaal de kolom",
                               "the header row names a column twice:", kColumnNames[c]);
            }
            columns_[c] = i;
        }
    }
    for (const Column required : kRequired) {
        if (!columns_[required]) {
            return sayWith(language_, "de kopregel heeft geen kolom",
                           "the header row has no column", kColumnNames[required]);
        }
    }
    return {};
}

bool ListReader::next(ListRow& row, bool keepCells) {
    std::size_t count = 0;
    const auto status = reader_.next(fields_, count);
    if (status == CsvReader::Status::End) {
        return false;
    }
    row.line = reader_.line();
    row.problem.clear();
    row.mapped = false;
    row.fields.clear();
    const auto keepFields = [&] {
        if (keepCells) {
            for (std::size_t i = 0; i < count; ++i) {
                row.fields.emplace_back(withoutFormulaGuard(fields_[i]));
            }
        }
    };
    if (status == CsvReader::Status::Malformed) {
        // The tag when it was read whole before the problem.
        const auto tag = columns_[Tag];
        row.spec.tag =
            tag && *tag < count ? withoutFormulaGuard(fields_[*tag]) : std::string_view();
        row.problem = recordProblem(reader_, language_);
        keepFields();
        return true;
    }
    if (count != headerCount_) {
        // Only the first column is surely where the header puts it.
        row.spec.tag = columns_[Tag] == 0U ? withoutFormulaGuard(fields_[0]) : std::string_view();
        row.problem = fieldCountProblem(reader_, language_, count, headerCount_);
        keepFields();
        return true;
    }
    std::array<std::string_view, ColumnCount> cells{};
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        if (columns_[c]) {
            cells[c] = withoutFormulaGuard(fields_[*columns_[c]]);
        }
    }
    if (auto reason = readItem(cells, language_, row.spec)) {
        row.problem = std::move(*reason);
        if (keepCells) {
            row.mapped = true;
            for (std::size_t c = 0; c < ColumnCount; ++c) {
                row.cells[c] = cells[c];
            }
        }
    }
    return true;
}

std::optional<std::string> readItem(const std::array<std::string_view, ColumnCount>& cells,
                                    Language language, ItemSpec& spec) {
    // Every field of the item is set again below; its texts keep their room from row to row.
    spec.tag = cells[Tag];
    spec.record.state = FluidState::Gas; // what fired equipment without state and group keeps
    spec.record.group = FluidGroup::Dangerous;
    spec.kviClass.reset();
    spec.kviPurpose.reset();
    const auto type = parseEquipmentType(cells[Type]);
    if (!type) {
        return isBlankText(cells[Type])
                   ? sayWith(language, "geen waarde voor type", "missing value for type")
                   : sayWith(language, "onbekend type drukapparatuur", "unknown equipment type",
                             cells[Type]);
    }
    spec.record.type = *type;
    const bool fired = *type == EquipmentType::Fired; // table 5 whatever state and group say
    if (!(fired && isBlankText(cells[State]))) {
        const auto state = parseFluidState(cells[State]);
        if (!state) {
            return sayWith(language, "onbekende fase", "unknown fluid state", cells[State]);
        }
        spec.record.state = *state;
    }
    if (!(fired && isBlankText(cells[Group]))) {
        const auto group = parseFluidGroup(cells[Group]);
        if (!group) {
            return sayWith(language, "onbekende stofgroep", "unknown fluid group", cells[Group]);
        }
        spec.record.group = *group;
    }
    spec.setPressure(cells[Ps]);
    spec.record.sizeText = cells[Size];
    const auto readYesNo = [&](Column column, bool& target) -> std::optional<std::string> {
        if (isBlankText(cells[column])) {
            target = false;
            return std::nullopt;
        }
        const auto value = parseYesNo(cells[column]);
        if (!value) {
            return sayWith(language, "geen ja/nee-waarde in kolom", "not a yes/no value in column",
                           kColumnNames[column]);
        }
        target = *value;
        return std::nullopt;
    };
    if (auto problem = readYesNo(Unstable, spec.record.unstableGas)) {
        return problem;
    }
    if (auto problem = readYesNo(Ts350, spec.record.designTempAbove350)) {
        return problem;
    }
    if (auto problem = readYesNo(Kvi, spec.record.kviWanted)) {
        return problem;
    }
    if (!isBlankText(cells[KviClassColumn])) {
        const auto kviClass = parseKviClass(cells[KviClassColumn]);
        if (!kviClass) {
            return sayWith(language, "KVI-klasse moet a of b zijn", "KVI class must be a or b",
                           cells[KviClassColumn]);
        }
        spec.kviClass = kviClass;
        spec.record.kviWanted = true;
    }
    if (!isBlankText(cells[KviPurpose])) {
        const auto purpose = parsePurpose(cells[KviPurpose]);
        if (!purpose) {
            return sayWith(language, "opslagdoel moet 1 tot 4 zijn",
                           "storage purpose must be 1 to 4", cells[KviPurpose]);
        }
        spec.kviPurpose = purpose;
    }
    return std::nullopt;
}

char delimiterFor(const NumberFormat& format) {
    return format.decimal == "," ? ';' : ',';
}

void appendListHeader(std::string& out, char delimiter) {
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        appendField(out, kColumnNames[c], delimiter, c == 0);
    }
}

std::string numberText(double value, const NumberFormat& format) {
    if (value == 0) {
        return "0"; // no "-0"
    }
    // The shortest text that reads back as the same double; plain digits where that is not
    // much longer, as a spreadsheet user would type them.
    std::array<char, 64> buffer{};
    const auto shortest = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), shortest.ptr);
    const auto fixed = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::fixed);
    if (fixed.ec == std::errc() && static_cast<std::size_t>(fixed.ptr - buffer.data()) <= 20) {
        text.assign(buffer.data(), fixed.ptr);
    }
    return withDecimal(std::move(text), format);
}

std::optional<std::string> rewriteNumber(std::string_view text, const NumberFormat& from,
                                         const NumberFormat& to) {
    if (checkGrouping(text, from) != Grouping::Plain) {
        return std::nullopt;
    }
    const auto value = parseLocaleNumber(text, from);
    if (!value) {
        return std::nullopt;
    }
    return numberText(*value, to);
}

std::string numberTextIn(std::string_view text, const NumberFormat& from, const NumberFormat& to) {
    if (auto rewritten = rewriteNumber(text, from, to)) {
        return std::move(*rewritten);
    }
    std::string kept(text);
    if (from.decimal != to.decimal) {
        // The two formats are each other's mirror: swapping the separators keeps what is wrong
        // with the text ("1.500" reads two ways with decimal commas, "1,500" with points).
        for (char& c : kept) {
            c = c == '.' ? ',' : c == ',' ? '.' : c;
        }
    }
    return kept;
}

std::array<std::string, ColumnCount> listCells(const ItemSpec& spec) {
    const EquipmentRecord& r = spec.record;
    std::array<std::string, ColumnCount> cells;
    cells[Tag] = spec.tag;
    cells[Type] = r.type == EquipmentType::Vessel   ? "vessel"
                  : r.type == EquipmentType::Piping ? "piping"
                                                    : "fired";
    cells[State] = r.state == FluidState::Gas ? "gas" : "liquid";
    cells[Group] = r.group == FluidGroup::Dangerous ? "1" : "2";
    cells[Ps] = r.selectedPressureText();
    cells[Size] = r.sizeText;
    cells[Unstable] = yesNo(r.unstableGas);
    cells[Ts350] = yesNo(r.designTempAbove350);
    cells[Kvi] = yesNo(r.kviWanted);
    cells[KviClassColumn] = !spec.kviClass ? "" : *spec.kviClass == KviClass::A ? "a" : "b";
    cells[KviPurpose] = spec.kviPurpose ? std::to_string(*spec.kviPurpose) : std::string();
    return cells;
}

void appendListRecord(std::string& out, const ItemSpec& spec, const NumberFormat& itemFormat,
                      const NumberFormat& fileFormat) {
    appendListCells(out, listCells(spec), itemFormat, fileFormat);
}

void appendListCells(std::string& out, const std::array<std::string, ColumnCount>& cells,
                     const NumberFormat& cellFormat, const NumberFormat& fileFormat) {
    const char delimiter = delimiterFor(fileFormat);
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        if (c != Ps && c != Size) {
            appendField(out, cells[c], delimiter, c == 0);
            continue;
        }
        // A number that reads is written bare (a spreadsheet takes it for the number, -5
        // included); a text that does not read is a text like any other.
        out.push_back(delimiter);
        if (const auto rewritten = rewriteNumber(cells[c], cellFormat, fileFormat)) {
            out.append(*rewritten);
        } else {
            writers::appendCsvField(out, numberTextIn(cells[c], cellFormat, fileFormat));
        }
    }
}

void appendListFields(std::string& out, const std::vector<std::string>& fields, char delimiter) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        appendField(out, fields[i], delimiter, i == 0);
    }
}

} // namespace keturo::listfile
