#include "print/print_job.h"

#include "print/page_texts.h"

namespace keturo::print {

bool runPrintJob(platform::Printer& printer, platform::Dialogs& dialogs, QWidget* owner,
                 const QImage& image, double dotsPerInch, const QString& printedMessage,
                 Language language, const platform::PageDrawing* drawing) {
    const bool printed = drawing != nullptr ? printer.printPage(image, dotsPerInch, *drawing)
                                            : printer.printImage(image, dotsPerInch);
    if (printed) {
        dialogs.show(owner, platform::informationMessage(printedMessage));
    }
    printer.endJob();
    if (!printed) {
        dialogs.show(owner, platform::informationMessage(textIn(texts::kNotPrinted, language)));
    }
    return printed;
}

} // namespace keturo::print
