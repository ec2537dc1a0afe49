// The fluid group from hazard statements: every class of group 1 decides, the flammable liquid of
// category 3 and the TS/flashpoint rule decide only with both temperatures, other statements are
// named as not deciding, unknown ones are errors, and statements are read as data sheets print
// them.
#include "engine/fluid_group.h"

#include <gtest/gtest.h>
#include <set>

namespace keturo {
namespace {

FluidGroupResult groupOf(std::string_view text, std::optional<double> ts = std::nullopt,
                         std::optional<double> flashpoint = std::nullopt) {
    return fluidGroup(readStatements(text, StatementReading::Codes), ts, flashpoint);
}

TEST(FluidGroup, EveryStatementOfAGroupOneClassDecidesAlone) {
    std::set<std::string_view> seen;
    for (const DecidingClass& c : decidingClasses()) {
        EXPECT_FALSE(c.source.empty()) << c.item;
        EXPECT_NE(c.source.find("Article 13(1)(a)(" + std::string(c.item) + ")"),
                  std::string_view::npos)
            << c.item;
        for (const std::string_view code : c.codes) {
            seen.insert(code);
            if (c.needsTsAboveFlashpoint) {
                continue;
            }
            SCOPED_TRACE(code);
            // Beside a statement that does not decide, and with TS below the flashpoint.
            const auto r = groupOf(std::string(code) + ", H280", 20.0, 60.0);
            ASSERT_EQ(r.group, FluidGroup::Dangerous);
            ASSERT_EQ(r.reasons.size(), 1u);
            EXPECT_EQ(r.reasons.front().code, code);
            EXPECT_FALSE(r.reasons.front().what.en.empty());
            EXPECT_FALSE(r.reasons.front().what.nl.empty());
            EXPECT_EQ(r.notDeciding, std::vector<std::string>{"H280"});
        }
    }
    // The classes of Article 13(1)(a), items (i) to (xvii), and their statements.
    EXPECT_EQ(decidingClasses().size(), 17u);
    const std::set<std::string_view> expected{
        "H200", "H201", "H202", "H203", "H204", "H205", "H220", "H221", "H230", "H231",
        "H232", "H270", "H224", "H225", "H226", "H228", "H240", "H241", "H242", "H250",
        "H260", "H261", "H271", "H272", "H300", "H310", "H330", "H331", "H370"};
    EXPECT_EQ(seen, expected);
}

TEST(FluidGroup, CategoryThreeLiquidAndTheTemperatureRule) {
    const struct {
        const char* statements;
        std::optional<double> ts;
        std::optional<double> flashpoint;
        std::optional<FluidGroup> group;
        FluidGroupProblem problem;
        const char* reasonEn;
    } cases[] = {
        // H226 decides only where TS is above the flashpoint.
        {"H226", 60.0, 40.0, FluidGroup::Dangerous, FluidGroupProblem::None,
         "group 1: H226 (flammable liquid, category 3); TS 60 °C above the flashpoint 40 °C"},
        {"H226", 40.0, 40.0, FluidGroup::Other, FluidGroupProblem::None,
         "group 2: no hazard statement decides the group (H226 does not); TS 40 °C not above the "
         "flashpoint 40 °C"},
        {"H226", 20.0, 40.0, FluidGroup::Other, FluidGroupProblem::None,
         "group 2: no hazard statement decides the group (H226 does not); TS 20 °C not above the "
         "flashpoint 40 °C"},
        // Without both temperatures H226 cannot be judged: never a silent group 2 ...
        {"H226", std::nullopt, 40.0, std::nullopt, FluidGroupProblem::NeedsTsAndFlashpoint,
         "H226 (flammable liquid, category 3) decides the group only with TS and the flashpoint: "
         "give both"},
        {"H226, H319", 60.0, std::nullopt, std::nullopt, FluidGroupProblem::NeedsTsAndFlashpoint,
         "H226 (flammable liquid, category 3) decides the group only with TS and the flashpoint: "
         "give both"},
        // ... unless another statement decides it anyway.
        {"H226 H331", std::nullopt, std::nullopt, FluidGroup::Dangerous, FluidGroupProblem::None,
         "group 1: H331 (acute inhalation toxicity, category 3); H226 not judged (TS and "
         "flashpoint not both given)"},
        // Any fluid whose TS exceeds its flashpoint is in group 1; equal is not above.
        {"", 250.0, 200.5, FluidGroup::Dangerous, FluidGroupProblem::None,
         "group 1: TS 250 °C above the flashpoint 200.5 °C"},
        {"H304 H412", 200.0, 200.0, FluidGroup::Other, FluidGroupProblem::None,
         "group 2: no hazard statement decides the group (H304, H412 do not); TS 200 °C not above "
         "the flashpoint 200 °C"},
        {"H315", -10.0, -20.0, FluidGroup::Dangerous, FluidGroupProblem::None,
         "group 1: TS -10 °C above the flashpoint -20 °C"},
        {"H280", std::nullopt, std::nullopt, FluidGroup::Other, FluidGroupProblem::None,
         "group 2: no hazard statement decides the group (H280 does not); the TS/flashpoint rule "
         "was not applied (TS and flashpoint not both given)"},
        {"", std::nullopt, std::nullopt, FluidGroup::Other, FluidGroupProblem::None,
         "group 2: no hazard statement decides the group; the TS/flashpoint rule was not applied "
         "(TS and flashpoint not both given)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statements);
        const auto r = groupOf(c.statements, c.ts, c.flashpoint);
        EXPECT_EQ(r.group, c.group);
        EXPECT_EQ(r.problem, c.problem);
        EXPECT_EQ(groupReasonText(r, Language::English, c.ts, c.flashpoint), c.reasonEn);
    }
}

TEST(FluidGroup, ReasonsInDutchWithTheNumbersOfTheFace) {
    const auto r = groupOf("H220 H280", 60.5, 40.0);
    // H220 decides; TS 60,5 is also above the flashpoint.
    EXPECT_EQ(groupReasonText(r, Language::Dutch, 60.5, 40.0, NumberFormat::comma()),
              "groep 1: H220 (ontvlambaar gas, categorie 1); TS 60,5 °C boven het vlampunt 40 °C");
    const auto other = groupOf("H280");
    EXPECT_EQ(groupReasonText(other, Language::Dutch, std::nullopt, std::nullopt),
              "groep 2: geen gevarenaanduiding bepaalt de groep (H280 bepaalt niet); de regel over "
              "TS en vlampunt is niet toegepast (TS en vlampunt niet beide gegeven)");
    EXPECT_EQ(reasonName(r.reasons.front(), Language::English), "H220 (flammable gas, category 1)");
}

TEST(FluidGroup, ReadsStatementsAsDataSheetsPrintThem) {
    const struct {
        const char* text;
        StatementReading reading;
        std::vector<std::string> codes;
        const char* unknown; // nullptr: none
    } cases[] = {
        {"H220,H280", StatementReading::Codes, {"H220", "H280"}, nullptr},
        {"H220 H280", StatementReading::Codes, {"H220", "H280"}, nullptr},
        {"H 220; h280", StatementReading::Codes, {"H220", "H280"}, nullptr},
        {"H300+H310+H330", StatementReading::Codes, {"H300", "H310", "H330"}, nullptr},
        {"H360Fd, H350i, EUH201A",
         StatementReading::Codes,
         {"H360Fd", "H350i", "EUH201A"},
         nullptr},
        {"euh014 / H\xC2\xA0"
         "225",
         StatementReading::Codes,
         {"EUH014", "H225"},
         nullptr},
        {"H220, H220", StatementReading::Codes, {"H220"}, nullptr},
        {"  ", StatementReading::Codes, {}, nullptr},
        // What is no known statement stops the reading and is named.
        {"H220, H999", StatementReading::Codes, {"H220"}, "H999"},
        {"H360X", StatementReading::Codes, {}, "H360X"},
        {"H303", StatementReading::Codes, {}, "H303"}, // a GHS code the EU did not take over
        {"H220 flammable", StatementReading::Codes, {"H220"}, "flammable"},
        {"H2200", StatementReading::Codes, {}, "H2200"},
        {"R12", StatementReading::Codes, {}, "R12"},
        // Pasted from a data sheet: the words around the codes are passed over, codes are not.
        {"Flam. Gas 1A, H220 Extremely flammable gas.\nPress. Gas, H280 Contains gas under "
         "pressure; may explode if heated. P210, P377",
         StatementReading::Pasted,
         {"H220", "H280"},
         nullptr},
        {"H225 - Highly flammable liquid. H999 Something",
         StatementReading::Pasted,
         {"H225"},
         "H999"},
        {"Hazard statements: CH4 H2O", StatementReading::Pasted, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const StatementList list = readStatements(c.text, c.reading);
        EXPECT_EQ(list.codes, c.codes);
        if (c.unknown == nullptr) {
            EXPECT_FALSE(list.unknown.has_value()) << *list.unknown;
        } else {
            EXPECT_EQ(list.unknown.value_or("(none)"), c.unknown);
        }
    }
}

TEST(FluidGroup, UnknownStatementsAreErrorsNeverIgnored) {
    const auto code = groupOf("H220, H999");
    EXPECT_FALSE(code.group.has_value());
    EXPECT_EQ(code.problem, FluidGroupProblem::UnknownStatement);
    EXPECT_TRUE(code.reasons.empty());
    EXPECT_EQ(groupProblemText(code, Language::English),
              "H999 is no hazard statement of Regulation (EC) No 1272/2008");
    EXPECT_EQ(groupProblemText(code, Language::Dutch),
              "H999 is geen gevarenaanduiding van Verordening (EG) nr. 1272/2008");
    const auto word = groupOf("methane");
    EXPECT_EQ(word.problem, FluidGroupProblem::UnknownStatement);
    EXPECT_EQ(groupProblemText(word, Language::English),
              "'methane' is no hazard statement (write codes such as H220, EUH014)");
    // The codes-only overload judges what it is given, too.
    const std::vector<std::string> codes{"H280", "EUH999"};
    EXPECT_EQ(fluidGroup(codes, std::nullopt, std::nullopt).problem,
              FluidGroupProblem::UnknownStatement);
}

TEST(FluidGroup, KnownStatementsThatDoNotDecide) {
    for (const char* code : {"H280", "H281",   "H290",   "H301",   "H314",   "H318",  "H332",
                             "H335", "H350",   "H360FD", "H371",   "H372",   "H400",  "H410",
                             "H420", "EUH014", "EUH066", "EUH208", "EUH210", "EUH380"}) {
        SCOPED_TRACE(code);
        const auto meaning = statementMeaning(code);
        ASSERT_TRUE(meaning.has_value());
        EXPECT_FALSE(meaning->deciding);
        const auto r = groupOf(code);
        EXPECT_EQ(r.group, FluidGroup::Other);
        EXPECT_EQ(r.notDeciding, std::vector<std::string>{code});
    }
    EXPECT_FALSE(statementMeaning("H220x").has_value());
    EXPECT_NE(clpConsolidation().find("02008R1272"), std::string_view::npos);
}

} // namespace
} // namespace keturo
