#pragma once
// The layouts of the fixed-text screens, family by family, and the lookup by screen name.

#include "engine/texts.h"
#include "info/fixed_screen.h"
#include "info/screen_layout.h"

namespace keturo::info {

// Input help of the main screens and the KVI help (BRZO, tables 1b and 2b).
std::span<const ScreenLayout> helpLayouts();
// The seven article screens.
std::span<const ScreenLayout> articleLayouts();
// The thirteen conformity-module screens.
std::span<const ScreenLayout> moduleLayouts();
// Version screens, disclaimer and publisher screens.
std::span<const ScreenLayout> aboutLayouts();

// The layout of a fixed-text screen, or nullptr.
const ScreenLayout* findLayout(std::string_view name);

} // namespace keturo::info
