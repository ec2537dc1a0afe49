#include "list_file.h"

#include "items/words.h"
#include "writers/writers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace keturo::listfile {

using namespace items; // the items a list holds
namespace {

constexpr std::array<Column, 5> kRequired{Type, State, Group, Ps, Size};

// A header cell as the list's column names are written: blanks dropped, lower case, and '-' as
// '_', so that the columns may also be named as the options are ("kvi-class", "KVI_Class").
std::string headerName(std::string_view cell) {
    std::string name;
    for (const char c : cell) {
        if (!isAsciiSpace(c)) {
            name.push_back(
                c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return name;
}

// "unknown equipment type 'tank'".
std::string sayWith(Language language, std::string_view nl, std::string_view en,
                    std::string_view detail = {}) {
    std::string text(say(language, nl, en));
    if (!detail.empty()) {
        text.append(" '").append(detail).append("'");
    }
    return text;
}

std::string recordProblem(const CsvReader& reader, Language language) {
    if (reader.problem() == CsvReader::Problem::QuoteNotClosed) {
        return std::string(say(
            language, "veld tussen aanhalingstekens niet gesloten voor het einde van het bestand",
            "quoted field not closed before the end of the file"));
    }
    std::string text(say(language, "rij langer dan ", "row longer than "));
    const std::size_t limit = reader.maxRecordBytes();
    text.append(limit % (1 << 20) == 0 ? std::to_string(limit >> 20) + " MiB"
                                       : std::to_string(limit) + " bytes");
    return text;
}

// "7 fields, the header has 6": a row is never shifted into other columns.
std::string fieldCountProblem(const CsvReader& reader, Language language, std::size_t count,
                              std::size_t headerCount) {
    std::string text = std::to_string(count) + " ";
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

} // namespace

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
        return ItemError{
            ItemErrorKind::InvalidRow, recordProblem(reader_, language_), {}, reader_.line()}
            .text(language_);
    }
    if (status != CsvReader::Status::Record) {
        return std::string(
            reader_.readFailed()
                ? say(language_, "de invoer kon niet worden gelezen", "the input could not be read")
                : say(language_, "de invoer heeft geen kopregel", "the input has no header row"));
    }
    headerCount_ = count;
    columns_ = {};
    ignored_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = headerName(fields_[i]);
        bool known = false;
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            if (name != columnName(static_cast<Column>(c))) {
                continue;
            }
            if (columns_[c]) {
                return sayWith(
                    language_, "de kopregel noemt tweemaal de kolom",
                    "the header row names a column twice:", columnName(static_cast<Column>(c)));
            }
            columns_[c] = i;
            known = true;
        }
        if (!known) {
            ignored_.push_back({std::string(withoutFormulaGuard(fields_[i])), i});
        }
    }
    // The group may be left to the fluid's data.
    const bool fluidData = columns_[Hazards] || columns_[Ts] || columns_[Flashpoint];
    for (const Column required : kRequired) {
        if (!columns_[required] && !(required == Group && fluidData)) {
            return sayWith(language_, "de kopregel heeft geen kolom",
                           "the header row has no column", columnName(required));
        }
    }
    return {};
}

std::vector<std::string> ListReader::ignoredColumnNames() const {
    std::vector<std::string> names;
    names.reserve(ignored_.size());
    for (const IgnoredColumn& column : ignored_) {
        names.push_back(column.name);
    }
    return names;
}

std::string fieldCountNote(std::size_t count, Language language) {
    std::string text = std::to_string(count);
    if (language == Language::Dutch) {
        text.append(count == 1 ? " veld" : " velden")
            .append(", niet zoveel als de kolommen van de kopregel");
    } else {
        text.append(count == 1 ? " field" : " fields")
            .append(", not as many as the header's columns");
    }
    return text;
}

std::string ignoredColumnNote(std::string_view name, std::size_t position, Language language) {
    if (isBlank(name)) {
        return std::string(say(language, "kolom ", "ignored column ")) + std::to_string(position) +
               std::string(say(language, " zonder naam genegeerd", ", which has no name"));
    }
    std::string text(say(language, "kolom '", "ignored column '"));
    text.append(name).append("'");
    if (language == Language::Dutch) {
        text.append(" genegeerd");
    }
    return text;
}

