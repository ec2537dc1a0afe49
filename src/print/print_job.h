#pragma once
// One print job in the order both prints keep: the image, the message that the data is printed
// while the job is still open, and the end of the job once the message is acknowledged.

#include "engine/texts.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

#include <QImage>

namespace keturo::print {

// Prints `image` (orientation already set) and shows `printedMessage`; when the printer refuses
// the image the job is ended and the user is told that nothing was printed. Returns whether the
// image was printed. A page that is also a drawing (`drawing`) goes to a PDF file as that.
bool runPrintJob(platform::Printer& printer, platform::Dialogs& dialogs, QWidget* owner,
                 const QImage& image, double dotsPerInch, const QString& printedMessage,
                 Language language, const platform::PageDrawing* drawing = nullptr);

} // namespace keturo::print
