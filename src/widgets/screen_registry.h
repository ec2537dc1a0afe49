#pragma once
// The screens that are loaded, oldest first. Closing a main or KVI screen closes every screen
// loaded after the oldest one, newest first; when the last screen has gone the program ends.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

namespace keturo::widgets {

class ScreenRegistry : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A screen has loaded; it leaves the list when it is closed or destroyed.
    void add(QWidget* screen);
    void remove(QWidget* screen);

    [[nodiscard]] QList<QWidget*> screens() const;
    [[nodiscard]] int indexOf(const QWidget* screen) const;
    // The loaded screen with that object name, newest first; nullptr when none is.
    [[nodiscard]] QWidget* find(const QString& objectName) const;

    // Closes the screens from the newest down to position 1, leaving position 0 and `closing`
    // (the screen that is closing now and must not be closed a second time).
    void closeAfterFirst(const QWidget* closing);

    // Loads a screen in place of others: closes the loaded screens named `replaced` (before the
    // new one exists, so that its own closing rule cannot reach it), makes the new screen with
    // `make`, lets `place` put it, shows it, and closes the start screen should it still be open.
    QWidget* showInPlaceOf(std::initializer_list<QString> replaced,
                           const std::function<QWidget*()>& make,
                           const std::function<void(QWidget&)>& place);

signals:
    // The list has become empty and stayed so until the events of the moment were handled
    // (a language switch loads the next main screen right after closing the old one).
    void allClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prune();
    void checkEmptyLater();

    std::vector<QPointer<QWidget>> screens_;
    bool announcedEmpty_ = false;
};

} // namespace keturo::widgets
