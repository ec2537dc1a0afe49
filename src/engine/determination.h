#pragma once
// The one determination that every face of the program shows: the main screen's step 4,
// keturo-cli (classify, batch) and the PDF report. From the equipment record as it is stated (the
// options and the number texts in a number format) it decides, in this order, the Annex II table,
// whether the inputs can be classified, the product PS * V (or PS * DN), the category with the
// rule of the table that decided it, the modules, the operating point on the chart, and what the
// KVI determination starts from. The faces only show what comes back.

#include "chart_geometry.h"
#include "classification.h"
#include "directive_edition.h"
#include "equipment.h"
#include "kvi.h"
#include "number_text.h"
#include "validation.h"

#include <optional>
#include <string>

namespace keturo {

// How the number texts of the record are read.
enum class NumberReading {
    // In the user's own locale, as the screens read what the user typed: every text that reads
    // is taken.
    UserLocale,
    // Without a locale to go by, as keturo-cli reads its options and equipment lists: a text
    // whose only separator is a group separator followed by three digits reads two ways and is
    // refused (AmbiguousNumber), and a first group of 0 is no number (checkGrouping).
    NoLocale,
};

struct Determination {
    std::optional<int> table; // the Annex II table 1 to 9; nothing when no rule selects one

    // Why the inputs could not be classified (None when they could), the box it lies in and its
    // message. An ambiguous number has no message of its own: the face says how to write it.
    ValidationFailure failure = ValidationFailure::None;
    FocusField field = FocusField::None;
    BiText message;

    // The numbers of the record, when ok(): PS from the selected pressure text, the size (V or DN)
    // and their product.
    double ps = 0;
    double size = 0;
    double product = 0;
    // The product as general number text (up to 15 significant digits) with '.' as the decimal
    // separator, as keturo-cli writes it; productIn gives it as a screen of another locale shows
    // it.
    std::string productText;

    Classification classification; // the category, the exception and the rule that decided
    MarkerPosition marker;         // the operating point on the chart of the table
    DirectiveEdition edition = DirectiveEdition::Ped97_23_EC; // the names the texts are given in

    // When the record asks for the KVI determination and the inputs classified: the outcome of
    // the two pre-checks (V >= 0.1, PS > 0.5); and when they passed, what the KVI rules read.
    std::optional<KviPreCheckResult> kviCheck;
    std::optional<KviInputs> kvi;

    [[nodiscard]] bool ok() const { return failure == ValidationFailure::None; }

    // The category as the result panel shows it: "?" when the inputs failed.
    [[nodiscard]] CategoryText categoryText() const {
        return keturo::categoryText(ok() ? classification.category : CategoryCode::Undetermined,
                                    edition);
    }
    // The modules of that category; "?" when the inputs failed.
    [[nodiscard]] ModulesText modules() const {
        return modulesFor(ok() ? classification.category : CategoryCode::Undetermined, edition);
    }
    [[nodiscard]] std::string productIn(const NumberFormat& format) const;
    // The product as its general number text reads back, as the KVI rules read it.
    [[nodiscard]] double shownProduct() const;
    // Where step 4 puts the marker of chart `chart` (1 to 9): at the operating point on the chart
    // of the table, on the size axis at the item's size on the other eight.
    [[nodiscard]] MarkerPosition markerOn(int chart) const;
};

Determination determine(const EquipmentRecord& record, const NumberFormat& format,
                        NumberReading reading = NumberReading::UserLocale,
                        DirectiveEdition edition = DirectiveEdition::Ped97_23_EC);

} // namespace keturo
