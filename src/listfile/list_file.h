#pragma once
// The equipment list as a file: CSV with a header row naming the columns tag, type, state, group,
// ps, size, unstable, ts350, kvi, kvi_class and kvi_purpose, and optionally hazards, ts and
// flashpoint (the group may then be left empty, or the column left out), in any order. One reader
// and one writer for keturo-cli batch and for the desktop program's equipment list, so that a list
// goes from one to the other and through a spreadsheet unchanged.

#include "csv_reader.h"
#include "items/evaluation.h"

#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keturo::listfile {

// `field` without the leading "'" that writers::appendCsvField puts before a text a spreadsheet
// would take for a formula; any other field as it is. "'=A" gives "=A", "''-P1" gives "'-P1",
// "'abc" stays "'abc".
std::string_view withoutFormulaGuard(std::string_view field);

// The decimal separator of the numbers of a list file, decided by its delimiter: ';' is what a
// spreadsheet with decimal commas writes, so its numbers have decimal commas; ',' and tab files
// have decimal points. Numbers are then read as keturo-cli batch reads them with that --decimal:
// one that could be read two ways is its row's error, never a guess.
NumberFormat numberFormatForDelimiter(char delimiter);

// One record of a list after the header.
struct ListRow {
    std::size_t line = 0; // of the file, where the record starts
    // The item, when the record reads as one (problem empty); otherwise at least its tag, when
    // that was read.
    items::ItemSpec spec;
    // Why the record is not an item, with its line and column: "7 fields, the header has 6 ...",
    // "unknown equipment type 'tank'". Nothing when it is one.
    std::optional<items::ItemError> problem;
    // The record's fields by column as the file has them (guards removed), kept for a record
    // that is no item, so that it can be shown and written back as it came. Only when `mapped`
    // (the record has the header's number of fields); otherwise `fields` holds them in file order.
    bool mapped = false;
    std::array<std::string, items::ColumnCount> cells;
    std::vector<std::string> fields;
    // The record has another number of fields than the header (problem says so); `fields` holds
    // them all.
    bool fieldCountWrong = false;
    // With `keepCells`, for a record with the header's number of fields: the values of the columns
    // the list does not know (ListReader::ignoredColumnNames), so that they survive a save.
    std::vector<std::string> extra;
};

// "3 fields, not as many as the header's columns": the problem of a record with the wrong number
// of fields, as a list that keeps the row says it (the header it is measured against may change
// when the list is saved; the row's own count does not).
std::string fieldCountNote(std::size_t count, Language language);

// "ignored column 'remarks'" ("kolom 'remarks' genegeerd"); a column without a name is named by
// its position, counted from 1.
std::string ignoredColumnNote(std::string_view name, std::size_t position, Language language);

class ListReader {
public:
    explicit ListReader(std::FILE* input, Language language,
                        std::size_t maxRecordBytes = CsvReader::kMaxRecordBytes);

    // Detects the delimiter and reads the header row. Empty when the list can be read; otherwise
    // why not ("the header row has no column 'ps'"). Column names are read as the list writes
    // them or as the options are spelled: case, '-' and '_' alike ("KVI-Class" is kvi_class).
    std::string start();
    [[nodiscard]] char delimiter() const { return reader_.delimiter(); }
    // The header's columns that are none of the list's, as the header names them, in order; and
    // a note for each, to be told once.
    [[nodiscard]] std::vector<std::string> ignoredColumnNames() const;
    [[nodiscard]] std::vector<std::string> ignoredColumnNotes() const;

    // The next record into `row`; false at the end of the input. With `keepCells`, a record that
    // is no item keeps its fields in the row.
    bool next(ListRow& row, bool keepCells = false);

