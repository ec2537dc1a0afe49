#include "item.h"

#include "engine/classification.h"
#include "engine/table_selection.h"

#include <array>
#include <vector>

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
    // A pressure accessory is asked what the tables of its sides ask: as a vessel by V, as
    // piping by DN.
    std::vector<EquipmentType> asAsked{r.type};
    if (r.type == EquipmentType::PressureAccessory) {
        asAsked.clear();
        if (!isBlank(spec.volumeText)) {
            asAsked.push_back(EquipmentType::Vessel);
        }
        if (!isBlank(spec.dnText)) {
            asAsked.push_back(EquipmentType::Piping);
        }
    }
    bool unstable = false;
    bool ts350 = false;
    for (const EquipmentType type : asAsked) {
        const Question asked = questionOf(selectTable(type, r.state, r.group).value_or(0));
        unstable = unstable || asked == Question::UnstableGas;
        ts350 = ts350 || asked == Question::TemperatureAbove350;
    }
    if (!unstable) {
        spec.setUnstable(std::nullopt);
    }
    if (!ts350) {
        spec.setTs350(std::nullopt);
    }
}

} // namespace keturo::items
