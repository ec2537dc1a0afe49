#pragma once
// One item of equipment as the command line and an equipment list describe it: its tag, its
// record as a main screen would hold it, and the KVI choices; its fields as a list names them.

#include "engine/blanks.h"
#include "engine/classification.h"
#include "engine/equipment.h"
#include "engine/kvi.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace keturo::items {

// The fields of an item as an equipment list names its columns.
enum Column : std::size_t {
    Tag,
    Type,
    State,
    Group,
    Ps,
    Size,
    Unstable,
    Ts350,
    Kvi,
    KviClassColumn,
    KviPurpose,
    // The fluid's hazard statements, TS and flashpoint in degrees C, from which the group is
    // derived (optional columns: a list without them is written without them).
    Hazards,
    Ts,
    Flashpoint,
    // Accessories and assemblies (optional columns, written when used): a pressure accessory's V
    // and DN, the category of the equipment a safety accessory was made for, the assembly an item
    // belongs to, and the tags a safety accessory protects.
    Volume,
    Dn,
    ProtectedCategory,
    Assembly,
    Protects,
    ColumnCount
};
inline constexpr std::size_t kFluidColumnsStart = Hazards;
inline constexpr std::size_t kAccessoryColumnsStart = Volume;

// The name of a column in a list's header: "tag", "kvi_class", ...
std::string_view columnName(Column column);
// A column of numbers: ps, size, ts, flashpoint.
constexpr bool isNumberColumn(Column column) {
    return column == Ps || column == Size || column == Ts || column == Flashpoint ||
           column == Volume || column == Dn;
}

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
    // Whether the questions of tables 1, 6 (unstable gas) and 7 (TS above 350 degrees C) were
    // answered: a list stores an unanswered one empty. The record holds No for it then.
    bool unstableAnswered = false;
    bool ts350Answered = false;
    // The fluid's hazard statements as given ("H220 H280"), the maximum allowable temperature TS
    // and the fluid's flashpoint, both in degrees C, as number texts: when any is given the group
    // is derived from them (and must agree with the group where that was given too).
    std::string hazardsText;
    std::string tsText;
    std::string flashpointText;
    // Whether the group was given (an option, a list cell); the record holds group 1 when not.
    bool groupGiven = true;
    // Whether the state was given; a safety accessory needs none.
    bool stateGiven = true;
    // A pressure accessory's own volume V and nominal size DN (number texts, empty where not
    // appropriate); a safety accessory's protected category (the exception); the assembly the item
    // belongs to; the tags a safety accessory protects, separated by blanks.
    std::string volumeText;
    std::string dnText;
    std::optional<CategoryCode> protectedCategory;
    std::string assembly;
    std::string protects;

    // Blanks alone are nothing given.
    [[nodiscard]] bool derivesGroup() const {
        return !isBlank(hazardsText) || !isBlank(tsText) || !isBlank(flashpointText);
    }

    void setPressure(std::string_view text) {
        record.designPressureText = text;
        record.kviPressureText = text;
    }
    void setUnstable(std::optional<bool> answer) {
        record.unstableGas = answer.value_or(false);
        unstableAnswered = answer.has_value();
    }
    void setTs350(std::optional<bool> answer) {
        record.designTempAbove350 = answer.value_or(false);
        ts350Answered = answer.has_value();
    }
};

// Forgets the answers to the questions the item's table does not ask (unstable gas outside tables
// 1 and 6, TS above 350 degrees C outside table 7), so that an answer given for an earlier item
// or an earlier table never travels with it. A list does this for every item it adds or edits.
void keepAskedAnswersOnly(ItemSpec& spec);

} // namespace keturo::items