std::vector<std::string> ListReader::ignoredColumnNotes() const {
    std::vector<std::string> notes;
    for (const IgnoredColumn& column : ignored_) {
        notes.push_back(ignoredColumnNote(column.name, column.index + 1, language_));
    }
    return notes;
}

bool ListReader::next(ListRow& row, bool keepCells) {
    std::size_t count = 0;
    const auto status = reader_.next(fields_, count);
    if (status == CsvReader::Status::End) {
        return false;
    }
    row.line = reader_.line();
    row.problem.reset();
    // A record that is not put into columns belongs to no assembly.
    row.spec.assembly.clear();
    row.spec.protects.clear();
    row.mapped = false;
    row.fieldCountWrong = false;
    row.fields.clear();
    row.extra.clear();
    const auto rowProblem = [&](std::string message) {
        row.problem = ItemError{ItemErrorKind::InvalidRow, std::move(message), {}, row.line};
    };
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
        rowProblem(recordProblem(reader_, language_));
        keepFields();
        return true;
    }
    if (count != headerCount_) {
        // Only the first column is surely where the header puts it.
        row.spec.tag = columns_[Tag] == 0U ? withoutFormulaGuard(fields_[0]) : std::string_view();
        rowProblem(fieldCountProblem(reader_, language_, count, headerCount_));
        row.fieldCountWrong = true;
        keepFields();
        return true;
    }
    std::array<std::string_view, ColumnCount> cells{};
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        if (columns_[c]) {
            cells[c] = withoutFormulaGuard(fields_[*columns_[c]]);
        }
    }
    if (keepCells) {
        for (const IgnoredColumn& column : ignored_) {
            row.extra.emplace_back(withoutFormulaGuard(fields_[column.index]));
        }
    }
    if (auto reason = readItem(cells, language_, row.spec)) {
        reason->line = row.line;
        row.problem = std::move(reason);
        if (keepCells) {
            row.mapped = true;
            for (std::size_t c = 0; c < ColumnCount; ++c) {
                row.cells[c] = cells[c];
            }
        }
    }
    return true;
}

ItemOutcome rowOutcome(const ListRow& row, const NumberFormat& format, Language language,
                       DirectiveEdition edition) {
    if (row.problem) {
        return unreadOutcome(row.spec.tag, *row.problem, format, edition);
    }
    ItemOutcome item = evaluate(row.spec, format, language, edition, Wording::ListRow);
    if (item.error) {
        item.error->line = row.line;
    }
    return item;
}

