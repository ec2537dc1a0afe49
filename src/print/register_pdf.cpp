#include "print/register_pdf.h"

#include "print/item_page.h"
#include "print/page_painter.h"
#include "print/pdf_file.h"
#include "widgets/qt_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <array>
#include <cmath>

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
    {{"Type", "Type"}, 1150},
    {{"Fase", "State"}, 850},
    {{"Groep", "Group"}, 600},
    {{"PS [bar]", "PS [bar]"}, 1000},
    {{"V [L] / DN", "V [L] / DN"}, 1000},
    {{"Tabel", "Table"}, 550},
    {{"Categorie", "Category"}, 2200},
    {{"Modules", "Modules"}, 3100},
    {{"Regel", "Rule"}, 550},
    {{"KVI", "KVI"}, 2804},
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

QString totalsText(const std::vector<RegisterLine>& lines, Language language,
                   DirectiveEdition edition) {
    constexpr std::array kOrder{CategoryCode::CatIV,        CategoryCode::CatIII,
                                CategoryCode::CatII,        CategoryCode::CatI,
                                CategoryCode::Article3,     CategoryCode::NotApplicable,
                                CategoryCode::GuidelineNote};
    QStringList parts;
    for (const CategoryCode code : kOrder) {
        const auto count = std::count_if(lines.begin(), lines.end(), [code](const RegisterLine& l) {
            return l.error.isEmpty() && l.code == code;
        });
        parts << QStringLiteral("%1: %2")
                     .arg(qs(categoryText(code, edition).text.in(language)))
                     .arg(count);
    }
    const auto errors = std::count_if(lines.begin(), lines.end(),
                                      [](const RegisterLine& l) { return !l.error.isEmpty(); });
    parts << QStringLiteral("%1: %2").arg(qs(say(language, "Fout", "Error"))).arg(errors);
    return qs(say(language, "Totalen per categorie — ", "Totals per category — ")) +
           parts.join(QStringLiteral("   "));
}

void drawCell(QPainter& painter, const QFontMetricsF& metrics, double x, double y, double width,
              const QString& text) {
    const QString shown = metrics.elidedText(text, Qt::ElideRight, width - 60);
    painter.drawText(QPointF(x, y + metrics.ascent()), shown);
}

} // namespace

