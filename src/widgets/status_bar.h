#pragma once
// The status bar of the main and KVI screens (three panels: title and version, date, time) and
// the View menu's toggle for it.

#include "platform/clock.h"

#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QStatusBar;

namespace keturo::widgets {

// Creates `sbStatusBar` with its panels `sbStatusBarText`, `sbStatusBarDate` and
// `sbStatusBarTime`; the date and time follow the clock in the user's short formats.
QStatusBar* installStatusBar(QMainWindow& window, const QString& text,
                             const platform::Clock& clock);

// `mnuViewStatusBar` in `menu`: checked at start; each click inverts the check mark and shows the
// status bar exactly when it is checked.
QAction* addStatusBarToggle(QMenu& menu, QMainWindow& window);

} // namespace keturo::widgets
