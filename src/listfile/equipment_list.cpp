#include "equipment_list.h"

#include "classified_csv.h"
#include "items/words.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace keturo::listfile {

using namespace items;

namespace {

constexpr std::array<BiText, ListColumnCount> kCaptions{{
    {"Kenmerk", "Tag"},
    {"Type", "Type"},
    {"Fase", "State"},
    {"Groep", "Group"},
    {"PS [bar]", "PS [bar]"},
    {"V [L] / DN", "V [L] / DN"},
    {"Onstabiel gas", "Unstable gas"},
    {"TS > 350 °C", "TS > 350 °C"},
    {"KVI", "KVI"},
    {"KVI-klasse", "KVI class"},
    {"Opslagdoel", "Storage purpose"},
    {"Gevarenaanduidingen", "Hazard statements"},
    {"TS [°C]", "TS [°C]"},
    {"Vlampunt [°C]", "Flashpoint [°C]"},
    {"V [L]", "V [L]"},
    {"DN", "DN"},
    {"Beveiligde categorie", "Protected category"},
    {"Samenstel", "Assembly"},
    {"Beveiligt", "Protects"},
    {"Tabel", "Table"},
    {"Categorie", "Category"},
    {"Modules", "Modules"},
    {"Beslissende regel", "Deciding rule"},
    {"KVI-tabel", "KVI table"},
    {"Oordeel KVI", "KVI verdict"},
    {"Fout", "Error"},
    {"Afgeleide groep", "Derived group"},
}};

// The choices of an option column, made once from the items' words: an empty choice first where
// a field may be left empty (a question the item's table does not ask stays unanswered).
template <typename T>
std::vector<ColumnChoice> choicesFrom(std::span<const Choice<T>> choices, bool empty) {
    std::vector<ColumnChoice> made;
    if (empty) {
        made.push_back({"", both("")});
    }
    for (const Choice<T>& choice : choices) {
        made.push_back({choice.word, choice.list});
    }
    return made;
}

int choiceIndex(int column, std::string_view word) {
    const std::span<const ColumnChoice> choices = columnChoices(column);
    const auto found = std::find_if(choices.begin(), choices.end(),
                                    [word](const ColumnChoice& c) { return c.word == word; });
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

RowSummary summaryOf(const ItemOutcome& item) {
    RowSummary summary;
    const Determination& d = item.determination;
    summary.table = static_cast<std::int8_t>(d.table.value_or(0));
    summary.error = !item.ok();
    if (item.classified()) {
        summary.category = d.classification.category;
        summary.exception = d.classification.exception;
        summary.rule = static_cast<std::int16_t>(d.classification.rule);
        if (item.kvi) {
            summary.kvi = item.kvi->applicable ? static_cast<std::int8_t>(item.kvi->result.verdict)
                                               : std::int8_t{-2};
        }
    }
    return summary;
}

// A number text's value for sorting; not a number sorts after every number.
double sortValue(std::string_view text, const NumberFormat& format) {
    if (checkGrouping(text, format) != Grouping::Plain) {
        return std::nan("");
    }
    return parseLocaleNumber(text, format).value_or(std::nan(""));
}

// The fields of `cells` as the reader takes them.
std::array<std::string_view, ColumnCount> views(const std::array<std::string, ColumnCount>& cells) {
    std::array<std::string_view, ColumnCount> out;
    std::copy(cells.begin(), cells.end(), out.begin());
    return out;
}

} // namespace

BiText columnCaption(int column) {
    return column >= 0 && column < ListColumnCount ? kCaptions.at(static_cast<std::size_t>(column))
                                                   : both("");
}

std::span<const ColumnChoice> columnChoices(int column) {
    static const std::vector<ColumnChoice> type = choicesFrom(typeChoices(), false);
    static const std::vector<ColumnChoice> state = choicesFrom(stateChoices(), false);
    static const std::vector<ColumnChoice> group = choicesFrom(groupChoices(), false);
    static const std::vector<ColumnChoice> yesNo = choicesFrom(yesNoChoices(), false);
    static const std::vector<ColumnChoice> answer = choicesFrom(yesNoChoices(), true);
    static const std::vector<ColumnChoice> kviClass = choicesFrom(kviClassChoices(), true);
    static const std::vector<ColumnChoice> purpose = choicesFrom(purposeChoices(), true);
    static const std::vector<ColumnChoice> protectedCategory =
        choicesFrom(protectedCategoryChoices(), true);
    switch (column) {
    case Type:
        return type;
    case State:
        return state;
    case Group:
        return group;
    case Unstable:
    case Ts350:
        return answer;
    case Kvi:
        return yesNo;
    case KviClassColumn:
        return kviClass;
    case KviPurpose:
        return purpose;
    case ProtectedCategory:
        return protectedCategory;
    default:
        return {};
    }
}

EquipmentList::EquipmentList(Language language, NumberFormat format, DirectiveEdition edition)
    : language_(language), format_(std::move(format)), edition_(edition) {}

void EquipmentList::setEdition(DirectiveEdition edition) {
    edition_ = edition;
    forget();
}

void EquipmentList::forget() const {
    kept_.reset();
    keptRow_ = SIZE_MAX;
}

ItemOutcome EquipmentList::evaluate(const ListEntry& e) const {
    if (e.unread && !e.unread->wordsRead) {
        return items::unreadOutcome(e.spec.tag, e.unread->problem, e.unread->format, edition_);
    }
    // An item with a number kept as the file wrote it is determined as far as that number allows,
    // in the file's format; its error speaks the screen's numbers.
    return items::evaluate(e.spec, e.unread ? e.unread->format : format_, language_, edition_,
                           Wording::Screen, &format_);
}

void EquipmentList::determine(ListEntry& e) const {
    e.summary = summaryOf(evaluate(e));
}

ItemOutcome EquipmentList::outcome(std::size_t row) const {
    if (row != keptRow_ || !kept_) {
        kept_ = std::make_unique<ItemOutcome>(evaluate(entry(row)));
        keptRow_ = row;
    }
    return *kept_;
}

std::string EquipmentList::errorText(std::size_t row) const {
    const ItemOutcome item = outcome(row);
    return item.error ? item.error->text(language_) : std::string();
}

bool EquipmentList::editable(std::size_t row) const {
    const ListEntry& e = entry(row);
    return !e.unread || e.unread->mapped;
}

std::optional<std::string> EquipmentList::cell(std::size_t row, int column) const {
    const ListEntry& e = entry(row);
    if (column < kInputColumns) {
        const auto c = static_cast<std::size_t>(column);
        if (!e.unread) {
            return listCells(e.spec)[c];
        }
        if (e.unread->mapped) {
            return e.unread->cells[c];
        }
        return column == Tag ? std::optional<std::string>(e.spec.tag) : std::nullopt;
    }
    const ItemOutcome item = outcome(row);
    if (e.unread && !e.unread->wordsRead) {
        return column == ErrorColumn ? item.error->text(language_) : std::optional<std::string>();
    }
    const Presentation p = presentationOf(item, language_, edition_);
    const bool kvi = p.classified && item.kvi;
    switch (column) {
    case TableColumn:
        return p.table ? std::optional<std::string>(std::to_string(*p.table)) : std::nullopt;
    case CategoryColumn:
        return p.categoryWithException();
    case ModulesColumn:
        return std::string(p.modulesText());
    case RuleColumn:
        return p.decided ? std::optional<std::string>(ruleText(item, p)) : std::nullopt;
    case KviTableColumn:
        if (!kvi) {
            return std::nullopt;
        }
        return item.kvi->applicable ? item.kvi->result.table
                                    : std::string(say(language_, "n.v.t.", "n/a"));
    case KviVerdictColumn:
        if (!kvi) {
            return std::nullopt;
        }
        return std::string(item.kvi->applicable
                               ? item.kvi->result.verdictText(language_)
                               : say(language_, "niet van toepassing", "not applicable"));
    case ErrorColumn:
        return item.error ? std::optional<std::string>(item.error->text(language_)) : std::nullopt;
    case GroupReasonColumn:
        return item.groupReason.empty() ? std::nullopt
                                        : std::optional<std::string>(item.groupReason);
    default:
        return std::nullopt;
    }
}

bool EquipmentList::edit(std::size_t row, int column, std::string_view text) {
    if (column < 0 || column >= kInputColumns || !editable(row)) {
        return false;
    }
    if (!columnChoices(column).empty() && choiceIndex(column, text) < 0) {
        return false;
    }
    ListEntry& e = entries_.at(row);
    if (e.unread) {
        if (!editUnread(e, column, text)) {
            return false;
        }
    } else {
        std::array<std::string, ColumnCount> cells = listCells(e.spec);
        const bool number = isNumberColumn(static_cast<Column>(column));
        cells[static_cast<std::size_t>(column)] = number ? typedNumber(text) : std::string(text);
        ItemSpec spec;
        if (auto reason = readItem(views(cells), language_, spec)) {
            // The words come from the choices, but a group may be left to the fluid's data:
            // without that data the row is kept as typed, with its problem, until it reads.
            auto unread = std::make_unique<UnreadRow>();
            unread->problem = std::move(*reason);
            unread->mapped = true;
            unread->cells = std::move(cells);
            unread->format = format_;
            e.unread = std::move(unread);
            e.spec.tag = e.unread->cells[Tag];
            determine(e);
            forget();
            return true;
        }
        // An edit may change the table: an answer it does not ask is not kept.
        keepAskedAnswersOnly(spec);
        e.spec = std::move(spec);
    }
    determine(e);
    forget();
    return true;
}

std::string EquipmentList::typedNumber(std::string_view text) const {
    // Kept as the list will write it, so that the row shows the same after a save and an open.
    return rewriteNumber(text, format_, format_).value_or(std::string(text));
}

// The cell takes the text (a number typed in the list's format goes into the row's own), and the
// row is read again: when it now reads, with numbers in the list's format, it is an item.
bool EquipmentList::editUnread(ListEntry& e, int column, std::string_view value) {
    UnreadRow& unread = *e.unread;
    const auto c = static_cast<std::size_t>(column);
    unread.cells[c] = isNumberColumn(static_cast<Column>(column))
                          ? numberTextIn(value, format_, unread.format)
                          : std::string(value);
    ItemSpec spec;
    if (auto reason = readItem(views(unread.cells), language_, spec)) {
        unread.problem = std::move(*reason);
        unread.wordsRead = false;
        e.spec.tag = unread.cells[Tag];
        return true;
    }
    keepAskedAnswersOnly(spec);
    if (!rewriteNumbers(spec, unread.format, format_)) {
        unread.wordsRead = true;
        unread.cells = listCells(spec);
        e.spec = std::move(spec);
        return true;
    }
    e.spec = std::move(spec);
    e.unread.reset();
    return true;
}

std::size_t EquipmentList::add(const ItemSpec& spec) {
    ListEntry e;
    e.spec = spec;
    // The answers of an earlier item or table never travel with a new one, and its numbers are
    // kept as the list writes them.
    keepAskedAnswersOnly(e.spec);
    e.spec.setPressure(typedNumber(e.spec.record.designPressureText));
    e.spec.record.sizeText = typedNumber(e.spec.record.sizeText);
    e.spec.tsText = typedNumber(e.spec.tsText);
    e.spec.flashpointText = typedNumber(e.spec.flashpointText);
    e.spec.volumeText = typedNumber(e.spec.volumeText);
    e.spec.dnText = typedNumber(e.spec.dnText);
    determine(e);
    entries_.push_back(std::move(e));
    return entries_.size() - 1;
}

std::size_t EquipmentList::duplicate(std::size_t row) {
    const ListEntry& original = entry(row);
    ListEntry copy;
    copy.spec = original.spec;
    copy.extra = original.extra;
    if (original.unread) {
        copy.unread = std::make_unique<UnreadRow>(*original.unread);
    }
    copy.summary = original.summary;
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(row) + 1, std::move(copy));
    forget();
    return row + 1;
}

