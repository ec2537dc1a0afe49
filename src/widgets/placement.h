#pragma once
// The window placement a KVI screen leaves behind when it closes: written to the per-user store,
// never read back (every screen opens centred).

#include "platform/settings_store.h"

class QWidget;

namespace keturo::widgets {

// Writes "MainLeft", "MainTop", "MainWidth" and "MainHeight" (outer frame, twips, decimal text)
// under "Settings". A minimised window writes nothing. False when the window was minimised or
// the store refused a value; the caller's closing goes on either way.
bool storeWindowPlacement(const QWidget& window, platform::SettingsStore& store);

} // namespace keturo::widgets
