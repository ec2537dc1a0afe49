#include "widgets/status_bar.h"

#include "widgets/twips.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

namespace keturo::widgets {

namespace {

QLabel* addPanel(QStatusBar& bar, const QString& name, int stretch) {
    auto* panel = new QLabel(&bar);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    if (stretch == 0) {
        panel->setFixedWidth(px(1440));
        panel->setAlignment(Qt::AlignCenter);
    }
    bar.addPermanentWidget(panel, stretch);
    return panel;
}

} // namespace

QStatusBar* installStatusBar(QMainWindow& window, const QString& text,
                             const platform::Clock& clock) {
    auto* bar = new QStatusBar(&window);
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setSizeGripEnabled(false);
    window.setStatusBar(bar);
    addPanel(*bar, QStringLiteral("sbStatusBarText"), 1)->setText(text);
    QLabel* date = addPanel(*bar, QStringLiteral("sbStatusBarDate"), 0);
    QLabel* time = addPanel(*bar, QStringLiteral("sbStatusBarTime"), 0);
    const auto refresh = [date, time, &clock] {
        const QDateTime now = clock.now();
        date->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
        time->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
    };
    refresh();
    auto* timer = new QTimer(bar);
    timer->setObjectName(QStringLiteral("sbStatusBarTimer"));
    QObject::connect(timer, &QTimer::timeout, bar, refresh);
    timer->start(1000);
    return bar;
}

QAction* addStatusBarToggle(QMenu& menu, QMainWindow& window) {
    QAction* toggle = menu.addAction(QStringLiteral("Status &Bar"));
    toggle->setObjectName(QStringLiteral("mnuViewStatusBar"));
    toggle->setCheckable(true);
    toggle->setChecked(true);
    QObject::connect(toggle, &QAction::toggled, &window, [&window](bool checked) {
        if (window.statusBar() != nullptr) {
            window.statusBar()->setVisible(checked);
        }
    });
    return toggle;
}

} // namespace keturo::widgets
