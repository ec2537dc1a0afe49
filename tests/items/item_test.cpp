// An item and what the engine says of it: the answers it keeps, and its errors with their place
// and their words for each reader.
#include "engine/table_selection.h"
#include "items/evaluation.h"
#include "items/item.h"

#include <gtest/gtest.h>
#include <string>

namespace keturo::items {
namespace {

TEST(Item, KeepsOnlyTheAnswersItsTableAsks) {
    struct Case {
        EquipmentType type;
        FluidState state;
        FluidGroup group;
        bool unstableKept;
        bool ts350Kept;
    };
    using enum EquipmentType;
    const Case cases[] = {
        {Vessel, FluidState::Gas, FluidGroup::Dangerous, true, false},    // table 1
        {Vessel, FluidState::Gas, FluidGroup::Other, false, false},       // table 2
        {Vessel, FluidState::Liquid, FluidGroup::Other, false, false},    // table 4
        {Fired, FluidState::Gas, FluidGroup::Dangerous, false, false},    // table 5
        {Piping, FluidState::Gas, FluidGroup::Dangerous, true, false},    // table 6
        {Piping, FluidState::Gas, FluidGroup::Other, false, true},        // table 7
        {Piping, FluidState::Liquid, FluidGroup::Dangerous, false, false} // table 8
    };
    for (const Case& c : cases) {
        ItemSpec spec;
        spec.record.type = c.type;
        spec.record.state = c.state;
        spec.record.group = c.group;
        spec.setUnstable(true);
        spec.setTs350(true);
        keepAskedAnswersOnly(spec);
        SCOPED_TRACE(selectTable(c.type, c.state, c.group).value_or(0));
        EXPECT_EQ(spec.unstableAnswered, c.unstableKept);
        EXPECT_EQ(spec.record.unstableGas, c.unstableKept);
        EXPECT_EQ(spec.ts350Answered, c.ts350Kept);
        EXPECT_EQ(spec.record.designTempAbove350, c.ts350Kept);
    }
}

TEST(Item, ErrorsSayWhereAndWhyForEachWording) {
    EXPECT_EQ(
        (ItemError{ItemErrorKind::NotNumeric, "geen getal: 'tien'", "ps", 4}).text(Language::Dutch),
        "regel 4, kolom ps: geen getal: 'tien'");
    EXPECT_EQ((ItemError{ItemErrorKind::InvalidRow, "6 fields", {}, 2}).text(Language::English),
              "line 2: 6 fields");
    EXPECT_EQ((ItemError{ItemErrorKind::NotNumeric, "no value", "size"}).text(Language::English),
              "column size: no value");
    struct Case {
        const char* ps;
        NumberFormat format;
        NumberFormat screen;
        Wording wording;
        Language language;
        const char* text;
    };
    const Case cases[] = {
        {"1.500", NumberFormat::comma(), NumberFormat::comma(), Wording::Screen, Language::Dutch,
         "kolom ps: 1.500 kan 1500 of 1,5 zijn: schrijf 1500 of 1,5"},
        {"1,500", NumberFormat::dot(), NumberFormat::dot(), Wording::Screen, Language::English,
         "column ps: 1,500 can be 1500 or 1.5: write 1500 or 1.5"},
        // A number kept as a file with decimal points wrote it, on a screen with commas.
        {"1,500", NumberFormat::dot(), NumberFormat::comma(), Wording::Screen, Language::Dutch,
         "kolom ps: 1,500 kan 1500 of 1,5 zijn: schrijf 1500 of 1,5"},
        {"1,500", NumberFormat::dot(), NumberFormat::dot(), Wording::ListRow, Language::English,
         "column ps: ambiguous number '1,500': write 1500, or 1,5 with --decimal ,"},
        {"ten", NumberFormat::dot(), NumberFormat::dot(), Wording::ListRow, Language::English,
         "column ps: not a number: 'ten'"},
        {"ten", NumberFormat::dot(), NumberFormat::dot(), Wording::Options, Language::English,
         "Please enter numeric values"},
        {" ", NumberFormat::dot(), NumberFormat::dot(), Wording::ListRow, Language::Dutch,
         "kolom ps: geen waarde"},
        {"1e300", NumberFormat::dot(), NumberFormat::dot(), Wording::ListRow, Language::English,
         "the product of ps and size is too large for a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ps);
        ItemSpec spec;
        spec.setPressure(c.ps);
        spec.record.sizeText = std::string(c.ps) == "1e300" ? "1e300" : "10";
        const ItemOutcome item = evaluate(spec, c.format, c.language, DirectiveEdition::Ped97_23_EC,
                                          c.wording, &c.screen);
        ASSERT_TRUE(item.error);
        EXPECT_EQ(item.error->text(c.language), c.text);
    }
    // Only the size at fault is named as the size.
    ItemSpec zero;
    zero.setPressure("10");
    zero.record.sizeText = "0";
    EXPECT_EQ(evaluate(zero, NumberFormat::dot(), Language::English, DirectiveEdition::Ped97_23_EC,
                       Wording::ListRow)
                  .error->text(Language::English),
              "column size: Volume must be greater than 0: '0'");
}

// The group derived from the fluid's data: used for the table, said why, and every way it fails
// an error of its own kind, in the place each reader looks for it.
TEST(Item, DerivesTheGroupFromTheFluidsData) {
    struct Case {
        const char* hazards;
        const char* ts;
        const char* flashpoint;
        std::optional<FluidGroup> given;
        Wording wording;
        std::optional<int> table; // nothing: an error
        ItemErrorKind kind;
        const char* text; // the reason, or the error as its reader sees it
    };
    using enum ItemErrorKind;
    const Case cases[] = {
        {"H220 H280", "", "", std::nullopt, Wording::Options, 1, NotNumeric,
         "group 1: H220 (flammable gas, category 1)"},
        {"H280", "", "", FluidGroup::Other, Wording::ListRow, 2, NotNumeric,
         "group 2: no hazard statement decides the group (H280 does not); the TS/flashpoint rule "
         "was not applied (TS and flashpoint not both given)"},
        {"", "1e3", "40", std::nullopt, Wording::ListRow, 1, NotNumeric,
         "group 1: TS 1000 °C above the flashpoint 40 °C"},
        {"H220", "", "", FluidGroup::Other, Wording::ListRow, std::nullopt, GroupMismatch,
         "column group: group 2 given, but H220 (flammable gas, category 1) makes it group 1"},
        {"H220", "", "", FluidGroup::Other, Wording::Options, std::nullopt, GroupMismatch,
         "group 2 given, but H220 (flammable gas, category 1) makes it group 1"},
        {"H280", "60", "40", FluidGroup::Other, Wording::ListRow, std::nullopt, GroupMismatch,
         "column group: group 2 given, but TS 60 °C above the flashpoint 40 °C makes it group 1"},
        {"H220 H2", "", "", std::nullopt, Wording::Options, std::nullopt, InvalidHazards,
         "--hazards: 'H2' is no hazard statement (write codes such as H220, EUH014)"},
        {"H226", "60", "", std::nullopt, Wording::Screen, std::nullopt, InvalidHazards,
         "column hazards: H226 (flammable liquid, category 3) decides the group only with TS and "
         "the flashpoint: give both"},
        {"H226", "sixty", "40", std::nullopt, Wording::ListRow, std::nullopt, NotNumeric,
         "column ts: not a number: 'sixty'"},
        {"H226", "60", "inf", std::nullopt, Wording::Options, std::nullopt, NotNumeric,
         "--flashpoint: not a number: 'inf'"},
        {"H226", "1,500", "40", std::nullopt, Wording::Screen, std::nullopt, AmbiguousNumber,
         "column ts: 1,500 can be 1500 or 1.5: write 1500 or 1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ItemSpec spec;
        spec.record.type = EquipmentType::Vessel;
        spec.record.state = FluidState::Gas;
        spec.record.group = c.given.value_or(FluidGroup::Dangerous);
        spec.groupGiven = c.given.has_value();
        spec.setPressure("10");
        spec.record.sizeText = "100";
        spec.hazardsText = c.hazards;
        spec.tsText = c.ts;
        spec.flashpointText = c.flashpoint;
        const NumberFormat dot = NumberFormat::dot();
        const ItemOutcome item =
            evaluate(spec, dot, Language::English, DirectiveEdition::Ped97_23_EC, c.wording, &dot);
        if (c.table) {
            ASSERT_TRUE(item.ok()) << item.error->text(Language::English);
            EXPECT_EQ(item.determination.table, c.table);
            EXPECT_EQ(item.group, *c.table == 1 ? FluidGroup::Dangerous : FluidGroup::Other);
            EXPECT_EQ(item.groupReason, c.text);
        } else {
            ASSERT_FALSE(item.ok());
            EXPECT_EQ(item.error->kind, c.kind);
            EXPECT_EQ(item.error->text(Language::English), c.text);
            EXPECT_FALSE(item.classified());
            EXPECT_FALSE(item.determination.table.has_value());
            EXPECT_EQ(item.group, c.given);
        }
    }
}

// A pressure accessory keeps the answers the tables of its sides ask.
TEST(Item, AnAccessoryKeepsTheAnswersOfItsSidesTables) {
    const struct {
        const char* volume;
        const char* dn;
        FluidGroup group;
        bool unstableKept;
        bool ts350Kept;
    } cases[] = {
        {"10", "", FluidGroup::Dangerous, true, false}, // table 1
        {"", "50", FluidGroup::Other, false, true},     // table 7
        {"10", "50", FluidGroup::Other, false, true},   // tables 2 and 7
        {"", "", FluidGroup::Dangerous, false, false},  // no side: nothing asked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.volume) + "/" + c.dn);
        ItemSpec spec;
        spec.record.type = EquipmentType::PressureAccessory;
        spec.record.state = FluidState::Gas;
        spec.record.group = c.group;
        spec.volumeText = c.volume;
        spec.dnText = c.dn;
        spec.setUnstable(true);
        spec.setTs350(true);
        keepAskedAnswersOnly(spec);
        EXPECT_EQ(spec.unstableAnswered, c.unstableKept);
        EXPECT_EQ(spec.ts350Answered, c.ts350Kept);
    }
}

} // namespace
} // namespace keturo::items
