#include "print/register_pdf.h"

#include "engine/rule_text.h"
#include "items/words.h"
#include "listfile/assemblies.h"
#include "print/item_page.h"
#include "print/page_painter.h"
#include "print/pdf_file.h"
#include "widgets/qt_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace keturo::print {

using widgets::qs;

namespace {

// A4 landscape in twips, and the margins kept free around the text.
constexpr double kSheetWidth = 16838;
constexpr double kSheetHeight = 11906;
constexpr double kMargin = 567; // 1 cm
constexpr double kLineHeight = 200;
constexpr double kTextPoints = 7.5;

struct RegisterColumn {
    BiText caption;
    double width; // twips
};

// The columns, left to right; they fill the width between the margins.
constexpr std::array<RegisterColumn, 11> kColumns{{
    {{"Kenmerk", "Tag"}, 1900},
    {{"Type", "Type"}, 1600}, // "Veiligheidsappendage" whole
    {{"Fase", "State"}, 850},
    {{"Groep", "Group"}, 600},
    {{"PS [bar]", "PS [bar]"}, 1000},
    {{"V [L] / DN", "V [L] / DN"}, 1000},
    {{"Tabel", "Table"}, 550},
    {{"Categorie", "Category"}, 2200},
    {{"Modules", "Modules"}, 3100},
    {{"Regel", "Rule"}, 550},
    {{"KVI", "KVI"}, 2354},
}};

QFont registerFont(bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(static_cast<int>(std::lround(kTextPoints * 20)));
    font.setBold(bold);
    font.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(QFont::PreferAntialias | QFont::PreferNoShaping));
    return font;
}

// The heading's lines above the column captions: two on every page, the totals on the first.
constexpr int kHeadingLines = 2;

int rowsPerPage(bool first) {
    const double free = kSheetHeight - 2 * kMargin -
                        (kHeadingLines + 2 + (first ? 1 : 0)) * kLineHeight -
                        2 * kLineHeight; // the column captions and the page number
    return static_cast<int>(free / kLineHeight);
}

// How many lines of each category, and with an error, the register has; the accessories apart
// (an accessory with an error is counted with the errors).
struct Totals {
    std::map<CategoryCode, long long> categories;
    std::map<CategoryCode, long long> accessories;
    long long accessoryCount = 0;
    long long errors = 0;
    long long lines = 0;

    void add(const RegisterLine& line) {
        ++lines;
        if (!line.error.isEmpty()) {
            ++errors;
        } else if (line.accessory) {
            ++accessoryCount;
            ++accessories[line.code];
        } else {
            ++categories[line.code];
        }
    }
};

constexpr std::array kTotalsOrder{CategoryCode::CatIV,        CategoryCode::CatIII,
                                  CategoryCode::CatII,        CategoryCode::CatI,
                                  CategoryCode::Article3,     CategoryCode::NotApplicable,
                                  CategoryCode::GuidelineNote};

// "IV: 2": the number of `code` in `counts`, also when it has none (`always`).
QString countText(const std::map<CategoryCode, long long>& counts, CategoryCode code,
                  Language language, DirectiveEdition edition, bool always) {
    const auto found = counts.find(code);
    if (!always && found == counts.end()) {
        return {};
    }
    return QStringLiteral("%1: %2")
        .arg(qs(categoryText(code, edition).text.in(language)))
        .arg(found == counts.end() ? 0 : found->second);
}

QString totalsText(const Totals& totals, Language language, DirectiveEdition edition) {
    QStringList parts;
    for (const CategoryCode code : kTotalsOrder) {
        parts << countText(totals.categories, code, language, edition, true);
    }
    parts << QStringLiteral("%1: %2").arg(qs(say(language, "Fout", "Error"))).arg(totals.errors);
    if (totals.accessoryCount > 0) {
        // "Appendages: 3 (IV: 1; II: 2)": only the categories they have.
        QStringList accessories;
        for (const CategoryCode code : kTotalsOrder) {
            if (QString part = countText(totals.accessories, code, language, edition, false);
                !part.isEmpty()) {
                accessories << part;
            }
        }
        parts << QStringLiteral("%1: %2 (%3)")
                     .arg(qs(say(language, "Appendages", "Accessories")))
                     .arg(totals.accessoryCount)
                     .arg(accessories.join(QStringLiteral("; ")));
    }
    return qs(say(language, "Totalen per categorie — ", "Totals per category — ")) +
           parts.join(QStringLiteral("   "));
}

