#pragma once
// A KVI hand-over as a main screen would give it, for tests and screenshots of the KVI screens.

#include "kvi/kvi_handover.h"

namespace keturo::test {

// Table, category and the number texts as the main screen shows them; `yes` answers both the
// unstable-gas and the temperature question. Group and phase follow from the table.
inline kvi::KviHandover kviHandover(Language language, int table, const char* category,
                                    const char* ps, const char* size, const char* product,
                                    bool yes = false) {
    kvi::KviHandover h;
    h.language = language;
    h.table = QString::number(table);
    h.category = QString::fromLatin1(category);
    h.pressure = QString::fromLatin1(ps);
    h.size = QString::fromLatin1(size);
    h.product = QString::fromLatin1(product);
    const bool piping = table >= 6;
    h.sizeCaption = piping ? QStringLiteral("Diameter DN") : QStringLiteral("Volume V");
    h.unitCaption = piping ? QStringLiteral("mm") : QStringLiteral("L");
    h.productCaption = piping ? QStringLiteral("PS * DN") : QStringLiteral("PS * V");
    h.group1 = table == 1 || table == 3 || table == 6 || table == 8;
    h.gas = table == 1 || table == 2 || table == 6 || table == 7;
    h.unstableGas = yes;
    h.temperatureAbove350 = yes;
    return h;
}

} // namespace keturo::test
