#pragma once
// The printer of the program: one QPrinter chosen in the printer set-up and used by every later
// print, each print setting its own orientation. When no printer is available the page can be
// saved as a PDF file instead; the user is told where it went.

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

class QtPrinter : public platform::Printer {
public:
    // Whether a printer is installed; the default asks the print system.
    using Availability = std::function<bool()>;

    QtPrinter(platform::Dialogs& dialogs, FileChooser& files, Availability available = {});
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    // The language of the messages this printer shows itself (the PDF question and its answer).
    void setLanguage(Language language) { language_ = language; }

    void setOrientation(platform::PageOrientation orientation) override;
    // Opens the job on its first page; false when nothing could be printed (no printer and the
    // PDF declined, or the printer or the file refused the job).
    bool printImage(const QImage& image, double dotsPerInch) override;
    // Releases the sheet; a PDF is written now, and the user is told where.
    void endJob() override;
    // The system's printer dialog, titled "Page Setup"; a cancel changes nothing and says nothing.
    void setup(QWidget* owner) override;

    // The printer every print goes to while one is available.
    [[nodiscard]] QPrinter& chosenPrinter() const;

private:
    bool beginJob();

    platform::Dialogs& dialogs_;
    FileChooser& files_;
    Availability available_;
    Language language_ = Language::Dutch;
    platform::PageOrientation orientation_ = platform::PageOrientation::Portrait;
    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPrinter> pdf_; // the job of the moment, when it goes to a file
    QPrinter* device_ = nullptr;    // the job of the moment
    QPainter painter_;
    bool firstPage_ = true;
};

} // namespace keturo::print
