#pragma once
// Which of the nine conformity-assessment tables of Annex II applies, and what the size is
// called in it: a volume V in litres for vessels and fired equipment (tables 1 to 5), a nominal
// size DN in millimetres for piping (tables 6 to 9).

#include "equipment.h"

#include <optional>
#include <span>
#include <string_view>

namespace keturo {

struct TableSelectionRule {
    EquipmentType type;
    std::optional<FluidState> state; // nothing: any
    std::optional<FluidGroup> group; // nothing: any
    int table;
};

// The rules in the order they are tried; the first that holds decides.
std::span<const TableSelectionRule> tableSelectionRules();

// Table 1 to 9, or nothing when no rule holds (cannot happen with valid enumerations).
std::optional<int> selectTable(EquipmentType type, FluidState state, FluidGroup group);

[[nodiscard]] constexpr bool isPipingTable(int table) {
    return table >= 6 && table <= 9;
}

struct SizeCaptions {
    std::string_view size;    // lblVolume
    std::string_view unit;    // lblVolume1
    std::string_view product; // lblPSxV
};

// Same texts on both screens. A table that is not 1 to 5 counts as piping here.
SizeCaptions sizeCaptionsFor(int table);

// The captions the labels carry before the first table selection.
SizeCaptions designSizeCaptions();

} // namespace keturo
