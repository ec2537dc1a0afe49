#pragma once
// The information screens (help, KVI help, articles, modules, version, disclaimer, publisher)
// built from their layouts, with the little behaviour some of them have.

#include "engine/directive_edition.h"
#include "info/fixed_screen.h"
#include "info/system_information.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "widgets/screen_catalogue.h"

#include <QStringList>
#include <functional>

namespace keturo::info {

// What the screens need from the desktop.
struct InfoServices {
    platform::Shell& shell;
    platform::Dialogs& dialogs;
    SystemInfoRoute route = nativeSystemInfoRoute();
    QStringList searchPath = processSearchPath();
    // Whose names the main screens show: a module screen whose module 2014/68/EU renamed says
    // the new name in one added line.
    DirectiveEdition edition = DirectiveEdition::Ped97_23_EC;
};

// Names of every information screen this library builds.
QStringList informationScreenNames();

// Builds one information screen owned by `owner` (not yet shown), or nullptr for another name.
FixedScreen* buildInformationScreen(std::string_view name, QWidget* owner,
                                    const InfoServices& services);

// Registers a builder for every information screen on the opener. The shell and dialogs must
// outlive the opener; `edition`, when given, says whose names the screens shown now use.
void registerInformationScreens(widgets::ScreenOpener& opener, platform::Shell& shell,
                                platform::Dialogs& dialogs,
                                std::function<DirectiveEdition()> edition = {});

} // namespace keturo::info
