#include "print/pdf_report.h"

#include "charts/chart_definition.h"
#include "engine/classification.h"
#include "print/report_command.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

namespace keturo::print {

namespace {

QString fromStd(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Painting needs a GUI application object; a command-line run gets one on the offscreen
// platform, with Qt's own start-up notes kept off the command's stderr.
std::unique_ptr<QGuiApplication> guiApplicationIfNone() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char programName[] = "keturo-cli";
    static char* argv[] = {programName, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// The short date as a Dutch or an English user sees it.
QString dateText(const QDate& date, Language language) {
    const QLocale locale = language == Language::Dutch
                               ? QLocale(QLocale::Dutch, QLocale::Netherlands)
                               : QLocale(QLocale::English, QLocale::UnitedKingdom);
    return locale.toString(date, QLocale::ShortFormat);
}

} // namespace

PrintInputs inputsFromItem(const cli::ItemSpec& spec, const cli::ItemOutcome& item,
                           Language language, const NumberFormat& format) {
    PrintInputs inputs;
    inputs.language = language;
    inputs.numberFormat = format;
    inputs.table = item.table ? QString::number(*item.table) : QString();
    const CategoryCode code = item.classification.category;
    inputs.category = fromStd(categoryText(code).text.in(language));
    inputs.exceptionShown = item.classification.exception;
    inputs.modules = fromStd(modulesFor(code).text.in(language));
    inputs.designPressure = fromStd(formatFixed(spec.psText, format));
    inputs.kviPressure = inputs.designPressure;
    inputs.pressureSource = PressureSource::Design;
    inputs.size = fromStd(formatFixed(spec.sizeText, format));
    // The item carries its product with a '.'; the page shows it with the chosen separator.
    const auto product = parseLocaleNumber(item.product, NumberFormat::dot());
    inputs.product = product ? fromStd(formatGeneral(*product, format)) : fromStd(item.product);
    inputs.unstableGas = spec.unstableGas;
    inputs.temperatureAbove350 = spec.temperatureAbove350;
    return inputs;
}

PedPage pageForItem(const QString& description, const cli::ItemSpec& spec,
                    const cli::ItemOutcome& item, Language language, const NumberFormat& format,
                    const QDate& date) {
    const PrintInputs inputs = inputsFromItem(spec, item, language, format);
    PedPage page(language);
    page.setAnswers(inputs.table, inputs.unstableGas, inputs.temperatureAbove350);
    page.fill(description, inputs, dateText(date, language));
    return page;
}

PdfReport::PdfReport(const QString& path, Language language, const NumberFormat& format,
                     std::string& problem)
    : application_(guiApplicationIfNone()), path_(path), language_(language), format_(format),
      date_(QDate::currentDate()) {
    charts::registerFontSubstitutions();
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        problem = "cannot write '" + path_.toStdString() + "': " + file.errorString().toStdString();
        problem_ = problem;
        return;
    }
    created_ = true;
}

PdfReport::~PdfReport() {
    if (!finished_) {
        // An unfinished report (the list could not be read to its end) leaves no file behind.
        if (painter_ && painter_->isActive()) {
            painter_->end();
        }
        discardFile();
    }
}

void PdfReport::addPage(const cli::ItemSpec& spec, const cli::ItemOutcome& item) {
    addPage(pageForItem(QString::fromStdString(spec.tag), spec, item, language_, format_, date_));
}

void PdfReport::addPage(const PedPage& page) {
    if (!problem_.empty()) {
        return;
    }
    if (!writer_) {
        writer_ = std::make_unique<QPdfWriter>(path_);
        writer_->setPageSize(QPageSize(QPageSize::A4));
        writer_->setPageOrientation(QPageLayout::Portrait);
        writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
        writer_->setResolution(static_cast<int>(kTwipsPerInch)); // device units are twips
        writer_->setCreator(QStringLiteral("Keturo " KETURO_VERSION));
        writer_->setTitle(QStringLiteral("Keturo"));
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(writer_.get())) {
            problem_ = "cannot write '" + path_.toStdString() + "'";
            return;
        }
    } else if (!writer_->newPage()) {
        problem_ = "cannot add a page to '" + path_.toStdString() + "'";
        return;
    }
    // The layout in the middle of the sheet.
    painter_->save();
    painter_->translate((writer_->width() - kPageWidth) / 2, (writer_->height() - kPageHeight) / 2);
    paintPage(*painter_, page.content());
    painter_->restore();
    ++pages_;
}

std::string PdfReport::finish() {
    finished_ = true;
    if (painter_ && painter_->isActive() && !painter_->end()) {
        problem_ = "writing '" + path_.toStdString() + "' failed";
    }
    if (problem_.empty() && pages_ == 0) {
        problem_ = "no item was classified, so no report was written";
    }
    if (!problem_.empty()) {
        discardFile();
    }
    return problem_;
}

void PdfReport::discardFile() {
    if (created_) {
        QFile::remove(path_);
        created_ = false;
    }
}

std::unique_ptr<cli::BatchReport> openBatchReport(const std::string& path, Language language,
                                                  const NumberFormat& format,
                                                  std::string& problem) {
    auto report =
        std::make_unique<PdfReport>(QString::fromStdString(path), language, format, problem);
    if (!problem.empty()) {
        return nullptr;
    }
    return report;
}

} // namespace keturo::print
