/*
 * Builds a GUI test environment: a fixed locale, isolated settings files, a pinned clock and an
 * app context wired to fixture-owned services. A watchdog polls every 50 ms for stray modal
 * dialogs. Teardown closes every registered screen, and problems() gathers unexpected messages,
 * caught modals and unused scripted answers into one report.
 */
#include "ui_fixture.h"

#include "ui/common/look.h"
#include "ui/main/main_screen.h"
#include "ui/main/navigator.h"

#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace keturo::test {

// Makes locale-dependent number and date formatting the same on every host machine.
void pinDutchLocale() {
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

ModalWatchdog::ModalWatchdog() {
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::check);
    // Any modal found is logged and closed, so a test stuck in a dialog's event loop can continue.
    timer_.start(50);
}

void ModalWatchdog::check() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        caught_ << QStringLiteral("%1 '%2'").arg(
            QString::fromLatin1(modal->metaObject()->className()), modal->objectName());
        modal->close();
    }
}

UiFixture::UiFixture() : clock(QDateTime(QDate(2010, 1, 15), QTime(9, 30))) {
    pinDutchLocale();
    // Test mode plus setPath sends user-scope settings in both formats into settingsFolder,
    // keeping real user settings untouched.
    QStandardPaths::setTestModeEnabled(true);
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, settingsFolder.path());
    }
    ui::registerFonts();
    // numberFormatOf(QLocale()) reads the default locale, so pinDutchLocale must run before this
    // line.
    context =
        std::make_unique<ui::AppContext>(ui::AppContext{{dialogs, settings, clock, shell, &printer},
                                                        registry,
                                                        opener,
                                                        ui::numberFormatOf(QLocale()),
                                                        {},
                                                        [this](ui::MainScreen&) { ++kviOpened; },
                                                        {}});
    // Assigned after construction because the lambda dereferences context, which must already
    // exist when it runs.
    context->loadMainScreen = [this](Language language) {
        return ui::loadMainScreen(*context, language);
    };
    QObject::connect(&registry, &ui::ScreenRegistry::allClosed, [this] { ++allClosedSignals; });
}

UiFixture::~UiFixture() {
    closeAll();
}

ui::MainScreen* UiFixture::openMain(Language language) {
    ui::MainScreen* screen = ui::loadMainScreen(*context, language);
    // A screen that never becomes active only triggers a warning; it is still returned.
    QApplication::setActiveWindow(screen);
    if (!QTest::qWaitForWindowActive(screen)) {
        qWarning("main screen did not become active");
    }
    return screen;
}

void UiFixture::closeAll() {
    // Screens are closed through a copy in reverse registration order, so closing cannot disturb
    // the loop.
    const auto screens = registry.screens();
    for (auto it = screens.crbegin(); it != screens.crend(); ++it) {
        (*it)->close();
    }
    // Flushes deleteLater requests so closed screens are actually destroyed before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Returns an empty string when nothing went wrong; otherwise one line per problem.
QString UiFixture::problems() const {
    QStringList found;
    for (const auto& shown : dialogs.messages()) {
        if (!shown.expected) {
            found << QStringLiteral("unexpected message: ") + shown.message.text;
        }
    }
    for (const QString& modal : watchdog.caught()) {
        found << QStringLiteral("unexpected modal dialog: ") + modal;
    }
    if (!dialogs.scriptUsedUp()) {
        found << QStringLiteral("a scripted answer was not asked for");
    }
    return found.join(QLatin1Char('\n'));
}

void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    // Selecting all and pressing Delete clears old text, then real key events type the new text.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

} // namespace keturo::test
