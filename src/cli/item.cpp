#include "item.h"

#include "engine/table_selection.h"
#include "engine/validation.h"
#include "messages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace keturo::cli {
namespace {

// Blanks and letter case as the C locale, which keturo-cli runs in, sees them; without a copy of
// the word, since a batch looks up several words on each of its rows.
bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view trimmedWord(std::string_view word) {
    while (!word.empty() && isAsciiSpace(word.front())) {
        word.remove_prefix(1);
    }
    while (!word.empty() && isAsciiSpace(word.back())) {
        word.remove_suffix(1);
    }
    return word;
}

// `name` is lower case.
bool sameWord(std::string_view word, std::string_view name) {
    return word.size() == name.size() &&
           std::equal(word.begin(), word.end(), name.begin(),
                      [](char a, char b) { return asciiLower(a) == b; });
}

template <typename T, std::size_t N>
std::optional<T> lookUp(std::string_view word,
                        const std::array<std::pair<std::string_view, T>, N>& words) {
    const std::string_view key = trimmedWord(word);
    for (const auto& [name, value] : words) {
        if (sameWord(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

// Runs the storage-purpose step of KVI table 1b or 2b for the chosen option.
std::optional<ItemError> decidePurpose(KviResult& result, const KviInputs& inputs, int purpose,
                                       Language language) {
    if (result.additionalData == AdditionalData::Table1b) {
        clearTable1b(result, purpose);
        decideTable1b(result, inputs);
    } else if (result.additionalData == AdditionalData::Table2b) {
        if (purpose > kDefaultPurpose2b) {
            return ItemError{"invalid_purpose",
                             std::string(say(language, "opslagdoel van tabel 2b moet 1 tot 3 zijn",
                                             "storage purpose of table 2b must be 1 to 3"))};
        }
        clearTable2b(result, purpose);
        decideTable2b(result, inputs);
    }
    return std::nullopt;
}

// A number typed without a locale to go by that reads two ways, or a first group of 0: the item's
// error, before anything is read. Nothing when the text is plain.
std::optional<ItemError> groupingError(std::string_view text, const NumberFormat& format,
                                       Language language) {
    switch (checkGrouping(text, format)) {
    case Grouping::Plain:
        return std::nullopt;
    case Grouping::ZeroGroup:
        return ItemError{"not_numeric", std::string(notNumericMessage().in(language))};
    case Grouping::Ambiguous:
        break;
    }
    return ItemError{"ambiguous_number", ambiguousNumberMessage(text, format, language, true)};
}

} // namespace

std::string ambiguousNumberMessage(std::string_view text, const NumberFormat& format,
                                   Language language, bool decimalOption) {
    const std::string_view shown = trimmedWord(text);
    // The grouped reading without its separator, the decimal one without trailing zeros.
    std::string whole;
    std::string decimal(shown);
    const std::size_t separator = shown.find(format.group);
    whole.append(shown.substr(0, separator)).append(shown.substr(separator + format.group.size()));
    const std::size_t exponent = decimal.find_first_of("eE");
    const std::size_t digitsEnd = exponent == std::string::npos ? decimal.size() : exponent;
    std::size_t cut = digitsEnd;
    while (cut > separator + format.group.size() + 1 && decimal[cut - 1] == '0') {
        --cut;
    }
    decimal.erase(cut, digitsEnd - cut);
    if (!decimalOption) {
        decimal.replace(separator, format.group.size(), format.decimal); // no other separator
    }
    std::string message(say(language, "dubbelzinnig getal '", "ambiguous number '"));
    message.append(shown).append(say(language, "': schrijf ", "': write ")).append(whole);
    if (decimalOption) {
        message.append(say(language, ", of ", ", or "))
            .append(decimal)
            .append(say(language, " met --decimal ", " with --decimal "))
            .append(format.group);
    } else {
        message.append(say(language, " of ", " or ")).append(decimal);
    }
    return message;
}

std::optional<EquipmentType> parseEquipmentType(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, EquipmentType>, 6> kWords{{
        {"vessel", EquipmentType::Vessel},
        {"drukvat", EquipmentType::Vessel},
        {"piping", EquipmentType::Piping},
        {"leiding", EquipmentType::Piping},
        {"fired", EquipmentType::Fired},
        {"gestookt", EquipmentType::Fired},
    }};
    return lookUp(word, kWords);
}

std::optional<FluidState> parseFluidState(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, FluidState>, 3> kWords{{
        {"gas", FluidState::Gas},
        {"liquid", FluidState::Liquid},
        {"vloeistof", FluidState::Liquid},
    }};
    return lookUp(word, kWords);
}

std::optional<FluidGroup> parseFluidGroup(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, FluidGroup>, 6> kWords{{
        {"1", FluidGroup::Dangerous},
        {"2", FluidGroup::Other},
        {"dangerous", FluidGroup::Dangerous},
        {"gevaarlijk", FluidGroup::Dangerous},
        {"other", FluidGroup::Other},
        {"overig", FluidGroup::Other},
    }};
    return lookUp(word, kWords);
}

std::optional<bool> parseYesNo(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, bool>, 8> kWords{{
        {"yes", true},
        {"ja", true},
        {"1", true},
        {"true", true},
        {"no", false},
        {"nee", false},
        {"0", false},
        {"false", false},
    }};
    return lookUp(word, kWords);
}

std::optional<KviClass> parseKviClass(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, KviClass>, 2> kWords{{
        {"a", KviClass::A},
        {"b", KviClass::B},
    }};
    return lookUp(word, kWords);
}

std::optional<int> parsePurpose(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, int>, 4> kWords{{
        {"1", 1},
        {"2", 2},
        {"3", 3},
        {"4", 4},
    }};
    return lookUp(word, kWords);
}

ItemOutcome evaluate(const ItemSpec& spec, const NumberFormat& format, Language language) {
    ItemOutcome out;
    out.tag = spec.tag;
    out.table = selectTable(spec.type, spec.state, spec.group);
    const int table = out.table.value_or(0);
    for (const std::string* number : {&spec.psText, &spec.sizeText}) {
        if (auto problem = groupingError(*number, format, language)) {
            out.error = std::move(problem);
            return out;
        }
    }

    // The design pressure is PS; the KVI pressure box holds the same text, as it does on the
    // main screen after typing in the design pressure.
    EquipmentRecord record;
    record.type = spec.type;
    record.state = spec.state;
    record.group = spec.group;
    record.designPressureText = spec.psText;
    record.kviPressureText = spec.psText;
    record.sizeText = spec.sizeText;
    record.unstableGas = spec.unstableGas;
    record.designTempAbove350 = spec.temperatureAbove350;

    const ValidationResult valid = validateInputs(record, table, format);
    if (!valid.ok()) {
        out.error = ItemError{valid.failure == ValidationFailure::NotNumeric ? "not_numeric"
                                                                             : "size_not_positive",
                              std::string(valid.message.in(language))};
        return out;
    }
    out.product = formatGeneral(valid.product, NumberFormat::dot());
    out.classification = classify(
        {table, valid.ps, valid.size, valid.product, spec.unstableGas, spec.temperatureAbove350});
    out.marker = markerPosition(valid.ps, valid.size);

    if (!spec.kviWanted) {
        return out;
    }
    KviOutcome kvi;
    const KviPreCheckResult check = kviPreCheck(valid.ps, valid.size);
    if (check.outcome != KviPreCheck::Passed) {
        kvi.message = std::string(check.message.in(language));
        out.kvi = std::move(kvi);
        return out;
    }
    kvi.applicable = true;
    // The KVI rules read the product as it is shown: the text above, read back.
    const KviInputs inputs{
        table,
        out.classification.category,
        valid.ps,
        valid.size,
        parseLocaleNumber(out.product, NumberFormat::dot()).value_or(valid.product),
        spec.group == FluidGroup::Dangerous,
        spec.state == FluidState::Gas,
        spec.unstableGas,
        spec.temperatureAbove350};
    kvi.result = openKvi(inputs);
    if (spec.kviClass) {
        applyRefinement(kvi.result, inputs, *spec.kviClass);
        if (spec.kviPurpose) {
            if (auto problem = decidePurpose(kvi.result, inputs, *spec.kviPurpose, language)) {
                out.error = std::move(problem);
            }
        }
    }
    out.kvi = std::move(kvi);
    return out;
}

} // namespace keturo::cli
