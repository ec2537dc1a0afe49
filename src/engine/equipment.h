#pragma once
// The inputs of one determination, as the main screen holds them: options as enumerations,
// numbers as the texts the user typed (they are read with the user's separators when used).

#include <string>

namespace keturo {

// Pressure and safety accessories are classified by their own rules (accessories.h), never by
// one table of their own.
enum class EquipmentType { Vessel, Piping, Fired, PressureAccessory, SafetyAccessory };
constexpr bool isAccessory(EquipmentType type) {
    return type == EquipmentType::PressureAccessory || type == EquipmentType::SafetyAccessory;
}
enum class FluidState { Gas, Liquid };
enum class FluidGroup { Dangerous = 1, Other = 2 };
// Which of the two pressure texts is PS: the design pressure or the pressure of the assembly or
// pressure system (used for the KVI).
enum class PressureSource { Design, Kvi };

struct EquipmentRecord {
    EquipmentType type = EquipmentType::Vessel;
    FluidState state = FluidState::Gas;
    FluidGroup group = FluidGroup::Dangerous;
    bool kviWanted = true; // the Dutch screen starts ticked, the English one not
    std::string designPressureText = "0,0";
    std::string kviPressureText = "0,0";
    PressureSource pressureSource = PressureSource::Design;
    std::string sizeText = "0";      // V in litres (tables 1 to 5) or DN in mm (tables 6 to 9)
    bool unstableGas = false;        // asked for tables 1 and 6
    bool designTempAbove350 = false; // asked for table 7

    [[nodiscard]] const std::string& selectedPressureText() const {
        return pressureSource == PressureSource::Design ? designPressureText : kviPressureText;
    }
};

} // namespace keturo
