#pragma once
// What every screen of the program is handed: the platform seams, the list of loaded screens,
// the screen opener, the user's number format, and the ways from a main screen on to the screens
// of the layers above (the program fills them in; the screens only call them).

#include "engine/directive_edition.h"
#include "engine/kvi.h"
#include "engine/number_text.h"
#include "engine/texts.h"
#include "platform/platform.h"
#include "widgets/screen_catalogue.h"
#include "widgets/screen_registry.h"

#include <QLocale>
#include <functional>

namespace keturo::widgets {

struct AppContext {
    platform::Platform platform;
    ScreenRegistry& registry;
    ScreenOpener& opener;
    NumberFormat numberFormat;

    // Loads the main screen of a language (the start screen's buttons, the language menu).
    std::function<QWidget*(Language)> loadMainScreen;
    // Opens the KVI screen, owned by the main screen `owner`, for a determination that passed
    // the KVI pre-checks; none: nothing.
    std::function<void(const KviHandover& handover, QWidget& owner)> openKvi;
    // Opens the print-description dialog of the main screen of `language`; none: nothing.
    std::function<void(QWidget& mainScreen, Language language)> openPrint;
    // Which directive's names the screens, charts and printouts use (the View menu's choice).
    DirectiveEdition edition = DirectiveEdition::Ped97_23_EC;

    // The equipment list (one per program; none: the menus do nothing). Opens it in the language
    // of the screen `from`, or brings it forward.
    std::function<void(QWidget& from, Language language)> openEquipmentList;
    // Adds the item of the main screen `mainScreen` to the list, with a tag the user types.
    std::function<void(QWidget& mainScreen)> addToEquipmentList;
    // Asked before a main screen closes: closes the list, asking about unsaved changes first;
    // false when the user keeps it open (the main screen then stays open too).
    std::function<bool()> closeEquipmentList;
    // Called after the View menu chose another edition, so that the open equipment list names
    // its categories and modules as the main screen does; none: nothing.
    std::function<void()> editionChanged;
};

// The File-menu item of the main and KVI screens that opens the equipment list.
inline constexpr BiText kEquipmentListMenu{"Apparaten&lijst…", "E&quipment list…"};

// The separators of a locale, as the number texts read and write them.
NumberFormat numberFormatOf(const QLocale& locale);

// The edition the View menu chose, remembered between runs under "Options", "DirectiveEdition" as
// its name ("97/23/EC" or "2014/68/EU"): 97/23/EC when nothing readable was remembered.
DirectiveEdition rememberedEdition(const platform::SettingsStore& settings);
// Remembers the choice; false when the store could not be written.
bool rememberEdition(platform::SettingsStore& settings, DirectiveEdition edition);

} // namespace keturo::widgets
