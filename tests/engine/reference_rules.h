#pragma once
// A second, independent reading of the category rules of the nine Annex II tables and of the KVI
// rules, written as plain conditions. The differential test runs it beside the engine; it shares
// no code with the engine, only the enumerations used for results.

#include "engine/classification.h"
#include "engine/kvi.h"

#include <string>

namespace keturo::reference {

// The 1-based number of the rule of `table` that decides (0 when none does); the category and
// the exception flag it gives are written through the pointers (Undetermined / false for 0).
int referenceRule(int table, double ps, double size, double product, bool unstable, bool ts350,
                  CategoryCode* category, bool* exception);

// One KVI case: the main screen's table, its category and numbers and the two yes/no answers.
struct KviCase {
    int pedTable = 0;
    CategoryCode category = CategoryCode::Undetermined;
    double ps = 0;
    double size = 0;
    double product = 0; // as the main screen shows it
    bool group1 = true; // hazard group 1 (dangerous) or 2
    bool gas = true;
    bool unstable = false;
    bool ts350 = false;
};

// The product as the main screen shows it: general text with 15 significant digits, read back.
double referenceShownProduct(double product);

// The main screen's category text.
std::string referenceCategoryText(CategoryCode category, bool dutch);

struct Opening {
    std::string table; // "5" for table 5, empty for the others until refined
    std::string categoryNl;
    std::string categoryEn;
    std::string hazardNl;
    std::string hazardEn;
    std::string phaseNl;
    std::string phaseEn;
    bool unstableMarker = false;
    bool reclassificationNote = false;
    bool temperatureMarker = false;
    KviVerdict verdict = KviVerdict::Pending;
    bool careNote = false;
    friend bool operator==(const Opening&, const Opening&) = default;
};
// The KVI screen as it opens.
Opening referenceOpening(const KviCase& kvi);

struct Refined {
    std::string table; // "1a" ... "9b"
    KviVerdict verdict = KviVerdict::Pending;
    VerdictPanel panel = VerdictPanel::General;
    AdditionalData additional = AdditionalData::None;
    bool careNote = false;
    bool exceptionLine6b = false;
    bool temperatureMarker = false; // after refinement (the opening's marker stays)
    friend bool operator==(const Refined&, const Refined&) = default;
};
// The screen right after the first confirmation of the refinement dialog (not for table 5).
Refined referenceRefinement(const KviCase& kvi, KviClass kviClass);

// The verdict label's text for KVI table `table` ("1a" ... "9b", "5").
std::string referenceVerdictText(KviVerdict verdict, const std::string& table, bool dutch);

// The 1b procedure: whether the storage purpose must be asked.
bool referenceAsks1b(double ps, double size, double product);

struct Decision {
    KviVerdict verdict = KviVerdict::Pending;
    bool careNote = false;
    friend bool operator==(const Decision&, const Decision&) = default;
};
// The determine buttons of the 1b panel (purpose 1 to 4) and the 2b panel (purpose 1 to 3).
Decision referenceDecide1b(const KviCase& kvi, int purpose);
Decision referenceDecide2b(const KviCase& kvi, int purpose);

} // namespace keturo::reference
