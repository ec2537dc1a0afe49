#include "print/screen_print.h"

#include "print/page_texts.h"
#include "print/print_job.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

namespace keturo::print {

namespace {

// The screen's client area: what lies between menu bar and status bar of a main window.
QWidget& clientArea(QWidget& screen) {
    if (auto* window = qobject_cast<QMainWindow*>(&screen);
        window != nullptr && window->centralWidget() != nullptr) {
        return *window->centralWidget();
    }
    return screen;
}

} // namespace

bool printScreen(QWidget& screen, platform::Printer& printer, platform::Dialogs& dialogs,
                 Language language) {
    screen.setWindowState((screen.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    // Let the new size and the layout of the maximised screen take effect before it is pictured.
    QApplication::processEvents();
    printer.setOrientation(platform::PageOrientation::Landscape);
    QWidget& client = clientArea(screen);
    const QImage image = client.grab().toImage();
    const double dotsPerInch = client.logicalDpiX() * client.devicePixelRatioF();
    const bool printed =
        runPrintJob(printer, dialogs, &screen, image, dotsPerInch,
                    textIn(texts::kDataPrinted, language) + QStringLiteral("     "), language);
    screen.setWindowState(screen.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    return printed;
}

} // namespace keturo::print
