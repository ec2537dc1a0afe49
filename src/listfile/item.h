#pragma once
// One item of equipment as the command line and an equipment list describe it, and everything the
// engine says of it.

#include "engine/determination.h"
#include "engine/equipment.h"
#include "engine/kvi.h"
#include "engine/number_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace keturo::listfile {

// The record of an item as the command line and the batch file state it, before anything is read
// into it: no KVI asked for, no number typed.
EquipmentRecord blankRecord();

struct ItemSpec {
    std::string tag;
    // The item as a main screen would hold it after typing in the design pressure: the KVI
    // pressure box holds the same text (setPressure writes both) and the design pressure is PS.
    EquipmentRecord record = blankRecord();
    std::optional<KviClass> kviClass;
    std::optional<int> kviPurpose;

    void setPressure(std::string_view text) {
        record.designPressureText = text;
        record.kviPressureText = text;
    }
};

enum class ItemErrorKind {
    NotNumeric,      // a number does not read (or its product is beyond a double)
    AmbiguousNumber, // a number reads two ways
    SizeNotPositive, // V or DN is not above zero
    InvalidRow,      // a batch row that cannot be read as an item
    InvalidPurpose,  // a storage purpose the KVI table does not have
};
// How JSON names the kind: "not_numeric", "ambiguous_number", "size_not_positive",
// "invalid_row", "invalid_purpose".
std::string_view errorCode(ItemErrorKind kind);

struct ItemError {
    ItemErrorKind kind;
    std::string message;
};

struct KviOutcome {
    bool applicable = false;
    std::string message; // the pre-check's information message when not applicable
    KviResult result;
};

struct ItemOutcome {
    std::string tag;
    Determination determination; // the table, category, rule, modules, product and marker
    std::optional<KviOutcome> kvi;
    std::optional<ItemError> error;
    NumberFormat format = NumberFormat::dot(); // the item's numbers were read with it

    [[nodiscard]] bool ok() const { return !error.has_value(); }
    // Classified: no error, or only a storage purpose that the KVI table does not have.
    [[nodiscard]] bool classified() const {
        return !error || error->kind == ItemErrorKind::InvalidPurpose;
    }
};

// Determines the item (its numbers read without a locale to go by) and, when asked, runs the KVI
// determination as the screens would: the refinement with the class, then the storage purpose
// and its determine button.
// Its texts name what the directive's `edition` names.
ItemOutcome evaluate(const ItemSpec& spec, const NumberFormat& format, Language language,
                     DirectiveEdition edition = DirectiveEdition::Ped97_23_EC);

// The rule that decided the item in words, its numbers written with the item's separators;
// empty when the item did not classify.
std::string ruleText(const ItemOutcome& item, Language language);

// "ambiguous number '1,500': write 1500, or 1,5 with --decimal ,": the hint for a number that
// reads two ways (checkGrouping). Without a --decimal option to name (`decimalOption` false), the
// decimal reading is given in `format`: "write 1500 or 1.5".
std::string ambiguousNumberMessage(std::string_view text, const NumberFormat& format,
                                   Language language, bool decimalOption);

// Blanks as the C locale, which keturo-cli runs in, sees them.
[[nodiscard]] constexpr bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Words the command line and the batch file accept (case-insensitive, blanks trimmed).
std::optional<EquipmentType> parseEquipmentType(std::string_view word);
std::optional<FluidState> parseFluidState(std::string_view word);
std::optional<FluidGroup> parseFluidGroup(std::string_view word);
std::optional<bool> parseYesNo(std::string_view word);
std::optional<KviClass> parseKviClass(std::string_view word);
std::optional<int> parsePurpose(std::string_view word); // 1 to 4

} // namespace keturo::listfile