void EquipmentList::remove(std::size_t row, std::size_t count) {
    const auto first = entries_.begin() + static_cast<std::ptrdiff_t>(row);
    entries_.erase(first, first + static_cast<std::ptrdiff_t>(count));
    forget();
}

void EquipmentList::replace(std::vector<ListEntry> entries, std::vector<std::string> extraColumns) {
    entries_ = std::move(entries);
    extraColumns_ = std::move(extraColumns);
    forget();
}

std::vector<ListEntry> EquipmentList::entriesFrom(ListReader& reader,
                                                  const NumberFormat& fileFormat) const {
    std::vector<ListEntry> entries;
    ListRow row;
    while (reader.next(row, true)) {
        ListEntry e;
        e.extra = std::move(row.extra);
        if (row.problem) {
            e.spec.tag = row.spec.tag;
            auto unread = std::make_unique<UnreadRow>();
            unread->problem = std::move(*row.problem);
            unread->problem.line = 0; // the row's place is its place in the list
            if (row.fieldCountWrong) {
                // Said of the row alone: a save may give the header other columns.
                unread->problem.message = fieldCountNote(row.fields.size(), language_);
            }
            unread->mapped = row.mapped;
            unread->cells = row.cells;
            unread->fields = std::move(row.fields);
            unread->format = fileFormat;
            e.unread = std::move(unread);
        } else {
            e.spec = row.spec;
            if (!rewriteNumbers(e.spec, fileFormat, format_)) {
                // A number that does not read, or reads two ways, in the file: kept as written;
                // its error comes from its numbers each time it is shown (wordsRead).
                auto unread = std::make_unique<UnreadRow>();
                unread->mapped = true;
                unread->cells = listCells(row.spec);
                unread->format = fileFormat;
                unread->wordsRead = true;
                e.unread = std::move(unread);
            }
        }
        determine(e);
        entries.push_back(std::move(e));
    }
    return entries;
}

