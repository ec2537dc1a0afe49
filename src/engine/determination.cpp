#include "determination.h"

#include "table_selection.h"

#include <array>

namespace keturo {
namespace {

// A number text that reads two ways, or a first group of 0, stops the determination before any
// number is read; the texts are tried in the order the validation reads them.
bool refuseDoubtfulNumber(const EquipmentRecord& record, const NumberFormat& format,
                          Determination& determination) {
    const std::array<std::pair<const std::string*, FocusField>, 3> texts{{
        {&record.designPressureText, FocusField::DesignPressure},
        {&record.kviPressureText, FocusField::KviPressure},
        {&record.sizeText, FocusField::Size},
    }};
    for (const auto& [text, field] : texts) {
        switch (checkGrouping(*text, format)) {
        case Grouping::Plain:
            continue;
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
    return false;
}

} // namespace

CategoryText Determination::categoryText() const {
    return keturo::categoryText(ok() ? classification.category : CategoryCode::Undetermined,
                                edition);
}

ModulesText Determination::modules() const {
    return modulesFor(ok() ? classification.category : CategoryCode::Undetermined, edition);
}

double Determination::shownProduct() const {
    return keturo::shownProduct(product);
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
    if (reading == NumberReading::NoLocale && refuseDoubtfulNumber(record, format, d)) {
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
