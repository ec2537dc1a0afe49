#pragma once
// What every screen of the program is handed: the platform seams, the list of loaded screens,
// the screen opener, the user's number format, and the ways on to screens that later parts add.

#include "engine/number_text.h"
#include "engine/texts.h"
#include "platform/platform.h"
#include "ui/info/screen_catalogue.h"
#include "ui/settings/screen_registry.h"

#include <QLocale>
#include <functional>

namespace keturo::ui {

class MainScreen;

struct AppContext {
    platform::Platform platform;
    ScreenRegistry& registry;
    ScreenOpener& opener;
    NumberFormat numberFormat;

    // Loads the main screen of a language (the start screen's buttons, the language menu).
    std::function<MainScreen*(Language)> loadMainScreen;
    // Opens the KVI screen for a determination that passed the KVI pre-checks; none: nothing.
    std::function<void(MainScreen&)> openKvi;
    // Opens the print-description dialog; none: nothing.
    std::function<void(MainScreen&)> openPrint;
};

// The separators of a locale, as the number texts read and write them.
NumberFormat numberFormatOf(const QLocale& locale);

// "Keturo", and the version of this build ("4.0.3").
QString applicationTitle();
QString versionNumber();

} // namespace keturo::ui