std::string EquipmentList::fileText(const NumberFormat& fileFormat) const {
    const char delimiter = delimiterFor(fileFormat);
    std::string out;
    out.reserve(entries_.size() * 64 + 128);
    const std::span<const Column> columns = fileColumns();
    appendListHeader(out, delimiter, extraColumns_, columns);
    out.push_back('\n');
    std::vector<std::string> padded;
    for (const ListEntry& e : entries_) {
        // Every row has a field for each kept column, empty where the row has none.
        std::span<const std::string> extra = e.extra;
        if (e.extra.size() != extraColumns_.size()) {
            padded = e.extra;
            padded.resize(extraColumns_.size());
            extra = padded;
        }
        if (!e.unread) {
            appendListRecord(out, e.spec, format_, fileFormat, extra, columns);
        } else if (e.unread->mapped) {
            appendListCells(out, e.unread->cells, e.unread->format, fileFormat, extra, columns);
        } else {
            appendListFields(out, e.unread->fields, delimiter);
        }
        out.push_back('\n');
    }
    return out;
}

std::span<const Column> EquipmentList::fileColumns() const {
    // A group of optional columns is written when a row has a value in one of them.
    const auto uses = [this](std::size_t first, std::size_t last) {
        return std::any_of(entries_.begin(), entries_.end(), [&](const ListEntry& e) {
            if (e.unread && !e.unread->mapped) {
                return false;
            }
            const std::array<std::string, ColumnCount> cells =
                e.unread ? e.unread->cells : listCells(e.spec);
            return std::any_of(cells.begin() + static_cast<std::ptrdiff_t>(first),
                               cells.begin() + static_cast<std::ptrdiff_t>(last),
                               [](const std::string& cell) { return !isBlank(cell); });
        });
    };
    return listColumns(uses(kFluidColumnsStart, kAccessoryColumnsStart),
                       uses(kAccessoryColumnsStart, ColumnCount));
}

