#include "item.h"

#include "engine/classification.h"
#include "engine/table_selection.h"

#include <array>

namespace keturo::items {

std::string_view columnName(Column column) {
    static constexpr std::array<std::string_view, ColumnCount> kNames{"tag",
                                                                      "type",
                                                                      "state",
                                                                      "group",
                                                                      "ps",
                                                                      "size",
                                                                      "unstable",
                                                                      "ts350",
                                                                      "kvi",
                                                                      "kvi_class",
                                                                      "kvi_purpose",
                                                                      "hazards",
                                                                      "ts",
                                                                      "flashpoint",
                                                                      "volume",
                                                                      "dn",
                                                                      "protected_category",
                                                                      "assembly",
                                                                      "protects"};
    return kNames.at(column);
}

EquipmentRecord blankRecord() {
    EquipmentRecord record;
    record.kviWanted = false;
    record.designPressureText.clear();
    record.kviPressureText.clear();
    record.sizeText.clear();
    return record;
}

void keepAskedAnswersOnly(ItemSpec& spec) {
    const EquipmentRecord& r = spec.record;
    const auto table = selectTable(r.type, r.state, r.group);
    const Question asked = questionOf(table.value_or(0));
    if (asked != Question::UnstableGas) {
        spec.setUnstable(std::nullopt);
    }
    if (asked != Question::TemperatureAbove350) {
        spec.setTs350(std::nullopt);
    }
}

} // namespace keturo::items
