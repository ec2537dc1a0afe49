#pragma once
// The words of an item's fields, once: what a list file writes and reads for each choice (the
// command line's options read the same words), and how each face names it: the main screen's
// option (fixed texts of that screen), the equipment list's combo box and the register. One
// word does not become another: "Pressure Vessel", "Pressure vessel" and "Vessel" are the same
// vessel on three faces.

#include "engine/blanks.h"
#include "engine/classification.h"
#include "engine/equipment.h"
#include "engine/kvi.h"
#include "engine/texts.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace keturo::items {

// A choice of a field and its words.
template <typename T> struct Choice {
    T value;
    std::string_view word;                // as a list file writes it: "vessel"
    std::array<std::string_view, 3> also; // also read, lower case: "drukvat" (empty: none)
    BiText list;                          // the equipment list: "Drukvat" / "Pressure vessel"
    BiText register_ = list;              // the register: "Drukvat" / "Vessel"
};

std::span<const Choice<EquipmentType>> typeChoices();
std::span<const Choice<FluidState>> stateChoices();
std::span<const Choice<FluidGroup>> groupChoices();
std::span<const Choice<bool>> yesNoChoices();
std::span<const Choice<KviClass>> kviClassChoices();
std::span<const Choice<int>> purposeChoices(); // 1 to 4
// The category of the equipment a safety accessory was made for: I to IV.
std::span<const Choice<CategoryCode>> protectedCategoryChoices();

// The main screen's options for the type (their captions are that screen's fixed texts).
BiText screenTypeCaption(EquipmentType type);

// The choice a word names (case-insensitive, blanks trimmed): its word or one it also reads;
// nothing for any other word.
template <typename T>
std::optional<T> choiceOf(std::string_view word, std::span<const Choice<T>> choices);
template <typename T> const Choice<T>& choiceFor(T value, std::span<const Choice<T>> choices) {
    for (const Choice<T>& choice : choices) {
        if (choice.value == value) {
            return choice;
        }
    }
    return choices.front();
}

// The words the command line and a list file accept.
std::optional<EquipmentType> parseEquipmentType(std::string_view word);
std::optional<FluidState> parseFluidState(std::string_view word);
std::optional<FluidGroup> parseFluidGroup(std::string_view word);
std::optional<bool> parseYesNo(std::string_view word);
std::optional<KviClass> parseKviClass(std::string_view word);
std::optional<int> parsePurpose(std::string_view word);                    // 1 to 4
std::optional<CategoryCode> parseProtectedCategory(std::string_view word); // I to IV

} // namespace keturo::items
