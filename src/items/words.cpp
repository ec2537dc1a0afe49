#include "words.h"

#include <algorithm>
#include <array>
#include <utility>

namespace keturo::items {
namespace {

// Letter case as the C locale, which keturo-cli runs in, sees it; without a copy of the word,
// since a batch looks up several words on each of its rows.
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// `name` is lower case.
bool sameWord(std::string_view word, std::string_view name) {
    return !name.empty() && word.size() == name.size() &&
           std::equal(word.begin(), word.end(), name.begin(),
                      [](char a, char b) { return asciiLower(a) == b; });
}

constexpr std::array<Choice<EquipmentType>, 5> kTypes{{
    {EquipmentType::Vessel,
     "vessel",
     {"drukvat"},
     {"Drukvat", "Pressure vessel"},
     {"Drukvat", "Vessel"}},
    {EquipmentType::Piping, "piping", {"leiding"}, {"Leiding", "Piping"}, {"Leiding", "Piping"}},
    {EquipmentType::Fired,
     "fired",
     {"gestookt"},
     {"Gestookt", "Fired equipment"},
     {"Gestookt", "Fired"}},
    {EquipmentType::PressureAccessory,
     "pressure-accessory",
     {"drukhoudende appendage", "pressure accessory"},
     {"Drukhoudende appendage", "Pressure accessory"}},
    {EquipmentType::SafetyAccessory,
     "safety-accessory",
     {"veiligheidsappendage", "safety accessory"},
     {"Veiligheidsappendage", "Safety accessory"}},
}};
constexpr std::array<Choice<CategoryCode>, 4> kProtectedCategories{{
    {CategoryCode::CatI, "I", {"i"}, both("I")},
    {CategoryCode::CatII, "II", {"ii"}, both("II")},
    {CategoryCode::CatIII, "III", {"iii"}, both("III")},
    {CategoryCode::CatIV, "IV", {"iv"}, both("IV")},
}};
constexpr std::array<Choice<FluidState>, 2> kStates{{
    {FluidState::Gas, "gas", {}, {"Gas", "Gas"}},
    {FluidState::Liquid, "liquid", {"vloeistof"}, {"Vloeistof", "Liquid"}},
}};
constexpr std::array<Choice<FluidGroup>, 2> kGroups{{
    {FluidGroup::Dangerous, "1", {"dangerous", "gevaarlijk"}, both("1")},
    {FluidGroup::Other, "2", {"other", "overig"}, both("2")},
}};
constexpr std::array<Choice<bool>, 2> kYesNo{{
    {false, "no", {"nee", "0", "false"}, {"Nee", "No"}},
    {true, "yes", {"ja", "1", "true"}, {"Ja", "Yes"}},
}};
constexpr std::array<Choice<KviClass>, 2> kKviClasses{{
    {KviClass::A, "a", {}, both("a")},
    {KviClass::B, "b", {}, both("b")},
}};
constexpr std::array<Choice<int>, 4> kPurposes{{
    {1, "1", {}, both("1")},
    {2, "2", {}, both("2")},
    {3, "3", {}, both("3")},
    {4, "4", {}, both("4")},
}};

} // namespace

std::span<const Choice<EquipmentType>> typeChoices() {
    return kTypes;
}
std::span<const Choice<FluidState>> stateChoices() {
    return kStates;
}
std::span<const Choice<FluidGroup>> groupChoices() {
    return kGroups;
}
std::span<const Choice<bool>> yesNoChoices() {
    return kYesNo;
}
std::span<const Choice<KviClass>> kviClassChoices() {
    return kKviClasses;
}
std::span<const Choice<int>> purposeChoices() {
    return kPurposes;
}
std::span<const Choice<CategoryCode>> protectedCategoryChoices() {
    return kProtectedCategories;
}

BiText screenTypeCaption(EquipmentType type) {
    static constexpr std::array<std::pair<EquipmentType, BiText>, 3> kCaptions{{
        {EquipmentType::Vessel, {"Drukvat", "Pressure Vessel"}},
        {EquipmentType::Piping, {"Installatieleiding", "Piping"}},
        {EquipmentType::Fired,
         {"(Brandstof)gestookte drukapparatuur", "(Fire) heated pressure equipment"}},
    }};
    return std::find_if(kCaptions.begin(), kCaptions.end(),
                        [type](const auto& caption) { return caption.first == type; })
        ->second;
}

template <typename T>
std::optional<T> choiceOf(std::string_view word, std::span<const Choice<T>> choices) {
    const std::string_view key = trimmed(word);
    for (const Choice<T>& choice : choices) {
        if (sameWord(key, choice.word) ||
            std::any_of(choice.also.begin(), choice.also.end(),
                        [key](std::string_view other) { return sameWord(key, other); })) {
            return choice.value;
        }
    }
    return std::nullopt;
}

template std::optional<EquipmentType> choiceOf(std::string_view,
                                               std::span<const Choice<EquipmentType>>);
template std::optional<FluidState> choiceOf(std::string_view, std::span<const Choice<FluidState>>);
template std::optional<FluidGroup> choiceOf(std::string_view, std::span<const Choice<FluidGroup>>);
template std::optional<bool> choiceOf(std::string_view, std::span<const Choice<bool>>);
template std::optional<KviClass> choiceOf(std::string_view, std::span<const Choice<KviClass>>);
template std::optional<int> choiceOf(std::string_view, std::span<const Choice<int>>);
template std::optional<CategoryCode> choiceOf(std::string_view,
                                              std::span<const Choice<CategoryCode>>);

std::optional<EquipmentType> parseEquipmentType(std::string_view word) {
    return choiceOf(word, typeChoices());
}
std::optional<FluidState> parseFluidState(std::string_view word) {
    return choiceOf(word, stateChoices());
}
std::optional<FluidGroup> parseFluidGroup(std::string_view word) {
    return choiceOf(word, groupChoices());
}
std::optional<bool> parseYesNo(std::string_view word) {
    return choiceOf(word, yesNoChoices());
}
std::optional<KviClass> parseKviClass(std::string_view word) {
    return choiceOf(word, kviClassChoices());
}
std::optional<int> parsePurpose(std::string_view word) {
    return choiceOf(word, purposeChoices());
}
std::optional<CategoryCode> parseProtectedCategory(std::string_view word) {
    return choiceOf(word, protectedCategoryChoices());
}

} // namespace keturo::items
