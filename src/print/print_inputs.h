#pragma once
// What the PED print page takes from a main screen: the texts and option states as the screen
// shows them at the moment of printing. Nothing is reformatted; the page prints these texts as
// they stand and reads only P and V back as numbers, for the chart marker.

#include "engine/directive_edition.h"
#include "engine/equipment.h"
#include "engine/number_text.h"
#include "engine/texts.h"

#include <QString>

namespace keturo::print {

struct PrintInputs {
    Language language = Language::Dutch;
    QString table;               // lblTabelbepaling: "1" to "9" (anything else: no chart)
    QString category;            // lblCat
    bool exceptionShown = false; // lblUitzondering visible
    QString modules;             // lblMod
    QString designPressure;      // txtDruk
    QString kviPressure;         // txtDrukKVI
    PressureSource pressureSource = PressureSource::Design; // optPS or optPSKVI
    QString size;                                           // txtVolume: V in litres or DN in mm
    QString product;                                        // lblPxV
    bool unstableGas = false;                               // optJa
    bool temperatureAbove350 = false;                       // optTdJa
    NumberFormat numberFormat = NumberFormat::comma(); // the separators the boxes are typed with
    DirectiveEdition edition = DirectiveEdition::Ped97_23_EC; // mnuNamen2014 checked: 2014/68/EU

    // The pressure text of the selected row: the one the page prints and the marker uses.
    [[nodiscard]] const QString& selectedPressure() const {
        return pressureSource == PressureSource::Design ? designPressure : kviPressure;
    }
};

} // namespace keturo::print
