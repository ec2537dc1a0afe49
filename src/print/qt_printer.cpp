#include "print/qt_printer.h"

#include "print/page_texts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace keturo::print {

namespace {

bool anyPrinterInstalled() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString defaultPdfPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(QStringLiteral("Keturo.pdf"));
}

} // namespace

QtPrinter::QtPrinter(platform::Dialogs& dialogs, FileChooser& files, Availability available)
    : dialogs_(dialogs), files_(files),
      available_(available ? std::move(available) : Availability(anyPrinterInstalled)) {}

QPrinter& QtPrinter::chosenPrinter() const {
    // Made on first use: asking the print system costs start-up time nobody printing pays.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *printer_;
}

QtPrinter::~QtPrinter() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

void QtPrinter::setOrientation(platform::PageOrientation orientation) {
    orientation_ = orientation;
}

bool QtPrinter::beginJob() {
    if (available_()) {
        device_ = &chosenPrinter();
    } else {
        QWidget* owner = QApplication::activeWindow();
        if (!dialogs_.show(owner,
                           platform::okCancelQuestion(textIn(texts::kNoPrinter, language_)))) {
            return false;
        }
        const QString path =
            files_.choosePdfFile(owner, textIn(texts::kSaveAsPdf, language_), defaultPdfPath());
        if (path.isEmpty()) {
            return false;
        }
        pdf_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pdf_->setOutputFormat(QPrinter::PdfFormat);
        pdf_->setOutputFileName(path);
        device_ = pdf_.get();
    }
    device_->setPageOrientation(orientation_ == platform::PageOrientation::Portrait
                                    ? QPageLayout::Portrait
                                    : QPageLayout::Landscape);
    if (!painter_.begin(device_)) {
        device_ = nullptr;
        pdf_.reset();
        return false;
    }
    firstPage_ = true;
    return true;
}

bool QtPrinter::printImage(const QImage& image, double dotsPerInch) {
    if (image.isNull() || !(dotsPerInch > 0)) {
        return false;
    }
    if (device_ == nullptr) {
        if (!beginJob()) {
            return false;
        }
    } else if (!firstPage_ && !device_->newPage()) {
        return false;
    }
    firstPage_ = false;
    // At its physical size, from the top left of the printable area; a picture larger than the
    // sheet is made smaller to fit, never stretched.
    const double resolution = device_->resolution();
    QSizeF size(image.width() / dotsPerInch * resolution,
                image.height() / dotsPerInch * resolution);
    const QSizeF sheet = device_->pageLayout().paintRectPixels(device_->resolution()).size();
    if (size.width() > sheet.width() || size.height() > sheet.height()) {
        size.scale(sheet, Qt::KeepAspectRatio);
    }
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawImage(QRectF(QPointF(0, 0), size), image);
    return device_->printerState() != QPrinter::Error;
}

void QtPrinter::endJob() {
    if (device_ == nullptr) {
        return;
    }
    painter_.end();
    const bool failed = device_->printerState() == QPrinter::Error;
    QWidget* owner = QApplication::activeWindow();
    if (pdf_) {
        const QString path = pdf_->outputFileName();
        const QFileInfo written(path);
        const bool ok = !failed && written.exists() && written.size() > 0;
        const BiText& text = ok ? texts::kSavedAsPdf : texts::kPdfFailed;
        dialogs_.show(owner, platform::informationMessage(
                                 textIn(text, language_).arg(QDir::toNativeSeparators(path))));
    } else if (failed) {
        dialogs_.show(owner, platform::informationMessage(textIn(texts::kPrinterError, language_)));
    }
    device_ = nullptr;
    pdf_.reset();
}

void QtPrinter::setup(QWidget* owner) {
    // Whatever happens in the dialog, nothing is reported: a cancel leaves the printer as it was.
    QPrintDialog dialog(&chosenPrinter(), owner);
    dialog.setWindowTitle(QStringLiteral("Page Setup"));
    dialog.exec();
}

} // namespace keturo::print
