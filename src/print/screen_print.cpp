#include "print/screen_print.h"

#include "print/page_texts.h"
#include "print/print_job.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QWidget>

namespace keturo::print {

namespace {

// The screen as displayed below its menu bar: the client area and, while it is shown, the status
// bar along its bottom edge.
QImage screenImage(QWidget& screen) {
    auto* window = qobject_cast<QMainWindow*>(&screen);
    if (window == nullptr || window->centralWidget() == nullptr) {
        return screen.grab().toImage();
    }
    QRect area = window->centralWidget()->geometry();
    // statusBar() would make one; only a status bar the screen has counts.
    const auto* bar = window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (bar != nullptr && bar->isVisible()) {
        area = area.united(bar->geometry());
    }
    return window->grab(area).toImage();
}

} // namespace

bool printScreen(QWidget& screen, platform::Printer& printer, platform::Dialogs& dialogs,
                 Language language) {
    screen.setWindowState((screen.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    // Let the new size and the layout of the maximised screen take effect before it is pictured.
    QApplication::processEvents();
    printer.setOrientation(platform::PageOrientation::Landscape);
    const QImage image = screenImage(screen);
    const double dotsPerInch = screen.logicalDpiX() * screen.devicePixelRatioF();
    const bool printed =
        runPrintJob(printer, dialogs, &screen, image, dotsPerInch,
                    textIn(texts::kDataPrinted, language) + QStringLiteral("     "), language);
    screen.setWindowState(screen.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    return printed;
}

} // namespace keturo::print