RegisterLine registerLine(const listfile::ItemSpec& spec, const listfile::ItemOutcome& item,
                          bool readable, Language language, DirectiveEdition edition) {
    RegisterLine line;
    line.tag = qs(spec.tag);
    if (item.error) {
        line.error = qs(item.error->message);
    }
    if (!readable) {
        return line;
    }
    const EquipmentRecord& r = spec.record;
    line.type = qs(r.type == EquipmentType::Vessel   ? say(language, "Drukvat", "Vessel")
                   : r.type == EquipmentType::Piping ? say(language, "Leiding", "Piping")
                                                     : say(language, "Gestookt", "Fired"));
    line.state = qs(r.state == FluidState::Gas ? say(language, "Gas", "Gas")
                                               : say(language, "Vloeistof", "Liquid"));
    line.group = r.group == FluidGroup::Dangerous ? QStringLiteral("1") : QStringLiteral("2");
    line.ps = qs(r.selectedPressureText());
    line.size = qs(r.sizeText);
    const Determination& d = item.determination;
    if (d.table) {
        line.table = QString::number(*d.table);
    }
    if (!item.classified()) {
        return line;
    }
    line.code = d.classification.category;
    line.category = qs(categoryText(d.classification.category, edition).text.in(language));
    if (d.classification.exception) {
        line.category += qs(say(language, " (uitzondering)", " (exception)"));
    }
    line.modules = qs(modulesFor(d.classification.category, edition).text.in(language));
    line.rule = QString::number(d.classification.rule);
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

RegisterResult writeRegister(const QString& path, const std::vector<RegisterLine>& lines,
                             Language language, DirectiveEdition edition, const QString& version,
                             const QDate& date,
                             const std::function<bool(int page, int pages)>& progress,
                             std::FILE* standardOutput) {
    RegisterResult result;
    PdfFile file(path, QPageSize(QPageSize::A4), standardOutput);
    if (!file.open()) {
        result.error = file.errorString();
        return result;
    }
    const int first = rowsPerPage(true);
    const int other = rowsPerPage(false);
    const auto count = static_cast<int>(lines.size());
    const int pages = count <= first ? 1 : 1 + (count - first + other - 1) / other;
    const QFont plain = registerFont();
    const QFont bold = registerFont(true);
    const QFontMetricsF plainMetrics(plain);
    const QFontMetricsF boldMetrics(bold);
    const QString title =
        qs(say(language, "Register van drukapparatuur", "Register of pressure equipment")) +
        QStringLiteral(" — ") + qs(editionTexts(edition).directive.in(language));
    const QString heading =
        QStringLiteral("Keturo %1   %2   %3 %4")
            .arg(version, dateText(date, language), QString::number(count),
                 qs(say(language, count == 1 ? "item" : "items", count == 1 ? "item" : "items")));
    const QString totals = totalsText(lines, language, edition);
    int next = 0;
    for (int page = 1; page <= pages; ++page) {
        if (progress && !progress(page, pages)) {
            file.discard();
            result.cancelled = true;
            return result;
        }
        const int rows = std::min(page == 1 ? first : other, count - next);
        const auto drawPage = [&](QPainter& painter) {
            double y = kMargin;
            painter.setFont(bold);
            drawCell(painter, boldMetrics, kMargin, y, kSheetWidth - 2 * kMargin, title);
            y += kLineHeight;
            painter.setFont(plain);
            drawCell(painter, plainMetrics, kMargin, y, kSheetWidth - 2 * kMargin, heading);
            y += kLineHeight;
            if (page == 1) {
                drawCell(painter, plainMetrics, kMargin, y, kSheetWidth - 2 * kMargin, totals);
                y += kLineHeight;
            }
            y += kLineHeight;
            painter.setFont(bold);
            double x = kMargin;
            for (const RegisterColumn& column : kColumns) {
                drawCell(painter, boldMetrics, x, y, column.width, qs(column.caption.in(language)));
                x += column.width;
            }
            y += kLineHeight;
            painter.drawLine(QPointF(kMargin, y - 20), QPointF(kSheetWidth - kMargin, y - 20));
            painter.setFont(plain);
            for (int i = 0; i < rows; ++i) {
                const RegisterLine& line = lines[static_cast<std::size_t>(next + i)];
                const std::array<const QString*, 11> cells{
                    &line.tag,   &line.type,     &line.state,   &line.group, &line.ps, &line.size,
                    &line.table, &line.category, &line.modules, &line.rule,  &line.kvi};
                x = kMargin;
                for (std::size_t c = 0; c < kColumns.size(); ++c) {
                    // An item with an error shows it in place of its results.
                    if (!line.error.isEmpty() && c == 7) {
                        drawCell(painter, plainMetrics, x, y, kSheetWidth - kMargin - x,
                                 qs(say(language, "Fout: ", "Error: ")) + line.error);
                        break;
                    }
                    drawCell(painter, plainMetrics, x, y, kColumns[c].width, *cells[c]);
                    x += kColumns[c].width;
                }
                y += kLineHeight;
            }
            const QString number =
                qs(say(language, "pagina %1 van %2", "page %1 of %2")).arg(page).arg(pages);
            painter.drawText(QRectF(kMargin, kSheetHeight - kMargin - kLineHeight,
                                    kSheetWidth - 2 * kMargin, kLineHeight),
                             Qt::AlignRight | Qt::AlignVCenter, number);
        };
        if (!file.addPage(QPageLayout::Landscape, QSizeF(kSheetWidth, kSheetHeight), drawPage)) {
            result.error = file.errorString();
            file.discard();
            return result;
        }
        next += rows;
    }
    if (!file.finish()) {
        result.error = file.errorString();
        return result;
    }
    result.written = true;
    return result;
}

} // namespace keturo::print