std::string EquipmentList::classifiedCsv(const NumberFormat& fileFormat) const {
    std::string text = fileText(fileFormat);
    std::string out(csvHeader());
    out.push_back('\n');
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(::fmemopen(text.data(), text.size(), "r"),
                                                         &std::fclose);
    if (!file) {
        return out;
    }
    ListReader reader(file.get(), language_);
    if (!reader.start().empty()) {
        return out;
    }
    const NumberFormat format = numberFormatForDelimiter(reader.delimiter());
    ListRow row;
    while (reader.next(row)) {
        appendItemCsvRow(out, rowOutcome(row, format, language_, edition_), language_);
        out.push_back('\n');
    }
    return out;
}

bool EquipmentList::lessThan(std::size_t left, std::size_t right, int column) const {
    const ListEntry& a = entry(left);
    const ListEntry& b = entry(right);
    const auto byNumber = [&](auto key) {
        const double x = key(a);
        const double y = key(b);
        if (std::isnan(x) || std::isnan(y)) {
            return !std::isnan(x) && std::isnan(y);
        }
        return x < y;
    };
    const auto c = static_cast<std::size_t>(column);
    const auto cellOf = [&](const ListEntry& e) {
        return e.unread ? (e.unread->mapped ? e.unread->cells[c] : std::string())
                        : listCells(e.spec)[c];
    };
    switch (column) {
    case Tag:
        return a.spec.tag < b.spec.tag;
    case Hazards:
    case Assembly:
    case Protects:
        return cellOf(a) < cellOf(b);
    case Ps:
    case Size:
    case Ts:
    case Flashpoint:
    case Volume:
    case Dn:
        return byNumber([&](const ListEntry& e) {
            return e.unread ? std::nan("") : sortValue(cellOf(e), format_);
        });
    case GroupReasonColumn:
        return outcome(left).groupReason < outcome(right).groupReason;
    case TableColumn:
        return a.summary.table < b.summary.table;
    case CategoryColumn:
    case ModulesColumn:
        return a.summary.category < b.summary.category;
    case RuleColumn:
        return a.summary.rule < b.summary.rule;
    case KviTableColumn:
    case KviVerdictColumn:
        return a.summary.kvi < b.summary.kvi;
    case ErrorColumn:
        return a.summary.error < b.summary.error;
    default:
        break;
    }
    // The option columns: by the order of their choices.
    return choiceIndex(column, cellOf(a)) < choiceIndex(column, cellOf(b));
}

