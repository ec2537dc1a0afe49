// keturo: the desktop program. Starts on the start screen; the program ends when its last screen
// has closed.

#include "info/info_screens.h"
#include "kvi/kvi_screen.h"
#include "platform/qt_platform.h"
#include "print/file_chooser.h"
#include "print/print_controller.h"
#include "print/qt_printer.h"
#include "print/screen_print.h"
#include "ui/common/look.h"
#include "ui/info/screen_catalogue.h"
#include "ui/main/app_context.h"
#include "ui/main/main_screen.h"
#include "ui/main/navigator.h"
#include "ui/settings/screen_registry.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

// Start-up measurement (bench/startup.sh): KETURO_STARTUP_PROBE=splash ends the program at the
// first idle moment after the start screen has shown, =main after the Dutch main screen has loaded
// and shown as the start screen's Dutch button loads it. Unset, the program runs as always.
void armStartupProbe(keturo::ui::AppContext& context) {
    const QByteArray probe = qgetenv("KETURO_STARTUP_PROBE");
    if (probe.isEmpty()) {
        return;
    }
    if (probe == "main") {
        context.loadMainScreen(keturo::Language::Dutch);
    } else if (probe != "splash") {
        std::fprintf(stderr, "keturo: KETURO_STARTUP_PROBE must be splash or main\n");
        return;
    }
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace

int main(int argc, char* argv[]) {
    // Answered before any window system is needed.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("keturo %s\n", KETURO_VERSION);
        return 0;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Keturo"));
    QApplication::setOrganizationName(QStringLiteral("Keturo"));
    QApplication::setApplicationVersion(QStringLiteral(KETURO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("example.ostrel.Keturo"));
    // The program ends when its list of loaded screens is empty, not when a window happens to be
    // the last one visible (a language switch closes one main screen before the next shows).
    QApplication::setQuitOnLastWindowClosed(false);
    keturo::ui::registerFonts();

    keturo::platform::QtDialogs dialogs;
    keturo::platform::QtSettingsStore settings;
    keturo::platform::QtClock clock;
    keturo::platform::QtShell shell;
    keturo::print::QtFileChooser files;
    keturo::print::QtPrinter printer(dialogs, files);
    keturo::ui::ScreenRegistry registry;
    keturo::ui::ScreenOpener opener(dialogs, registry);
    keturo::ui::AppContext context{{dialogs, settings, clock, shell, &printer},
                                   registry,
                                   opener,
                                   keturo::ui::numberFormatOf(QLocale::system()),
                                   {},
                                   {},
                                   {}};
    context.loadMainScreen = [&context, &printer](keturo::Language language) {
        printer.setLanguage(language); // the printer's own messages follow the screens
        return keturo::ui::loadMainScreen(context, language);
    };
    context.openKvi = [&context, &printer, &dialogs](keturo::ui::MainScreen& main) {
        auto* screen = keturo::kvi::openKviScreen(main.kviHandover(), context, &main);
        screen->setPrintHandler([&printer, &dialogs](keturo::kvi::KviScreen& kvi) {
            keturo::print::printScreen(kvi, printer, dialogs, kvi.language());
        });
    };
    context.openPrint = [&context, &printer, &dialogs, &clock](keturo::ui::MainScreen& main) {
        keturo::print::openPrintDialog(main, main.language(), context.numberFormat,
                                       {dialogs, printer, clock});
    };
    keturo::info::registerInformationScreens(opener, shell, dialogs);
    QObject::connect(&registry, &keturo::ui::ScreenRegistry::allClosed, &application,
                     &QCoreApplication::quit);

    keturo::ui::showStartScreen(context);
    armStartupProbe(context);
    return QApplication::exec();
}
