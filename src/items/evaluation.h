#pragma once
// Everything the engine says of an item: its determination, the KVI determination run as the
// screens would run it, and its error, worded for who reads it.

#include "engine/determination.h"
#include "engine/number_text.h"
#include "engine/presentation.h"
#include "item.h"

#include <optional>
#include <string>
#include <string_view>

namespace keturo::items {

enum class ItemErrorKind {
    NotNumeric,      // a number does not read (or its product is beyond a double)
    AmbiguousNumber, // a number reads two ways
    SizeNotPositive, // V or DN is not above zero
    InvalidRow,      // a batch row that cannot be read as an item
    InvalidPurpose,  // a storage purpose the KVI table does not have
    InvalidHazards,  // hazard statements from which no group follows (an unknown one, H226 alone
                     // without TS and flashpoint)
    GroupMismatch,   // the group given is not the group the hazard statements give
};
// How JSON names the kind: "not_numeric", "ambiguous_number", "size_not_positive",
// "invalid_row", "invalid_purpose", "invalid_hazards", "group_mismatch".
std::string_view errorCode(ItemErrorKind kind);

struct ItemError {
    ItemErrorKind kind;
    std::string message;
    // Where it lies, for a row of a list: the list column ("ps") when it is about one field, and
    // the file line the row starts on when the row came from a file.
    std::string_view column = {};
    std::size_t line = 0;

    // The message with its place before it: "line 4, column ps: not a number: 'ten'"
    // ("regel 4, kolom ps: ..."), "line 2: 7 fields, ...", or the message alone.
    [[nodiscard]] std::string text(Language language) const;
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
    // The fluid group used, given or derived; nothing where neither (fired equipment without a
    // group, or statements from which no group follows).
    std::optional<FluidGroup> group;
    // Why, where it was derived from hazard statements, TS and flashpoint: "group 1: H220
    // (flammable gas, category 1)"; empty where the group was given.
    std::string groupReason;
    // The rule in words of an accessory (a pressure accessory's two sides and the higher, a
    // safety accessory's category); empty for the other types, whose table's rule says it.
    std::string accessoryRule;

    [[nodiscard]] bool ok() const { return !error.has_value(); }
    // Classified: no error, or only a storage purpose that the KVI table does not have.
    [[nodiscard]] bool classified() const {
        return !error || error->kind == ItemErrorKind::InvalidPurpose;
    }
};

// Who an item's error is said to, which decides its words.
enum class Wording {
    // keturo-cli classify and report: the main screen's messages ("Please enter numeric values"),
    // a number that reads two ways with its --decimal hint.
    Options,
    // A row of a list that keturo-cli reads: the column and what is wrong with the field
    // ("column ps: not a number: 'ten'"), the --decimal hint.
    ListRow,
    // A row of the equipment list on the screens: as a list row, but the hint names what can be
    // typed there ("1.500 kan 1500 of 1,5 zijn: schrijf 1500 of 1,5"), never an option.
    Screen,
};

// The outcome of a row that is no item: its tag and why not, nothing determined; its numbers
// were to be read in `format`.
ItemOutcome unreadOutcome(std::string tag, ItemError problem, const NumberFormat& format,
                          DirectiveEdition edition);

// Determines the item (its numbers read without a locale to go by) and, when asked, runs the KVI
// determination as the screens would: the refinement with the class, then the storage purpose
// and its determine button.
// Its texts name what the directive's `edition` names; an error is worded for `wording`, its
// numbers for the screen's `screenFormat` (Screen only; `format` when not given).
ItemOutcome evaluate(const ItemSpec& spec, const NumberFormat& format, Language language,
                     DirectiveEdition edition = DirectiveEdition::Ped97_23_EC,
                     Wording wording = Wording::Options,
                     const NumberFormat* screenFormat = nullptr);

// The item as every face shows it (see engine/presentation.h), in `language`, its numbers in the
// format they were read with; a row that is no item shows nothing but "?".
Presentation presentationOf(const ItemOutcome& item, Language language);
// The same in the names of `edition` (a list shows its items in the names chosen since).
Presentation presentationOf(const ItemOutcome& item, Language language, DirectiveEdition edition);

// The rule that decided, in words, as every face shows it: an accessory's own, otherwise the
// table's rule of `shown` (the item's presentation).
std::string ruleText(const ItemOutcome& item, const Presentation& shown);

// "ambiguous number '1,500': write 1500, or 1,5 with --decimal ,": the hint for a number that
// reads two ways (checkGrouping). Without a --decimal option to name (`decimalOption` false), the
// decimal reading is given in `format`: "write 1500 or 1.5".
std::string ambiguousNumberMessage(std::string_view text, const NumberFormat& format,
                                   Language language, bool decimalOption);
// The same hint on a screen, which has no options: "1.500 kan 1500 of 1,5 zijn: schrijf 1500 of
// 1,5", the two readings written as they are typed in `screenFormat`.
std::string ambiguousNumberScreenMessage(std::string_view text, const NumberFormat& format,
                                         const NumberFormat& screenFormat, Language language);

} // namespace keturo::items
