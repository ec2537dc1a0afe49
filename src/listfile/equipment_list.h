#pragma once
// The equipment list as a document, Qt-free: its rows (items, and rows of a file that are no item,
// kept as they came), an edit that reads and determines its row again, what each row shows in
// each column, sorting and filtering keys, and the list as a file and as keturo-cli batch
// classifies that file. The desktop program's list window shows it through a thin item model;
// keturo-cli batch reads the same files with the same reader and evaluation.
//
// Rows are held compactly (the item as the list file reads it, and a few bytes of its result for
// sorting and filtering); the texts of a result are made from the one determination when a row
// is shown, so a view asks no more of the engine than it shows.

#include "engine/directive_edition.h"
#include "engine/number_text.h"
#include "engine/texts.h"
#include "items/evaluation.h"
#include "list_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keturo::listfile {

// The columns of the list: the inputs of the list file, in its order, then the results.
enum ListColumn : int {
    TableColumn = static_cast<int>(items::ColumnCount),
    CategoryColumn,
    ModulesColumn,
    RuleColumn,
    KviTableColumn,
    KviVerdictColumn,
    ErrorColumn,
    GroupReasonColumn, // the group derived from the fluid's data, and why
    ListColumnCount
};
inline constexpr int kInputColumns = static_cast<int>(items::ColumnCount);

// A column's caption in the list.
BiText columnCaption(int column);

// A choice an input column offers: its word in the list file and its caption in the list.
struct ColumnChoice {
    std::string_view word;
    BiText caption;
};
// The choices of an option column, in their order (empty first where the field may be left
// empty); none for a column of free text or numbers.
std::span<const ColumnChoice> columnChoices(int column);

// A row of a list file that is kept as written: a row that is no item (a word the list does not
// know, the wrong number of fields) or an item whose number does not read or reads two ways in
// the file's format. Its fields as they were read and why, so that it is shown and saved as it
// came; editing a cell of a row with its fields by column reads the row again.
struct UnreadRow {
    // Without its line: the row's place is in the list. Unused while `wordsRead`.
    items::ItemError problem{items::ItemErrorKind::InvalidRow, {}};
    bool mapped = false;
    std::array<std::string, items::ColumnCount> cells;
    std::vector<std::string> fields;
    NumberFormat format; // of its number cells
    // The row's words read: the entry's spec is the item, its numbers in `format`, and the row is
    // determined as far as its numbers allow (its table, "?" and the number's error).
    bool wordsRead = false;
};

// What sorting and filtering need of a row's result.
struct RowSummary {
    std::int8_t table = 0; // 0: none
    CategoryCode category = CategoryCode::Undetermined;
    bool exception = false;
    bool error = false;
    std::int16_t rule = 0;
    std::int8_t kvi = -1; // the KviVerdict, -1 no KVI asked for, -2 the pre-check failed
};

struct ListEntry {
    items::ItemSpec spec; // numbers in the list's number format (an unread row's in its own)
    std::unique_ptr<UnreadRow> unread;
    // The values of the file's columns that the list does not know, kept through a save.
    std::vector<std::string> extra;
    RowSummary summary;
};

// Which rows a view of the list shows.
enum class ListFilter { All, Errors, CategoryIIIandIV, CategoryIV, KviCompulsory };

class EquipmentList {
public:
    // `format`: how the numbers of the list are typed and read (the user's separators, as on the
    // main screen; a number that reads two ways is an error, as in a list file).
    EquipmentList(Language language, NumberFormat format, DirectiveEdition edition);

    [[nodiscard]] Language language() const { return language_; }
    [[nodiscard]] const NumberFormat& numberFormat() const { return format_; }
    [[nodiscard]] DirectiveEdition edition() const { return edition_; }
    void setEdition(DirectiveEdition edition);

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] const ListEntry& entry(std::size_t row) const { return entries_.at(row); }
    // The item of a row and everything the engine says of it (the last row asked is kept).
    [[nodiscard]] items::ItemOutcome outcome(std::size_t row) const;
    // The row's error ("" when it has none).
    [[nodiscard]] std::string errorText(std::size_t row) const;

    // What a row shows in a column: an input as the list file writes it (a choice's word), a
    // result in the list's language. Nothing where the row has nothing to show.
    [[nodiscard]] std::optional<std::string> cell(std::size_t row, int column) const;
    // A row with the wrong number of fields cannot be put into columns: it takes no edit.
    [[nodiscard]] bool editable(std::size_t row) const;
    // A new text for an input cell: a choice's word, a free text, a number typed in the list's
    // format. The row is read and determined again; an answer its (new) table does not ask is not
    // kept. False, and nothing changed, for a word the column does not offer.
    bool edit(std::size_t row, int column, std::string_view text);

    // Adds an item at the end (its numbers in the list's format); returns its row.
    std::size_t add(const items::ItemSpec& spec);
    // A copy of `row` right after it; returns the new row.
    std::size_t duplicate(std::size_t row);
    void remove(std::size_t row, std::size_t count);

    // Reads a list file's rows into entries, each determined: numbers that read in the file's
    // format are taken into the list's, a row that is no item kept as it came.
    [[nodiscard]] std::vector<ListEntry> entriesFrom(ListReader& reader,
                                                     const NumberFormat& fileFormat) const;
    // Replaces the whole list (a file was opened); `extraColumns` names the file's columns that
    // the list keeps without knowing them.
    void replace(std::vector<ListEntry> entries, std::vector<std::string> extraColumns = {});

    // The list as a list file in `fileFormat` (header and every row). The optional columns
    // (hazards, ts, flashpoint; volume, dn, protected_category, assembly, protects) are written, a
    // group at a time, when a row has a value in one of them.
    [[nodiscard]] std::string fileText(const NumberFormat& fileFormat) const;
    // The list as keturo-cli batch classifies its file in `fileFormat`: the classified CSV, each
    // row's error with its line in that file.
    [[nodiscard]] std::string classifiedCsv(const NumberFormat& fileFormat) const;

    // Whether row `left` comes before row `right` by `column` (the rows' own values, not texts).
    [[nodiscard]] bool lessThan(std::size_t left, std::size_t right, int column) const;
    [[nodiscard]] bool accepts(std::size_t row, ListFilter filter) const;

    // The longest texts a column commonly shows (its choices, the categories with their
    // exception, the module lists, the verdicts), for the width it needs; empty for a column of
    // free text or numbers.
    [[nodiscard]] std::vector<std::string> commonTexts(int column) const;

private:
    [[nodiscard]] items::ItemOutcome evaluate(const ListEntry& entry) const;
    void determine(ListEntry& entry) const;
    bool editUnread(ListEntry& entry, int column, std::string_view text);
    // A number typed into the list, as the list writes it when it reads ("1.000,0" is "1000").
    [[nodiscard]] std::string typedNumber(std::string_view text) const;
    // How many of the list file's own columns a save writes.
    [[nodiscard]] std::span<const items::Column> fileColumns() const;
    void forget() const; // the kept outcome

    Language language_;
    NumberFormat format_;
    DirectiveEdition edition_;
    std::vector<ListEntry> entries_;
    std::vector<std::string> extraColumns_;
    mutable std::size_t keptRow_ = SIZE_MAX;
    mutable std::unique_ptr<items::ItemOutcome> kept_;
};

} // namespace keturo::listfile