bool EquipmentList::accepts(std::size_t row, ListFilter filter) const {
    const RowSummary& s = entry(row).summary;
    switch (filter) {
    case ListFilter::All:
        return true;
    case ListFilter::Errors:
        return s.error;
    case ListFilter::CategoryIIIandIV:
        return !s.error &&
               (s.category == CategoryCode::CatIII || s.category == CategoryCode::CatIV);
    case ListFilter::CategoryIV:
        return !s.error && s.category == CategoryCode::CatIV;
    case ListFilter::KviCompulsory:
        return s.kvi == static_cast<std::int8_t>(KviVerdict::Compulsory) ||
               s.kvi == static_cast<std::int8_t>(KviVerdict::CompulsoryException);
    }
    return true;
}

std::vector<std::string> EquipmentList::commonTexts(int column) const {
    std::vector<std::string> texts;
    for (const ColumnChoice& choice : columnChoices(column)) {
        texts.emplace_back(choice.caption.in(language_));
    }
    constexpr std::array kCategories{CategoryCode::NotApplicable, CategoryCode::Article3,
                                     CategoryCode::CatI,          CategoryCode::CatII,
                                     CategoryCode::CatIII,        CategoryCode::CatIV,
                                     CategoryCode::GuidelineNote};
    constexpr std::array kVerdicts{KviVerdict::Compulsory, KviVerdict::NotCompulsory,
                                   KviVerdict::CompulsoryException,
                                   KviVerdict::NotCompulsoryException};
    switch (column) {
    case TableColumn:
        texts.emplace_back("9");
        break;
    case CategoryColumn:
        for (const CategoryCode code : kCategories) {
            texts.push_back(std::string(categoryText(code, edition_).text.in(language_)) +
                            std::string(exceptionSuffix(language_)));
        }
        break;
    case ModulesColumn:
        for (const CategoryCode code : kCategories) {
            texts.emplace_back(modulesFor(code, edition_).text.in(language_));
        }
        break;
    case KviTableColumn:
        texts.emplace_back("1a");
        texts.emplace_back(say(language_, "n.v.t.", "n/a"));
        break;
    case KviVerdictColumn:
        texts.emplace_back(say(language_, "niet van toepassing", "not applicable"));
        for (const KviVerdict verdict : kVerdicts) {
            texts.emplace_back(verdictText(verdict, "1a", language_));
        }
        break;
    default:
        break;
    }
    return texts;
}

} // namespace keturo::listfile
