#pragma once
// The KVI screen's "Schermafdruk" / "Print screen": the screen, maximised, printed as an image on
// a landscape sheet, then back in its normal window state.

#include "engine/texts.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

class QWidget;

namespace keturo::print {

// Maximises `screen`, prints an image of its client area as displayed (every visible control,
// the buttons included, and the status bar while it is shown) in landscape, shows "De gegevens
// worden afgedrukt     " (five trailing blanks; English "Data is printed     "), ends the job after
// it is acknowledged and puts the screen back in its normal state, also when it was maximised
// before. When the printer refuses the image the job is ended and the user told that nothing was
// printed. Returns whether the image was printed.
bool printScreen(QWidget& screen, platform::Printer& printer, platform::Dialogs& dialogs,
                 Language language);

} // namespace keturo::print
