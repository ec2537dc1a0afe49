#include "widgets/closing_window.h"

#include "widgets/placement.h"

#include <QCloseEvent>

namespace keturo::widgets {

ClosingWindow::ClosingWindow(Kind kind, ScreenRegistry& registry, platform::SettingsStore& settings,
                             QWidget* parent)
    : QMainWindow(parent), kind_(kind), registry_(registry), settings_(settings) {
    setAttribute(Qt::WA_DeleteOnClose);
    registry_.add(this);
}

void ClosingWindow::closeEvent(QCloseEvent* event) {
    registry_.closeAfterFirst(this);
    if (kind_ == Kind::Kvi) {
        // A store that cannot be written must not keep the screen open.
        storeWindowPlacement(*this, settings_);
    }
    event->accept();
    registry_.remove(this);
}

} // namespace keturo::widgets
