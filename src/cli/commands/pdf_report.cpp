#include "cli/commands/pdf_report.h"

#include "charts/chart_definition.h"
#include "cli/commands/gui_application.h"
#include "cli/commands/report_command.h"
#include "cli/messages.h"
#include "engine/classification.h"
#include "widgets/qt_text.h"

#include <QLocale>
#include <QPainter>

namespace keturo::cli {

namespace {

// The short date as a Dutch or an English user sees it.
QString dateText(const QDate& date, Language language) {
    const QLocale locale = language == Language::Dutch
                               ? QLocale(QLocale::Dutch, QLocale::Netherlands)
                               : QLocale(QLocale::English, QLocale::UnitedKingdom);
    return locale.toString(date, QLocale::ShortFormat);
}

} // namespace

print::PrintInputs inputsFromItem(const ItemSpec& spec, const ItemOutcome& item, Language language,
                                  const NumberFormat& format) {
    print::PrintInputs inputs;
    inputs.language = language;
    inputs.numberFormat = format;
    const Determination& d = item.determination;
    inputs.edition = d.edition;
    inputs.table = d.table ? QString::number(*d.table) : QString();
    inputs.category = widgets::qs(d.categoryText().text.in(language));
    inputs.exceptionShown = d.classification.exception;
    inputs.modules = widgets::qs(d.modules().text.in(language));
    inputs.designPressure = widgets::qs(formatFixed(spec.record.designPressureText, format));
    inputs.kviPressure = inputs.designPressure;
    inputs.pressureSource = PressureSource::Design;
    inputs.size = widgets::qs(formatFixed(spec.record.sizeText, format));
    // The product as its label shows it, with the chosen separator.
    inputs.product = widgets::qs(formatGeneral(d.shownProduct(), format));
    inputs.unstableGas = spec.record.unstableGas;
    inputs.temperatureAbove350 = spec.record.designTempAbove350;
    return inputs;
}

print::PedPage pageForItem(const QString& description, const ItemSpec& spec,
                           const ItemOutcome& item, Language language, const NumberFormat& format,
                           const QDate& date) {
    const print::PrintInputs inputs = inputsFromItem(spec, item, language, format);
    print::PedPage page(language);
    page.setAnswers(inputs.table, inputs.unstableGas, inputs.temperatureAbove350);
    page.fill(description, inputs, dateText(date, language));
    return page;
}

std::string cannotWrite(const QString& path, const QString& detail, Language language) {
    std::string text(say(language, "kan niet schrijven: ", "cannot write "));
    if (path == QLatin1String("-")) {
        text.append(say(language, "de standaarduitvoer", "standard output"));
    } else {
        text.append("'").append(path.toStdString()).append("'");
    }
    if (!detail.isEmpty()) {
        text.append(": ").append(detail.toStdString());
    }
    return text;
}

PdfReport::PdfReport(const QString& path, Language language, const NumberFormat& format,
                     std::string& problem, std::FILE* standardOutput)
    : application_(guiApplicationIfNone()), language_(language), format_(format),
      date_(QDate::currentDate()), file_(path, QPageSize(QPageSize::A4), standardOutput) {
    charts::registerFontSubstitutions();
    if (!file_.open()) {
        problem = cannotWrite(path, file_.errorString(), language_);
        problem_ = problem;
    }
}

PdfReport::~PdfReport() = default; // an unfinished report leaves the path as it was

void PdfReport::addPage(const ItemSpec& spec, const ItemOutcome& item) {
    addPage(pageForItem(QString::fromStdString(spec.tag), spec, item, language_, format_, date_));
}

void PdfReport::addPage(const print::PedPage& page) {
    if (!problem_.empty()) {
        return;
    }
    const print::PageContent& content = page.content();
    if (!file_.addPage(QPageLayout::Portrait, QSizeF(print::kPageWidth, print::kPageHeight),
                       [&content](QPainter& painter) { print::paintPage(painter, content); })) {
        problem_ = cannotWrite(file_.path(), file_.errorString(), language_);
    }
}

std::string PdfReport::finish() {
    if (!problem_.empty()) {
        file_.discard();
        return problem_;
    }
    if (file_.pageCount() == 0) {
        file_.discard();
        return std::string(say(language_,
                               "geen enkel item is ingedeeld, dus er is geen rapport geschreven",
                               "no item was classified, so no report was written"));
    }
    if (!file_.finish()) {
        return cannotWrite(file_.path(), file_.errorString(), language_);
    }
    return {};
}

std::unique_ptr<BatchReport> openBatchReport(const std::string& path, Language language,
                                             const NumberFormat& format, std::string& problem) {
    auto report =
        std::make_unique<PdfReport>(QString::fromStdString(path), language, format, problem);
    if (!problem.empty()) {
        return nullptr;
    }
    return report;
}

} // namespace keturo::cli
