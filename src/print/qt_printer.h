#pragma once
// The printer of the program: one QPrinter chosen in the printer set-up and used by every later
// print, each print setting its own orientation. A PDF file instead of a printer, either Qt's
// "print to file" chosen in the set-up or, when no printer is available, a file the user is asked
// for, is written safely (beside its target, renamed into place only when complete) and gets a
// page that is also a drawing as text and lines; the user is told where it went, or that nothing
// was printed.

#include "engine/texts.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "print/file_chooser.h"

#include <QPainter>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace keturo::print {

class PdfFile;

class QtPrinter : public platform::Printer {
public:
    // Whether a printer is installed; the default asks the print system.
    using Availability = std::function<bool()>;
    // The system's printer dialog on the chosen printer; the default is Qt's, titled "Page Setup".
    using SetupDialog = std::function<void(QPrinter&, QWidget*)>;

    QtPrinter(platform::Dialogs& dialogs, FileChooser& files, Availability available = {},
              SetupDialog setupDialog = {});
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    // The language of the messages this printer shows itself (the PDF question and its answer).
    void setLanguage(Language language) { language_ = language; }

    void setOrientation(platform::PageOrientation orientation) override;
    // Opens the job on its first page; false when nothing could be printed (no printer and the
    // PDF declined, or the printer or the file refused the job).
    bool printImage(const QImage& image, double dotsPerInch) override;
    // As printImage; a PDF file gets the drawing instead of the image.
    bool printPage(const QImage& image, double dotsPerInch,
                   const platform::PageDrawing& drawing) override;
    // Releases the sheet; a PDF is put in place now, and the user is told where, or that the
    // data has not been printed when it could not be written.
    void endJob() override;
    // The system's printer dialog; a cancel changes nothing and says nothing. A printer or Qt's
    // print to file chosen there is where every later print goes.
    void setup(QWidget* owner) override;

    // The printer every print goes to while one is available.
    [[nodiscard]] QPrinter& chosenPrinter() const;

private:
    bool beginJob();
    bool openPdf(const QString& path, bool chosenInSetup);
    bool printOnDevice(const QImage& image, double dotsPerInch);

    platform::Dialogs& dialogs_;
    FileChooser& files_;
    Availability available_;
    SetupDialog setupDialog_;
    Language language_ = Language::Dutch;
    platform::PageOrientation orientation_ = platform::PageOrientation::Portrait;
    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PdfFile> pdf_; // the job of the moment, when it goes to a file
    QPrinter* device_ = nullptr;   // the job of the moment, when it goes to the printer
    QPainter painter_;
    bool firstPage_ = true;
};

} // namespace keturo::print
