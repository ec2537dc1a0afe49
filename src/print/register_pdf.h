#pragma once
// The register of an equipment list as a PDF: A4 landscape, one line per item (tag, type, state,
// group, PS, V or DN, table, category, modules, deciding rule, KVI verdict; an item with an error
// shows its error instead of its results), a heading with the program's version, the date and
// the number of items, the totals per category on the first page (accessories apart), after the
// items the assemblies (their items, the categories and modules of their integration and their
// protection) and the deciding rules in words, and "page N of M" on every page. A text wider than
// its column goes on over more lines of the item rather than being cut off. Vector text, written
// safely (PdfFile). The desktop program's list and keturo-cli batch --register write it alike.

#include "engine/accessories.h"
#include "engine/directive_edition.h"
#include "items/evaluation.h"
#include "listfile/equipment_list.h"
#include "print/pdf_file.h"

#include <QDate>
#include <QString>
#include <cstdio>
#include <functional>
#include <vector>

namespace keturo::print {

struct RegisterLine {
    QString tag, type, state, group, ps, size, table, category, modules, rule, kvi;
    QString error; // the row's error; its results are not shown
    // Why the item is in its group, where the group was derived from the fluid's data; shown on
    // the lines below the item's.
    QString groupReason;
    // An accessory's rule in words (its sides and the higher, or its category), shown below its
    // line as the group's reason is. Accessories are counted apart in the totals.
    QString accessoryRule;
    bool accessory = false;
    // The assembly the item belongs to ("": none) and the item as the assembly sees it; the
    // register's section of assemblies is gathered from them.
    std::string assembly;
    AssemblyItem member;
    CategoryCode code = CategoryCode::Undetermined;
    // The deciding rule in words, listed once per rule after the items (empty: none).
    QString ruleText;
    int tableNumber = 0;
    int ruleNumber = 0;
};

// The line of an item. `readable`: the row was read as an item (otherwise only its tag and
// `item`'s error are known). Numbers are shown as the item's texts hold them.
RegisterLine registerLine(const items::ItemSpec& spec, const items::ItemOutcome& item,
                          bool readable, Language language, DirectiveEdition edition);

struct RegisterResult {
    bool written = false;
    bool cancelled = false;
    QString error; // why it was not written, when it was not and not cancelled
};

// The lines of a register, read twice: once to lay the pages out (the page count is in every
// page's footer), once to draw them. Calls `line` for every line, in the same order each time;
// false when the lines could not be read. Nothing is kept from one line to the next but the
// layout, so a register of a million items takes no more memory than one of a hundred.
using RegisterLines = std::function<bool(const std::function<void(const RegisterLine&)>& line)>;

// The lines of the register of a list document: every row, in order, named as the list names
// its items now.
RegisterLines registerLinesOf(const listfile::EquipmentList& list);

// Writes the register into `file`, opened (so that a target that cannot be written was told
// before any line was read). `progress(page, pages)` is told of every page; when it returns false
// the export stops and nothing is written. The directive as `edition` names it, `version` and
// `date` go into the heading. On success the file is finished and in place.
RegisterResult writeRegister(PdfFile& file, const RegisterLines& lines, Language language,
                             DirectiveEdition edition, const QString& version, const QDate& date,
                             const std::function<bool(int page, int pages)>& progress = {});

} // namespace keturo::print
