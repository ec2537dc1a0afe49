#include "widgets/screen_registry.h"

#include <QEvent>
#include <QTimer>
#include <algorithm>

namespace keturo::widgets {

void ScreenRegistry::add(QWidget* screen) {
    if (screen == nullptr || indexOf(screen) >= 0) {
        return;
    }
    screens_.emplace_back(screen);
    announcedEmpty_ = false;
    screen->installEventFilter(this);
    connect(screen, &QObject::destroyed, this, [this] {
        prune();
        checkEmptyLater();
    });
}

void ScreenRegistry::remove(QWidget* screen) {
    const auto found = std::find(screens_.begin(), screens_.end(), screen);
    if (found == screens_.end()) {
        return;
    }
    screens_.erase(found);
    screen->removeEventFilter(this);
    checkEmptyLater();
}

QList<QWidget*> ScreenRegistry::screens() const {
    QList<QWidget*> result;
    for (const auto& screen : screens_) {
        if (screen) {
            result << screen.data();
        }
    }
    return result;
}

int ScreenRegistry::indexOf(const QWidget* screen) const {
    const QList<QWidget*> all = screens();
    return static_cast<int>(all.indexOf(const_cast<QWidget*>(screen)));
}

QWidget* ScreenRegistry::find(const QString& objectName) const {
    const QList<QWidget*> all = screens();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if ((*it)->objectName() == objectName) {
            return *it;
        }
    }
    return nullptr;
}

void ScreenRegistry::closeAfterFirst(const QWidget* closing) {
    // Closing one screen can close others, so walk a snapshot and skip what has gone.
    const QList<QWidget*> snapshot = screens();
    QList<QPointer<QWidget>> guarded;
    for (QWidget* screen : snapshot) {
        guarded << QPointer<QWidget>(screen);
    }
    for (qsizetype i = guarded.size() - 1; i >= 1; --i) {
        QWidget* screen = guarded.at(i).data();
        if (screen == nullptr || screen == closing || indexOf(screen) < 0) {
            continue;
        }
        if (screen->close()) {
            remove(screen);
        }
    }
}

QWidget* ScreenRegistry::showInPlaceOf(std::initializer_list<QString> replaced,
                                       const std::function<QWidget*()>& make,
                                       const std::function<void(QWidget&)>& place) {
    for (const QString& name : replaced) {
        if (QWidget* old = find(name)) {
            old->close();
        }
    }
    QWidget* screen = make();
    place(*screen);
    screen->show();
    if (QWidget* splash = find(QStringLiteral("frmSplash"))) {
        splash->close();
    }
    return screen;
}

bool ScreenRegistry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        // Whether the close went through is known only after the screen has handled it.
        QPointer<QWidget> screen(qobject_cast<QWidget*>(watched));
        QTimer::singleShot(0, this, [this, screen] {
            if (screen && !screen->isVisible()) {
                remove(screen.data());
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

void ScreenRegistry::prune() {
    screens_.erase(std::remove_if(screens_.begin(), screens_.end(),
                                  [](const QPointer<QWidget>& screen) { return screen.isNull(); }),
                   screens_.end());
}

void ScreenRegistry::checkEmptyLater() {
    QTimer::singleShot(0, this, [this] {
        prune();
        if (screens_.empty() && !announcedEmpty_) {
            announcedEmpty_ = true;
            emit allClosed();
        }
    });
}

} // namespace keturo::widgets
