#pragma once
// The checks step 4 makes before anything is classified.

#include "equipment.h"
#include "number_text.h"
#include "texts.h"

namespace keturo {

enum class ValidationFailure {
    None,
    NotNumeric,
    SizeNotPositive,
    // A number typed without a locale to go by that reads two ways ("1,500" with '.' decimals):
    // only a determination that reads its numbers so refuses one (see determine).
    AmbiguousNumber,
};

// The box a failure lies in, which gets the focus after it (txtDruk, txtDrukKVI or txtVolume).
enum class FocusField { None, DesignPressure, KviPressure, Size };

struct ValidationResult {
    ValidationFailure failure = ValidationFailure::None;
    BiText message;
    FocusField focus = FocusField::None;
    // The numbers of the record, valid when ok(): PS from the selected pressure text, the size,
    // and their product.
    double ps = 0;
    double size = 0;
    double product = 0;

    [[nodiscard]] bool ok() const { return failure == ValidationFailure::None; }
};

// All three number boxes must be numeric (whatever the pressure source), then the size must be
// above zero; a product too large for a double is reported as not numeric. PS itself has no
// range: zero and negative pressures are valid and classify as not applicable.
// `table` only chooses between the volume and the diameter wording of the size message.
ValidationResult validateInputs(const EquipmentRecord& record, int table,
                                const NumberFormat& format);

// The message texts, for screens and tests.
BiText notNumericMessage();
BiText sizeNotPositiveMessage(int table);

} // namespace keturo