// One line of text whose top left is (x, y).
void drawText(QPainter& painter, const QFontMetricsF& metrics, double x, double y,
              const QString& text) {
    const QPointF baseline(x, y + metrics.ascent());
    if (!drawWithTextLayer(painter, baseline, text)) {
        painter.drawText(baseline, text);
    }
}

void drawCell(QPainter& painter, const QFontMetricsF& metrics, double x, double y, double width,
              const QString& text) {
    drawText(painter, metrics, x, y, metrics.elidedText(text, Qt::ElideRight, width - 60));
}

// At most this many lines for one text of an item; only a text longer than any real tag, error
// or name (a list's field may hold a megabyte) is cut off, with "…" at the end.
constexpr int kMaxCellLines = 6;

// The lines `text` takes in a column of `width`: broken after the commas of a list when each of
// its parts fits (a module's name stays whole), otherwise after spaces, and a word wider than the
// column between its characters.
QStringList wrapped(const QFontMetricsF& metrics, const QString& text, double width) {
    const double room = width - 60;
    if (metrics.horizontalAdvance(text) <= room) {
        return {text};
    }
    // The parts of a list keep their commas; lines are joined again with a space.
    QStringList words = text.split(QStringLiteral(", "));
    for (qsizetype w = 0; w + 1 < words.size(); ++w) {
        words[w] += QLatin1Char(',');
    }
    if (words.size() < 2 || std::any_of(words.cbegin(), words.cend(), [&](const QString& word) {
            return metrics.horizontalAdvance(word) > room;
        })) {
        words = text.split(QLatin1Char(' '));
    }
    QStringList lines;
    QString current;
    bool cut = false;
    for (QString word : words) {
        if (lines.size() >= kMaxCellLines) {
            cut = true;
            break;
        }
        const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(joined) <= room) {
            current = joined;
            continue;
        }
        if (!current.isEmpty()) {
            lines << current;
        }
        // A long word is cut into lines only as far as they are shown: a field of a megabyte
        // costs no more than six lines.
        while (word.size() > 1 && lines.size() < kMaxCellLines &&
               metrics.horizontalAdvance(word.left(4 * kMaxCellLines * 64)) > room) {
            qsizetype fits = 1;
            while (fits + 1 < word.size() &&
                   metrics.horizontalAdvance(word.left(fits + 1)) <= room) {
                ++fits;
            }
            lines << word.left(fits);
            word = word.mid(fits);
        }
        current = word;
        if (lines.size() >= kMaxCellLines) {
            cut = true;
            break;
        }
    }
    if (!cut) {
        lines << current;
    }
    if (cut || lines.size() > kMaxCellLines) {
        lines = lines.mid(0, kMaxCellLines);
        lines.last() =
            metrics.elidedText(lines.last() + QStringLiteral(" \u2026"), Qt::ElideRight, room);
    }
    return lines;
}

// One block of the register's body: an item's line (its texts, each in its column, on as many
// lines as the longest needs), or a line of the list of rules.
struct Block {
    struct Cell {
        double x = 0;
        QStringList lines;
    };
    std::vector<Cell> cells;
    bool bold = false;
    int height = 1; // in lines