std::optional<ItemError> readItem(const std::array<std::string_view, ColumnCount>& cells,
                                  Language language, ItemSpec& spec) {
    // Every field of the item is set again below; its texts keep their room from row to row.
    // The assembly first: a row in error still names the assembly it belongs to.
    spec.tag = cells[Tag];
    spec.assembly = trimmed(cells[Assembly]);
    spec.protects = cells[Protects];
    spec.hazardsText.clear();
    spec.tsText.clear();
    spec.flashpointText.clear();
    spec.volumeText.clear();
    spec.dnText.clear();
    spec.protectedCategory.reset();
    spec.record.state = FluidState::Gas; // what fired equipment without state and group keeps
    spec.record.group = FluidGroup::Dangerous;
    spec.kviClass.reset();
    spec.kviPurpose.reset();
    const auto problem = [language](Column column, std::string_view nl, std::string_view en,
                                    std::string_view detail = {}) {
        return ItemError{ItemErrorKind::InvalidRow, sayWith(language, nl, en, detail),
                         columnName(column)};
    };
    const auto unknown = [&](Column column, std::string_view nl, std::string_view en) -> ItemError {
        return isBlank(cells[column]) ? problem(column, "geen waarde", "no value")
                                      : problem(column, nl, en, cells[column]);
    };
    const auto type = parseEquipmentType(cells[Type]);
    if (!type) {
        return unknown(Type, "onbekend type drukapparatuur", "unknown equipment type");
    }
    spec.record.type = *type;
    // Table 5 whatever state and group say; a safety accessory is classified without them.
    const bool fired = *type == EquipmentType::Fired || *type == EquipmentType::SafetyAccessory;
    spec.stateGiven = !isBlank(cells[State]);
    if (!(fired && isBlank(cells[State]))) {
        const auto state = parseFluidState(cells[State]);
        if (!state) {
            return unknown(State, "onbekende fase", "unknown fluid state");
        }
        spec.record.state = *state;
    }
    spec.hazardsText = cells[Hazards];
    spec.tsText = cells[Ts];
    spec.flashpointText = cells[Flashpoint];
    spec.groupGiven = !isBlank(cells[Group]);
    if (!((fired || spec.derivesGroup()) && isBlank(cells[Group]))) {
        const auto group = parseFluidGroup(cells[Group]);
        if (!group) {
            return unknown(Group, "onbekende stofgroep", "unknown fluid group");
        }
        spec.record.group = *group;
    }
    spec.setPressure(cells[Ps]);
    spec.record.sizeText = cells[Size];
    // An empty answer is no answer: a question the item's table does not ask is stored so.
    const auto readAnswer = [&](Column column,
                                std::optional<bool>& answer) -> std::optional<ItemError> {
        answer.reset();
        if (isBlank(cells[column])) {
            return std::nullopt;
        }
        answer = parseYesNo(cells[column]);
        if (!answer) {
            return problem(column, "geen ja/nee-waarde", "not a yes/no value", cells[column]);
        }
        return std::nullopt;
    };
    std::optional<bool> answer;
    if (auto bad = readAnswer(Unstable, answer)) {
        return bad;
    }
    spec.setUnstable(answer);
    if (auto bad = readAnswer(Ts350, answer)) {
        return bad;
    }
    spec.setTs350(answer);
    if (auto bad = readAnswer(Kvi, answer)) {
        return bad;
    }
    spec.record.kviWanted = answer.value_or(false);
    if (!isBlank(cells[KviClassColumn])) {
        const auto kviClass = parseKviClass(cells[KviClassColumn]);
        if (!kviClass) {
            return problem(KviClassColumn, "KVI-klasse moet a of b zijn",
                           "KVI class must be a or b", cells[KviClassColumn]);
        }
        spec.kviClass = kviClass;
        spec.record.kviWanted = true;
    }
    spec.volumeText = cells[Volume];
    spec.dnText = cells[Dn];
    if (!isBlank(cells[ProtectedCategory])) {
        spec.protectedCategory = parseProtectedCategory(cells[ProtectedCategory]);
        if (!spec.protectedCategory) {
            return problem(ProtectedCategory, "beveiligde categorie moet I, II, III of IV zijn",
                           "protected category must be I, II, III or IV", cells[ProtectedCategory]);
        }
        if (*type != EquipmentType::SafetyAccessory) {
            return problem(ProtectedCategory,
                           "alleen een veiligheidsappendage heeft een beveiligde "
                           "categorie",
                           "only a safety accessory has a protected category");
        }
    }
    if (!isBlank(cells[Protects]) && *type != EquipmentType::SafetyAccessory) {
        return problem(Protects, "alleen een veiligheidsappendage beveiligt items",
                       "only a safety accessory protects items");
    }
    if (!isBlank(cells[KviPurpose])) {
        const auto purpose = parsePurpose(cells[KviPurpose]);
        if (!purpose) {
            return problem(KviPurpose, "opslagdoel moet 1 tot 4 zijn",
                           "storage purpose must be 1 to 4", cells[KviPurpose]);
        }
        spec.kviPurpose = purpose;
    }
    return std::nullopt;
}

char delimiterFor(const NumberFormat& format) {
    return format.decimal == "," ? ';' : ',';
}

std::span<const Column> listColumns(bool fluid, bool accessories) {
    static const auto kLists = [] {
        std::array<std::vector<Column>, 4> lists;
        for (std::size_t set = 0; set < lists.size(); ++set) {
            for (std::size_t c = 0; c < ColumnCount; ++c) {
                const bool fluidColumn = c >= kFluidColumnsStart && c < kAccessoryColumnsStart;
                const bool accessoryColumn = c >= kAccessoryColumnsStart;
                if ((fluidColumn && (set & 1U) == 0) || (accessoryColumn && (set & 2U) == 0)) {
                    continue;
                }
                lists.at(set).push_back(static_cast<Column>(c));
            }
        }
        return lists;
    }();
    return kLists.at((fluid ? 1U : 0U) | (accessories ? 2U : 0U));
}

