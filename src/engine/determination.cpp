#include "determination.h"

#include "table_selection.h"

namespace keturo {
namespace {

// The general texts of the product are written with '.'.
const NumberFormat kDot = NumberFormat::dot();

// A number text that reads two ways, or a first group of 0: the determination stops before any
// number is read.
bool refuseDoubtfulNumber(const std::string& text, FocusField field, const NumberFormat& format,
                          Determination& determination) {
    switch (checkGrouping(text, format)) {
    case Grouping::Plain:
        return false;
    case Grouping::ZeroGroup:
        determination.failure = ValidationFailure::NotNumeric;
        determination.message = notNumericMessage();
        break;
    case Grouping::Ambiguous:
        determination.failure = ValidationFailure::AmbiguousNumber;
        break;
    }
    determination.field = field;
    return true;
}

// The number texts of the record in the order the validation reads them; the KVI pressure box
// usually holds a copy of the design pressure, checked once then.
bool refuseDoubtfulNumbers(const EquipmentRecord& record, const NumberFormat& format,
                           Determination& determination) {
    return refuseDoubtfulNumber(record.designPressureText, FocusField::DesignPressure, format,
                                determination) ||
           (record.kviPressureText != record.designPressureText &&
            refuseDoubtfulNumber(record.kviPressureText, FocusField::KviPressure, format,
                                 determination)) ||
           refuseDoubtfulNumber(record.sizeText, FocusField::Size, format, determination);
}

} // namespace

std::string Determination::productIn(const NumberFormat& format) const {
    return withDecimal(productText, format);
}

double Determination::shownProduct() const {
    return parseLocaleNumber(productText, kDot).value_or(product);
}

MarkerPosition Determination::markerOn(int chart) const {
    return table == chart ? marker : markerOnSizeAxis(size);
}

Determination determine(const EquipmentRecord& record, const NumberFormat& format,
                        NumberReading reading, DirectiveEdition edition) {
    Determination d;
    d.edition = edition;
    d.table = selectTable(record.type, record.state, record.group);
    const int table = d.table.value_or(0);
    if (reading == NumberReading::NoLocale && refuseDoubtfulNumbers(record, format, d)) {
        return d;
    }
    const ValidationResult valid = validateInputs(record, table, format);
    if (!valid.ok()) {
        d.failure = valid.failure;
        d.field = valid.focus;
        d.message = valid.message;
        return d;
    }
    d.ps = valid.ps;
    d.size = valid.size;
    d.product = valid.product;
    d.productText = formatGeneral(d.product, kDot);
    d.classification =
        classify({table, d.ps, d.size, d.product, record.unstableGas, record.designTempAbove350});
    d.marker = markerPosition(d.ps, d.size);
    if (record.kviWanted) {
        d.kviCheck = kviPreCheck(d.ps, d.size);
        if (d.kviCheck->outcome == KviPreCheck::Passed) {
            d.kvi = KviInputs{table,
                              d.classification.category,
                              d.ps,
                              d.size,
                              d.shownProduct(),
                              record.group == FluidGroup::Dangerous,
                              record.state == FluidState::Gas,
                              record.unstableGas,
                              record.designTempAbove350,
                              edition};
        }
    }
    return d;
}

} // namespace keturo