    void add(const QFontMetricsF& metrics, double x, double width, const QString& text) {
        add(metrics, x, width, QStringList{text});
    }
    // Each text on lines of its own.
    void add(const QFontMetricsF& metrics, double x, double width, const QStringList& texts) {
        Cell cell{x, QStringList()};
        for (const QString& text : texts) {
            cell.lines << wrapped(metrics, text, width);
        }
        cells.push_back(std::move(cell));
        height = std::max(height, static_cast<int>(cells.back().lines.size()));
    }
    // `texts` below the lines the block has, from `x` to the right margin.
    void addBelow(const QFontMetricsF& metrics, double x, const QStringList& texts) {
        Cell below{x, QStringList()};
        for (int i = 0; i < height; ++i) {
            below.lines << QString();
        }
        for (const QString& text : texts) {
            below.lines << wrapped(metrics, text, kSheetWidth - kMargin - x);
        }
        height = static_cast<int>(below.lines.size());
        cells.push_back(std::move(below));
    }
};

Block itemBlock(const RegisterLine& line, Language language, const QFontMetricsF& metrics) {
    const std::array<const QString*, 11> texts{
        &line.tag,   &line.type,     &line.state,   &line.group, &line.ps, &line.size,
        &line.table, &line.category, &line.modules, &line.rule,  &line.kvi};
    Block block;
    double x = kMargin;
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        // An item with an error shows it in place of its results.
        if (!line.error.isEmpty() && c == 7) {
            block.add(metrics, x, kSheetWidth - kMargin - x,
                      qs(say(language, "Fout: ", "Error: ")) + line.error);
            break;
        }
        block.add(metrics, x, kColumns[c].width, *texts[c]);
        x += kColumns[c].width;
    }
    // Below the item's lines, from the state's column to the right margin: why its group, and an
    // accessory's rule.
    QStringList notes;
    for (const QString* note : {&line.groupReason, &line.accessoryRule}) {
        if (!note->isEmpty()) {
            notes << *note;
        }
    }
    if (!notes.isEmpty()) {
        block.addBelow(metrics, kMargin + kColumns[0].width + kColumns[1].width, notes);
    }
    return block;
}

// The columns of the assemblies' section: the assembly, its items, its integration and its
// protection; they fill the width between the margins.
constexpr std::array<RegisterColumn, 4> kAssemblyColumns{{
    {{"Samenstel", "Assembly"}, 1900},
    {{"Items", "Items"}, 3000},
    {{"Integratie", "Integration"}, 5400},
    {{"Bescherming", "Protection"}, 5404},
}};

QString tagList(const std::vector<std::string>& tags) {
    return qs(listfile::joinedTags(tags, ", "));
}

// A part of an assembly's assessment: its category and modules, the items of that category and,
// for the protection, the items it covers.
QStringList partLines(const AssemblyPart& part, bool covers, Language language,
                      DirectiveEdition edition) {
    QStringList lines{qs(listfile::partCategory(part, language, edition)) + QStringLiteral(" — ") +
                      qs(listfile::partModules(part, language, edition))};
    lines << qs(say(language, "bepaald door: ", "decided by: ")) + tagList(part.deciding);
    if (covers) {
        lines << qs(say(language, "beschermd: ", "protected: ")) + tagList(part.covered);
    }
    return lines;
}

