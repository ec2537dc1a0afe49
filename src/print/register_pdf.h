#pragma once
// The register of an equipment list as a PDF: A4 landscape, one line per item (tag, type, state,
// group, PS, V or DN, table, category, modules, deciding rule, KVI verdict; an item with an error
// shows its error instead of its results), a heading with the program's version, the date and
// the number of items, the totals per category on the first page, the deciding rules in words
// after the items, and "page N of M" on every page. A text wider than its column goes on over
// more lines of the item rather than being cut off. Vector text, written safely (PdfFile). The
// desktop program's list and keturo-cli batch
// --register write it alike.

#include "engine/directive_edition.h"
#include "listfile/item.h"

#include <QDate>
#include <QString>
#include <cstdio>
#include <functional>
#include <vector>

namespace keturo::print {

struct RegisterLine {
    QString tag, type, state, group, ps, size, table, category, modules, rule, kvi;
    QString error; // the row's error; its results are not shown
    CategoryCode code = CategoryCode::Undetermined;
    // The deciding rule in words, listed once per rule after the items (empty: none).
    QString ruleText;
    int tableNumber = 0;
    int ruleNumber = 0;
};

// The line of an item. `readable`: the row was read as an item (otherwise only its tag and
// `item`'s error are known). Numbers are shown as the item's texts hold them.
RegisterLine registerLine(const listfile::ItemSpec& spec, const listfile::ItemOutcome& item,
                          bool readable, Language language, DirectiveEdition edition);

struct RegisterResult {
    bool written = false;
    bool cancelled = false;
    QString error; // why it was not written, when it was not and not cancelled
};

// Writes the register into `path` ("-": standard output). `progress(page, pages)` is told of every
// page; when it returns false the export stops and nothing is written. The directive as `edition`
// names it, `version` and `date` go into the heading.
RegisterResult writeRegister(const QString& path, const std::vector<RegisterLine>& lines,
                             Language language, DirectiveEdition edition, const QString& version,
                             const QDate& date,
                             const std::function<bool(int page, int pages)>& progress = {},
                             std::FILE* standardOutput = stdout);

} // namespace keturo::print
