#pragma once
// What the KVI screen reads from the main screen once, when it opens: the texts and option
// states as the main screen shows them at the end of step 4.

#include "engine/texts.h"

#include <QString>

namespace keturo::kvi {

struct KviHandover {
    Language language = Language::Dutch;
    QString table;                    // lblTabelbepaling: "1" to "9"
    QString category;                 // lblCat
    QString pressure;                 // txtDruk when optPS is selected, else txtDrukKVI
    QString size;                     // txtVolume
    QString product;                  // lblPxV
    QString sizeCaption;              // lblVolume: "Volume V" or "Diameter DN"
    QString unitCaption;              // lblVolume1: "L" or "mm"
    QString productCaption;           // lblPSxV: "PS * V" or "PS * DN"
    bool group1 = true;               // optGevaarlijk
    bool gas = true;                  // optGas
    bool unstableGas = false;         // optJa
    bool temperatureAbove350 = false; // optTdJa
};

} // namespace keturo::kvi
