#pragma once
// The seams one screen may use, handed over as one object.

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

namespace keturo::platform {

struct Platform {
    Dialogs& dialogs;
    SettingsStore& settings;
    Clock& clock;
    Shell& shell;
    Printer* printer = nullptr; // none until printing is available
};

} // namespace keturo::platform