    // Reading the input failed part-way (an I/O error, not a malformed record).
    [[nodiscard]] bool readFailed() const { return reader_.readFailed(); }

private:
    CsvReader reader_;
    Language language_;
    std::array<std::optional<std::size_t>, items::ColumnCount> columns_{};
    struct IgnoredColumn {
        std::string name;
        std::size_t index;
    };
    std::vector<IgnoredColumn> ignored_;
    std::size_t headerCount_ = 0;
    std::vector<std::string> fields_;
};

// The outcome of a row of a list file as keturo-cli batch gives it: the item evaluated in `format`
// with its errors worded for a list row, or, for a record that is no item, its tag and why; an
// error names the row's line.
items::ItemOutcome rowOutcome(const ListRow& row, const NumberFormat& format, Language language,
                              DirectiveEdition edition);

// Reads the fields of one record, by column, into an item; an unusable record gives the reason,
// with its column. Fields are taken as they are (formula guards already removed).
std::optional<items::ItemError>
readItem(const std::array<std::string_view, items::ColumnCount>& cells, Language language,
         items::ItemSpec& spec);

// Writing a list: the header, then one record per item. `format` is the file's number format;
// its delimiter is ';' when the decimal separator is ',' and ',' otherwise.
char delimiterFor(const NumberFormat& format);
// The list's own columns a file is written with, in order: every one but the optional hazards,
// ts and flashpoint (`fluid`) and volume, dn, protected_category, assembly and protects
// (`accessories`) of a list that does not use them.
std::span<const items::Column> listColumns(bool fluid = true, bool accessories = true);
// `extra`: the names of columns the list keeps without knowing them, after its own `columns`.
void appendListHeader(std::string& out, char delimiter, const std::vector<std::string>& extra = {},
                      std::span<const items::Column> columns = listColumns());
// An item's fields by column: the words vessel/piping/fired, gas/liquid, 1/2, yes/no, a/b, 1 to
// 4, the number texts as they stand.
std::array<std::string, items::ColumnCount> listCells(const items::ItemSpec& spec);
// An item's record: the words vessel/piping/fired, gas/liquid, 1/2, yes/no, a/b, 1 to 4; numbers
// that read in `itemFormat` (the format the item's texts are in) written in `fileFormat` with no
// group separator and as many digits as the value needs, a number text that does not read as it
// stands; the tag guarded like every text field.
void appendListRecord(std::string& out, const items::ItemSpec& spec, const NumberFormat& itemFormat,
                      const NumberFormat& fileFormat, std::span<const std::string> extra = {},
                      std::span<const items::Column> columns = listColumns());
// A record that is no item, written back as it was read: by column (its number cells, in
// `cellFormat`, as appendListRecord writes numbers), or field by field.
void appendListCells(std::string& out, const std::array<std::string, items::ColumnCount>& cells,
                     const NumberFormat& cellFormat, const NumberFormat& fileFormat,
                     std::span<const std::string> extra = {},
                     std::span<const items::Column> columns = listColumns());
void appendListFields(std::string& out, const std::vector<std::string>& fields, char delimiter);

// The item's number texts (PS, the size, TS, the flashpoint, V and DN; the optional ones may be
// empty)
// rewritten from `from` into `to`; false, and nothing changed, when one does not read.
bool rewriteNumbers(items::ItemSpec& spec, const NumberFormat& from, const NumberFormat& to);

// A number text as the list writes it: the value of `text` read in `from` (without a locale, a
// number that reads two ways does not read), written in `to` with no group separator; nothing
// when the text does not read.
std::optional<std::string> rewriteNumber(std::string_view text, const NumberFormat& from,
                                         const NumberFormat& to);
// A number text of a list in `from` as it is written in `to`: rewritten when it reads; otherwise
// as it stands, with '.' and ',' swapped when the formats differ, so that it stays as wrong as it
// was (it never comes to read as some other number).
std::string numberTextIn(std::string_view text, const NumberFormat& from, const NumberFormat& to);
// A value with as many digits as it needs to read back the same, in `format`, no group separator.
std::string numberText(double value, const NumberFormat& format);

} // namespace keturo::listfile
