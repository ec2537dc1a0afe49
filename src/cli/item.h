#pragma once
// One item of equipment as the command line describes it, and everything the engine says of it.

#include "engine/chart_geometry.h"
#include "engine/classification.h"
#include "engine/equipment.h"
#include "engine/kvi.h"
#include "engine/number_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace keturo::cli {

struct ItemSpec {
    std::string tag;
    EquipmentType type = EquipmentType::Vessel;
    FluidState state = FluidState::Gas;
    FluidGroup group = FluidGroup::Dangerous;
    std::string psText;
    std::string sizeText;
    bool unstableGas = false;
    bool temperatureAbove350 = false;
    bool kviWanted = false;
    std::optional<KviClass> kviClass;
    std::optional<int> kviPurpose;
};

struct ItemError {
    // not_numeric, ambiguous_number, size_not_positive, invalid_row, invalid_purpose
    std::string code;
    std::string message;
};

struct KviOutcome {
    bool applicable = false;
    std::string message; // the pre-check's information message when not applicable
    KviResult result;
};

struct ItemOutcome {
    std::string tag;
    std::optional<int> table;
    Classification classification;
    std::string product; // formatGeneral of PS * V (or PS * DN) with '.'
    MarkerPosition marker;
    std::optional<KviOutcome> kvi;
    std::optional<ItemError> error;

    [[nodiscard]] bool ok() const { return !error.has_value(); }
};

// Classifies the item and, when asked, runs the KVI determination as the screens would: the
// refinement with the class, then the storage purpose and its determine button.
ItemOutcome evaluate(const ItemSpec& spec, const NumberFormat& format, Language language);

// "ambiguous number '1,500': write 1500, or 1,5 with --decimal ,": the hint for a number that
// reads two ways (checkGrouping). Without a --decimal option to name (`decimalOption` false), the
// decimal reading is given in `format`: "write 1500 or 1.5".
std::string ambiguousNumberMessage(std::string_view text, const NumberFormat& format,
                                   Language language, bool decimalOption);

// Words the command line and the batch file accept (case-insensitive, blanks trimmed).
std::optional<EquipmentType> parseEquipmentType(std::string_view word);
std::optional<FluidState> parseFluidState(std::string_view word);
std::optional<FluidGroup> parseFluidGroup(std::string_view word);
std::optional<bool> parseYesNo(std::string_view word);
std::optional<KviClass> parseKviClass(std::string_view word);
std::optional<int> parsePurpose(std::string_view word); // 1 to 4

} // namespace keturo::cli
