#pragma once
// Reads the PrintInputs off a main screen (frmMain or frmMainEng2) by the names of its controls,
// so the screen hands over what it shows without a copy of its own.

#include "print/print_inputs.h"

class QWidget;

namespace keturo::print {

// Texts of lblTabelbepaling, lblCat, lblMod, txtDruk, txtDrukKVI, txtVolume and lblPxV; whether
// lblUitzondering is shown; the options optPSKVI, optJa and optTdJa. A control the screen lacks
// reads as empty or unselected.
PrintInputs inputsFromMainScreen(const QWidget& screen, Language language,
                                 const NumberFormat& numberFormat);

} // namespace keturo::print