// After the items: each assembly with its items and the categories of its integration and its
// protection, or its error.
std::vector<Block> assemblyBlocks(const std::vector<listfile::AssemblyRow>& assemblies,
                                  Language language, DirectiveEdition edition,
                                  const QFontMetricsF& metrics, const QFontMetricsF& boldMetrics) {
    std::vector<Block> blocks;
    if (assemblies.empty()) {
        return blocks;
    }
    // A free line; the heading and the captions of the columns in one block, so that they stay
    // together.
    blocks.emplace_back();
    Block captions;
    captions.bold = true;
    double x = kMargin;
    for (const RegisterColumn& column : kAssemblyColumns) {
        captions.add(
            boldMetrics, x, column.width,
            QStringList{x == kMargin ? qs(say(language, "Samenstellen", "Assemblies")) : QString(),
                        qs(column.caption.in(language))});
        x += column.width;
    }
    blocks.push_back(std::move(captions));
    for (const listfile::AssemblyRow& assembly : assemblies) {
        Block block;
        x = kMargin;
        block.add(metrics, x, kAssemblyColumns[0].width, qs(assembly.name));
        x += kAssemblyColumns[0].width;
        block.add(metrics, x, kAssemblyColumns[1].width, tagList(assembly.tags));
        x += kAssemblyColumns[1].width;
        const AssemblyResult& result = assembly.result;
        if (!result.ok()) {
            block.add(metrics, x, kSheetWidth - kMargin - x,
                      qs(say(language, "Fout: ", "Error: ")) +
                          qs(assemblyErrorText(result, language)));
        } else {
            block.add(metrics, x, kAssemblyColumns[2].width,
                      partLines(result.integration, false, language, edition));
            x += kAssemblyColumns[2].width;
            block.add(metrics, x, kAssemblyColumns[3].width,
                      partLines(result.protection, true, language, edition));
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

// The rules that decided the items, each once, in the order of the tables and their rules.
using DecidingRules = std::map<std::pair<int, int>, QString>;

// After the items: each rule that decided one of them, in words.
std::vector<Block> ruleBlocks(const DecidingRules& rules, Language language,
                              const QFontMetricsF& metrics, const QFontMetricsF& boldMetrics) {
    std::vector<Block> blocks;
    if (rules.empty()) {
        return blocks;
    }
    const double width = kSheetWidth - 2 * kMargin;
    blocks.emplace_back(); // a free line between the items and the rules
    Block heading;
    heading.bold = true;
    heading.add(boldMetrics, kMargin, width,
                qs(say(language, "De beslissende regels", "The deciding rules")));
    blocks.push_back(heading);
    for (const auto& [key, text] : rules) {
        Block rule;
        rule.add(metrics, kMargin, width, text);
        blocks.push_back(rule);
    }
    return blocks;
}

// Where the blocks of the body fall on the pages: an item's block is never split over two pages.
class PageBreaks {
public:
    // The next block, `height` lines high.
    void add(int height) {
        const int room = rowsPerPage(starts_.size() == 1);
        if (used_ > 0 && used_ + height > room) {
            starts_.push_back(count_);
            used_ = 0;
        }
        used_ += height;
        ++count_;
    }
    [[nodiscard]] int pages() const { return static_cast<int>(starts_.size()); }
    // The first block of page `page` (1-based); the number of blocks after the last page.
    [[nodiscard]] std::size_t start(int page) const {
        return page > pages() ? count_ : starts_[static_cast<std::size_t>(page - 1)];
    }

private:
    std::vector<std::size_t> starts_{0};
    std::size_t count_ = 0;
    int used_ = 0;
};

} // namespace

RegisterLine registerLine(const items::ItemSpec& spec, const items::ItemOutcome& item,
                          bool readable, Language language, DirectiveEdition edition) {
    RegisterLine line;
    line.tag = qs(spec.tag);
    if (item.error) {
        line.error = qs(item.error->text(language));
    }
    line.accessory = isAccessory(spec.record.type);
    if (!spec.assembly.empty()) {
        line.assembly = spec.assembly;
        line.member = listfile::assemblyItem(spec, item, language);
    }
    if (!readable) {
        return line;
    }
    const EquipmentRecord& r = spec.record;
    line.type = qs(items::choiceFor(r.type, items::typeChoices()).register_.in(language));
    // A safety accessory's category does not depend on the fluid: no state or group is shown.
    const bool fluid = r.type != EquipmentType::SafetyAccessory;
    if (fluid) {
        line.state = qs(items::choiceFor(r.state, items::stateChoices()).register_.in(language));
    }
    // The group used: given, or derived from the fluid's data (none when that failed).
    if (fluid && (item.group || spec.groupGiven || !spec.derivesGroup())) {
        line.group = qs(items::choiceFor(item.group.value_or(r.group), items::groupChoices())
                            .register_.in(language));
    }
    line.groupReason = qs(item.groupReason);
    line.ps = qs(r.selectedPressureText());
    line.size = qs(r.sizeText);
    if (r.type == EquipmentType::PressureAccessory) {
        // Its own V and/or DN: "V 10 / DN 400".
        QStringList sizes;
        if (!spec.volumeText.empty()) {
            sizes << QStringLiteral("V ") + qs(spec.volumeText);
        }
        if (!spec.dnText.empty()) {
            sizes << QStringLiteral("DN ") + qs(spec.dnText);
        }
        line.size = sizes.join(QStringLiteral(" / "));
    }
    const Presentation p = items::presentationOf(item, language, edition);
    if (p.table) {
        line.table = QString::number(*p.table);
    }
    if (!p.classified) {
        return line;
    }
    line.code = p.category;
    line.category = qs(p.categoryWithException());
    line.modules = qs(p.modulesText());
    line.accessoryRule = qs(item.accessoryRule);
    if (p.table) {
        line.rule = QString::number(p.rule);
        line.tableNumber = *p.table;
        line.ruleNumber = p.rule;
        line.ruleText = qs(p.ruleSentence());
    }
    if (item.kvi) {
        line.kvi = item.kvi->applicable
                       ? qs(item.kvi->result.verdictText(language)) +
                             (item.kvi->result.table.empty()
                                  ? QString()
                                  : QStringLiteral(" (%1)").arg(qs(item.kvi->result.table)))
                       : qs(say(language, "niet van toepassing", "not applicable"));
    }
    return line;
}

RegisterLines registerLinesOf(const listfile::EquipmentList& list) {
    return [&list](const std::function<void(const RegisterLine&)>& line) {
        for (std::size_t row = 0; row < list.size(); ++row) {
            const listfile::ListEntry& entry = list.entry(row);
            line(registerLine(entry.spec, list.outcome(row), !entry.unread, list.language(),
                              list.edition()));
        }
        return true;
    };
}

RegisterResult writeRegister(PdfFile& file, const RegisterLines& lines, Language language,
                             DirectiveEdition edition, const QString& version, const QDate& date,
                             const std::function<bool(int page, int pages)>& progress) {
    RegisterResult result;
    const QFont plain = registerFont();
    const QFont bold = registerFont(true);
    const QFontMetricsF plainMetrics(plain);
    const QFontMetricsF boldMetrics(bold);
    const auto failed = [&](const QString& error) {
        file.discard();
        result.error = error;
        return result;
    };
    const QString changed =
        qs(say(language, "de lijst veranderde terwijl het register werd geschreven",
               "the list changed while the register was written"));

    // First reading: the height of every item's block (one byte each), the totals, the rules and
    // the items that belong to an assembly.
    std::vector<std::uint8_t> heights;
    PageBreaks breaks;
    Totals totals;
    DecidingRules rules;
    listfile::AssemblyGatherer assemblies;
    if (!lines([&](const RegisterLine& line) {
            const int height = itemBlock(line, language, plainMetrics).height;
            heights.push_back(static_cast<std::uint8_t>(height));
            breaks.add(height);
            totals.add(line);
            if (!line.ruleText.isEmpty()) {
                rules.emplace(std::pair(line.tableNumber, line.ruleNumber), line.ruleText);
            }
            assemblies.add(line.assembly, line.member);
        })) {
        return failed(
            qs(say(language, "de lijst kon niet worden gelezen", "the list could not be read")));
    }
    // After the items: the assemblies, then the rules.
    std::vector<Block> closing =
        assemblyBlocks(assemblies.assemblies(), language, edition, plainMetrics, boldMetrics);
    for (Block& rule : ruleBlocks(rules, language, plainMetrics, boldMetrics)) {
        closing.push_back(std::move(rule));
    }
    for (const Block& b : closing) {
        breaks.add(b.height);
    }
    const int pages = breaks.pages();

    const QString title =
        qs(say(language, "Register van drukapparatuur", "Register of pressure equipment")) +
        QStringLiteral(" — ") + qs(editionTexts(edition).directive.in(language));
    const long long count = totals.lines;
    const QString heading =
        QStringLiteral("Keturo %1   %2   %3 %4")
            .arg(version, dateText(date, language), QString::number(count),
                 qs(say(language, count == 1 ? "item" : "items", count == 1 ? "item" : "items")));
    const QString totalsLine = totalsText(totals, language, edition);

    // Second reading: the pages, each drawn as its blocks arrive.
    int page = 0;
    std::size_t block = 0; // the number of the next block
    double y = 0;
    bool stopped = false;
    const auto startPage = [&](QPainter& on) {
        y = kMargin;
        on.setFont(bold);
        drawCell(on, boldMetrics, kMargin, y, kSheetWidth - 2 * kMargin, title);
        y += kLineHeight;
        on.setFont(plain);
        drawCell(on, plainMetrics, kMargin, y, kSheetWidth - 2 * kMargin, heading);
        y += kLineHeight;
        if (page == 1) {
            drawCell(on, plainMetrics, kMargin, y, kSheetWidth - 2 * kMargin, totalsLine);
            y += kLineHeight;
        }
        y += kLineHeight;
        on.setFont(bold);
        double x = kMargin;
        for (const RegisterColumn& column : kColumns) {
            drawCell(on, boldMetrics, x, y, column.width, qs(column.caption.in(language)));
            x += column.width;
        }
        y += kLineHeight;
        on.drawLine(QPointF(kMargin, y - 20), QPointF(kSheetWidth - kMargin, y - 20));
        on.setFont(plain);
        const QString number =
            qs(say(language, "pagina %1 van %2", "page %1 of %2")).arg(page).arg(pages);
        on.drawText(QRectF(kMargin, kSheetHeight - kMargin - kLineHeight, kSheetWidth - 2 * kMargin,
                           kLineHeight),
                    Qt::AlignRight | Qt::AlignVCenter, number);
    };
    // A page is a drawing of PdfFile's: the blocks are drawn while it is open, so the page is
    // begun with the first block that falls on it and the blocks of one page are collected
    // first (a page holds at most a few dozen).
    std::vector<Block> onPage;
    const auto flushPage = [&]() -> bool {
        ++page;
        if (progress && !progress(page, pages)) {
            stopped = true;
            return false;
        }
        const bool added = file.addPage(
            QPageLayout::Landscape, QSizeF(kSheetWidth, kSheetHeight), [&](QPainter& on) {
                startPage(on);
                for (const Block& b : onPage) {
                    on.setFont(b.bold ? bold : plain);
                    const QFontMetricsF& metrics = b.bold ? boldMetrics : plainMetrics;
                    for (const Block::Cell& cell : b.cells) {
                        double lineTop = y;
                        for (const QString& text : cell.lines) {
                            drawText(on, metrics, cell.x, lineTop, text);
                            lineTop += kLineHeight;
                        }
                    }
                    y += b.height * kLineHeight;
                }
            });
        onPage.clear();
        return added;
    };
    bool ok = true;
    const auto place = [&](Block b) {
        if (!ok) {
            return;
        }
        onPage.push_back(std::move(b));
        ++block;
        if (block == breaks.start(page + 2)) {
            ok = flushPage();
        }
    };
    std::size_t item = 0;
    bool same = true;
    const bool read = lines([&](const RegisterLine& line) {
        Block b = itemBlock(line, language, plainMetrics);
        if (item >= heights.size() || heights[item] != b.height) {
            same = false;
            ok = false;
        }
        ++item;
        place(std::move(b));
    });
    if (stopped) {
        file.discard();
        result.cancelled = true;
        return result;
    }
    if (!read) {
        return failed(
            qs(say(language, "de lijst kon niet worden gelezen", "the list could not be read")));
    }
    if (!same || item != heights.size()) {
        return failed(changed);
    }
    for (Block& b : closing) {
        place(std::move(b));
    }
    while (ok && page < pages) {
        ok = flushPage(); // an empty register still has its page
    }
    if (stopped) {
        file.discard();
        result.cancelled = true;
        return result;
    }
    if (!ok || page != pages) {
        return failed(file.errorString(language));
    }
    if (!file.finish()) {
        result.error = file.errorString(language);
        return result;
    }
    result.written = true;
    return result;
}

} // namespace keturo::print