void appendListHeader(std::string& out, char delimiter, const std::vector<std::string>& extra,
                      std::span<const Column> columns) {
    for (const Column c : columns) {
        appendField(out, columnName(c), delimiter, c == columns.front());
    }
    for (const std::string& name : extra) {
        appendField(out, name, delimiter, false);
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

bool rewriteNumbers(ItemSpec& spec, const NumberFormat& from, const NumberFormat& to) {
    // TS, the flashpoint, V and DN may be left empty; so may the size of an accessory, and PS of
    // a safety accessory.
    const auto optional = [&](const std::string& text) {
        return isBlank(text) ? std::optional<std::string>("") : rewriteNumber(text, from, to);
    };
    const bool accessory = isAccessory(spec.record.type);
    const auto ps = spec.record.type == EquipmentType::SafetyAccessory
                        ? optional(spec.record.designPressureText)
                        : rewriteNumber(spec.record.designPressureText, from, to);
    const auto size =
        accessory ? optional(spec.record.sizeText) : rewriteNumber(spec.record.sizeText, from, to);
    const auto ts = optional(spec.tsText);
    const auto flashpoint = optional(spec.flashpointText);
    const auto volume = optional(spec.volumeText);
    const auto dn = optional(spec.dnText);
    if (!ps || !size || !ts || !flashpoint || !volume || !dn) {
        return false;
    }
    spec.volumeText = *volume;
    spec.dnText = *dn;
    spec.setPressure(*ps);
    spec.record.sizeText = *size;
    spec.tsText = *ts;
    spec.flashpointText = *flashpoint;
    return true;
}

std::array<std::string, ColumnCount> listCells(const ItemSpec& spec) {
    const EquipmentRecord& r = spec.record;
    const auto word = [](auto value, auto choices) {
        return std::string(choiceFor(value, choices).word);
    };
    std::array<std::string, ColumnCount> cells;
    cells[Tag] = spec.tag;
    cells[Type] = word(r.type, typeChoices());
    // A safety accessory's state and group, when not given, stay empty (fired equipment's have
    // always been written).
    const bool safety = r.type == EquipmentType::SafetyAccessory;
    cells[State] = spec.stateGiven || !safety ? word(r.state, stateChoices()) : "";
    // A group left to the fluid's data stays empty.
    cells[Group] =
        spec.groupGiven || (!spec.derivesGroup() && !safety) ? word(r.group, groupChoices()) : "";
    cells[Ps] = r.selectedPressureText();
    cells[Size] = r.sizeText;
    cells[Unstable] = spec.unstableAnswered ? word(r.unstableGas, yesNoChoices()) : "";
    cells[Ts350] = spec.ts350Answered ? word(r.designTempAbove350, yesNoChoices()) : "";
    cells[Kvi] = word(r.kviWanted, yesNoChoices());
    cells[KviClassColumn] = spec.kviClass ? word(*spec.kviClass, kviClassChoices()) : "";
    cells[KviPurpose] = spec.kviPurpose ? std::to_string(*spec.kviPurpose) : std::string();
    cells[Hazards] = spec.hazardsText;
    cells[Ts] = spec.tsText;
    cells[Flashpoint] = spec.flashpointText;
    cells[Volume] = spec.volumeText;
    cells[Dn] = spec.dnText;
    cells[ProtectedCategory] =
        spec.protectedCategory ? word(*spec.protectedCategory, protectedCategoryChoices()) : "";
    cells[Assembly] = spec.assembly;
    cells[Protects] = spec.protects;
    return cells;
}

void appendListRecord(std::string& out, const ItemSpec& spec, const NumberFormat& itemFormat,
                      const NumberFormat& fileFormat, std::span<const std::string> extra,
                      std::span<const Column> columns) {
    appendListCells(out, listCells(spec), itemFormat, fileFormat, extra, columns);
}

void appendListCells(std::string& out, const std::array<std::string, ColumnCount>& cells,
                     const NumberFormat& cellFormat, const NumberFormat& fileFormat,
                     std::span<const std::string> extra, std::span<const Column> columns) {
    const char delimiter = delimiterFor(fileFormat);
    for (const Column c : columns) {
        // An empty number (TS, V, the size of an accessory) stays empty.
        if (!isNumberColumn(c) || cells[c].empty()) {
            appendField(out, cells[c], delimiter, c == columns.front());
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
    for (const std::string& value : extra) {
        appendField(out, value, delimiter, false);
    }
}

void appendListFields(std::string& out, const std::vector<std::string>& fields, char delimiter) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        appendField(out, fields[i], delimiter, i == 0);
    }
}

} // namespace keturo::listfile
