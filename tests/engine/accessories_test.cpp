// Pressure accessories by V, by DN or both (the higher wins), safety accessories with and without
// the exception, and the three parts of an assembly's assessment.
#include "engine/accessories.h"

#include <gtest/gtest.h>

namespace keturo {
namespace {

using enum CategoryCode;

std::optional<PressureAccessoryResult> accessory(FluidState state, FluidGroup group, const char* ps,
                                                 const char* volume, const char* dn,
                                                 bool yes = false) {
    PressureAccessoryInputs inputs;
    inputs.state = state;
    inputs.group = group;
    inputs.psText = ps;
    inputs.volumeText = volume;
    inputs.dnText = dn;
    inputs.unstableGas = yes;
    inputs.designTempAbove350 = yes;
    return classifyPressureAccessory(inputs, NumberFormat::dot(), NumberReading::NoLocale,
                                     DirectiveEdition::Ped97_23_EC);
}

TEST(PressureAccessory, TheHigherOfVolumeAndNominalSizeDecides) {
    using enum FluidState;
    using enum FluidGroup;
    const struct {
        FluidState state;
        FluidGroup group;
        const char* ps;
        const char* volume;
        const char* dn;
        bool yes;
        int table;
        CategoryCode category;
        bool note;
        const char* sentence; // English; "" not checked
    } cases[] = {
        // Table 1 gives II, table 6 gives III: III, from the piping side.
        {Gas, Dangerous, "16", "10", "400", false, 6, CatIII, false,
         "pressure accessory: volume → table 1, category II (the table's question asked as of a "
         "vessel: this program's reading); DN → table 6, category III (the table's question "
         "asked as of piping: this program's reading); the higher applies → category III"},
        // The vessel side higher, and a tie that the vessel side decides.
        {Gas, Dangerous, "16", "100", "20", false, 1, CatIV, false, ""},
        {Liquid, Other, "10", "5", "5", false, 4, Article3, false, ""},
        // One side only.
        {Gas, Dangerous, "16", "", "400", false, 6, CatIII, false, ""},
        {Gas, Other, "40", "", "200", false, 7, CatII, false,
         "pressure accessory: DN → table 7, category II (the table's question asked as of piping: "
         "this program's reading)"},
        {Liquid, Other, "10", "5", "", false, 4, Article3, false,
         "pressure accessory: volume → table 4, Art. 3, par. 3 (sound engineering practice)"},
        // The questions through the accessory: table 7's TS above 350 degrees C gives III.
        {Gas, Other, "40", "", "200", true, 7, CatIII, false, ""},
        // The guideline note on one side: the other side's category, the note beside it.
        {Gas, Dangerous, "1000", "0.05", "20", false, 6, Article3, true,
         "pressure accessory: volume → table 1, N.a., see PED 97/23/EC guideline 1/5 (the table's "
         "question asked as of a vessel: this program's reading); DN → table 6, Art. 3, par. 3 "
         "(sound engineering practice) (the table's question asked as of piping: this program's "
         "reading); the higher applies → Art. 3, par. 3 (sound engineering practice) (N.a., see "
         "PED 97/23/EC guideline 1/5)"},
        // Below 0.5 bar on both sides: not applicable.
        {Gas, Dangerous, "0.5", "5", "50", false, 1, NotApplicable, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ps) + " V " + c.volume + " DN " + c.dn);
        const auto r = accessory(c.state, c.group, c.ps, c.volume, c.dn, c.yes);
        ASSERT_TRUE(r.has_value());
        ASSERT_TRUE(r->ok());
        EXPECT_EQ(r->decided().table, c.table);
        EXPECT_EQ(r->decided().classification.category, c.category);
        EXPECT_EQ(r->guidelineNoteBeside, c.note);
        if (*c.sentence != '\0') {
            EXPECT_EQ(
                pressureAccessorySentence(*r, Language::English, DirectiveEdition::Ped97_23_EC),
                c.sentence);
        }
    }
    EXPECT_EQ(pressureAccessorySentence(*accessory(Gas, Dangerous, "16", "10", "400"),
                                        Language::Dutch, DirectiveEdition::Ped97_23_EC),
              "drukhoudende appendage: volume → tabel 1, categorie II (vraag van de tabel gesteld "
              "als voor een drukvat: de lezing van dit programma); DN → tabel 6, categorie III "
              "(vraag van de tabel gesteld als voor een leiding: de lezing van dit programma); de "
              "hoogste geldt → categorie III");
}

// Over the boundaries of every vessel and piping table, for both states and groups and both
// answers: an accessory is exactly the higher of the vessel it is by V and the pipe it is by DN
// (the vessel on a tie), and each side alone is that vessel or that pipe.
TEST(PressureAccessory, IsTheVesselOrThePipeItIsAtEveryBoundary) {
    const char* pressures[] = {"0.5", "0.51", "1", "10", "32", "200", "500", "1000", "3000"};
    const char* volumes[] = {"0.05", "0.1", "1", "1.01", "20", "400", "1000", "10000"};
    const char* sizes[] = {"20", "25", "26", "32", "100", "200", "350", "2000"};
    for (const FluidState state : {FluidState::Gas, FluidState::Liquid}) {
        for (const FluidGroup group : {FluidGroup::Dangerous, FluidGroup::Other}) {
            for (const bool yes : {false, true}) {
                for (const char* ps : pressures) {
                    for (const char* v : volumes) {
                        for (const char* dn : sizes) {
                            const auto as = [&](EquipmentType type, const char* size) {
                                EquipmentRecord r;
                                r.type = type;
                                r.state = state;
                                r.group = group;
                                r.kviWanted = false;
                                r.designPressureText = ps;
                                r.kviPressureText = ps;
                                r.sizeText = size;
                                r.unstableGas = yes;
                                r.designTempAbove350 = yes;
                                return determine(r, NumberFormat::dot(), NumberReading::NoLocale);
                            };
                            const Determination vessel = as(EquipmentType::Vessel, v);
                            const Determination pipe = as(EquipmentType::Piping, dn);
                            const auto both = accessory(state, group, ps, v, dn, yes);
                            ASSERT_TRUE(both && both->ok());
                            const CategoryCode cv = vessel.classification.category;
                            const CategoryCode cp = pipe.classification.category;
                            const bool pipeHigher = categoryRank(cp) > categoryRank(cv);
                            const Determination& higher = pipeHigher ? pipe : vessel;
                            const Determination& got = both->decided();
                            SCOPED_TRACE(std::string(ps) + " bar, V " + v + ", DN " + dn);
                            EXPECT_EQ(got.table, higher.table);
                            EXPECT_EQ(got.classification.rule, higher.classification.rule);
                            EXPECT_EQ(got.classification.category, higher.classification.category);
                            EXPECT_EQ(got.classification.exception,
                                      higher.classification.exception);
                            EXPECT_EQ(got.productText, higher.productText);
                            EXPECT_EQ(both->dnDecided, pipeHigher);
                            const auto byV = accessory(state, group, ps, v, "", yes);
                            const auto byDn = accessory(state, group, ps, "", dn, yes);
                            EXPECT_EQ(byV->decided().classification.category, cv);
                            EXPECT_EQ(byV->decided().table, vessel.table);
                            EXPECT_EQ(byDn->decided().classification.category, cp);
                            EXPECT_EQ(byDn->decided().table, pipe.table);
                        }
                    }
                }
            }
        }
    }
}

TEST(PressureAccessory, NeedsASizeAndFailsWithTheSideThatFails) {
    EXPECT_FALSE(accessory(FluidState::Gas, FluidGroup::Dangerous, "16", "", "").has_value());
    const auto bad = accessory(FluidState::Gas, FluidGroup::Dangerous, "16", "10", "abc");
    ASSERT_TRUE(bad.has_value());
    EXPECT_FALSE(bad->ok());
    EXPECT_TRUE(bad->dnDecided);
    EXPECT_EQ(bad->decided().failure, ValidationFailure::NotNumeric);
    EXPECT_EQ(pressureAccessorySentence(*bad, Language::English, DirectiveEdition::Ped97_23_EC),
              "");
    const auto zero = accessory(FluidState::Gas, FluidGroup::Dangerous, "16", "0", "400");
    EXPECT_FALSE(zero->ok());
    EXPECT_FALSE(zero->dnDecided);
    EXPECT_EQ(zero->decided().failure, ValidationFailure::SizeNotPositive);
}

TEST(SafetyAccessory, CategoryFourUnlessMadeForSpecificEquipment) {
    const auto plain = classifySafetyAccessory(std::nullopt);
    EXPECT_EQ(plain.category, CatIV);
    EXPECT_FALSE(plain.exception);
    EXPECT_EQ(safetyAccessorySentence(plain, Language::English, DirectiveEdition::Ped97_23_EC),
              "safety accessory: category IV");
    const auto made = classifySafetyAccessory(CatII);
    EXPECT_EQ(made.category, CatII);
    EXPECT_TRUE(made.exception);
    EXPECT_EQ(safetyAccessorySentence(made, Language::Dutch, DirectiveEdition::Ped97_23_EC),
              "veiligheidsappendage vervaardigd voor specifieke apparatuur: categorie II, die van "
              "de te beveiligen apparatuur (uitzondering)");
    EXPECT_NE(accessorySources().safety.find("Annex II, point 2"), std::string_view::npos);
    EXPECT_NE(accessorySources().assemblies.find("Article 14(6)"), std::string_view::npos);
}

TEST(Assembly, IntegrationAndProtectionByTheirItems) {
    const auto item = [](const char* tag, CategoryCode category, bool safety = false,
                         std::vector<std::string> protects = {}) {
        return AssemblyItem{tag, safety, category, {}, std::move(protects)};
    };
    const struct {
        const char* name;
        std::vector<AssemblyItem> items;
        std::optional<CategoryCode> integration;
        std::vector<std::string> integrationBy;
        std::optional<CategoryCode> protection;
        std::vector<std::string> protectionCovers;
        AssemblyProblem problem;
        const char* error;
    } cases[] = {
        {"safety accessories do not count for the integration",
         {item("V1", CatII), item("P1", CatIII), item("PSV", CatIV, true, {"V1"})},
         CatIII,
         {"P1"},
         CatII,
         {"V1"},
         AssemblyProblem::None,
         ""},
        {"no protects: every item other than a safety accessory is protected",
         {item("V1", CatII), item("P1", CatIII), item("P2", CatIII), item("PSV", CatIV, true)},
         CatIII,
         {"P1", "P2"},
         CatIII,
         {"V1", "P1", "P2"},
         AssemblyProblem::None,
         ""},
        {"without a safety accessory the protection still covers the items",
         {item("V1", Article3), item("V2", CatI)},
         CatI,
         {"V2"},
         CatI,
         {"V1", "V2"},
         AssemblyProblem::None,
         ""},
        {"two accessories name items, each once",
         {item("V1", CatI), item("V2", CatIV), item("A", CatIV, true, {"V1"}),
          item("B", CatIV, true, {"V1", "V1"})},
         CatIV,
         {"V2"},
         CatI,
         {"V1"},
         AssemblyProblem::None,
         ""},
        {"an item in error",
         {item("V1", CatII), AssemblyItem{"V2", false, std::nullopt, "column ps: no value", {}}},
         std::nullopt,
         {},
         std::nullopt,
         {},
         AssemblyProblem::ItemError,
         "item 'V2' has an error: column ps: no value"},
        {"a tag named that is not there",
         {item("V1", CatII), item("PSV", CatIV, true, {"V9"})},
         std::nullopt,
         {},
         std::nullopt,
         {},
         AssemblyProblem::UnknownProtected,
         "'V9', named in protects of 'PSV', is not in the assembly"},
        {"a tag named twice in the assembly",
         {item("V1", CatII), item("V1", CatI), item("PSV", CatIV, true, {"V1"})},
         std::nullopt,
         {},
         std::nullopt,
         {},
         AssemblyProblem::AmbiguousProtected,
         "'V1', named in protects of 'PSV', is the tag of more than one item"},
        {"only safety accessories",
         {item("PSV", CatIV, true)},
         std::nullopt,
         {},
         std::nullopt,
         {},
         AssemblyProblem::NoItems,
         "the assembly has no item other than safety accessories"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AssemblyResult r = evaluateAssembly(c.items);
        EXPECT_EQ(r.problem, c.problem);
        EXPECT_EQ(assemblyErrorText(r, Language::English), c.error);
        EXPECT_EQ(r.integration.category, c.integration);
        EXPECT_EQ(r.integration.deciding, c.integrationBy);
        EXPECT_EQ(r.protection.category, c.protection);
        EXPECT_EQ(r.protection.covered, c.protectionCovers);
    }
}

TEST(Assembly, RanksOutcomes) {
    const CategoryCode order[] = {NotApplicable, Article3, CatI, CatII, CatIII, CatIV};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        EXPECT_LT(categoryRank(order[i - 1]), categoryRank(order[i]));
    }
    EXPECT_LT(categoryRank(GuidelineNote), categoryRank(NotApplicable));
}

} // namespace
} // namespace keturo
