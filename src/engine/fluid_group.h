#pragma once
// The fluid group from the fluid's hazard statements: since 1 June 2015 a fluid is in group 1
// when it is classified in one of the CLP hazard classes and categories that Directive
// 2014/68/EU, Article 13(1)(a), lists, or when the maximum allowable temperature TS of the
// equipment exceeds its flashpoint; every other fluid is in group 2 (Article 13(1)(b)).
//
// A safety data sheet names the classes by their hazard statements (H220, EUH014, ...), so the
// rule reads statements. Every statement the data knows is accepted; one it does not know is an
// error, never ignored, and so is a flammable liquid of category 3 (H226) whose TS and flashpoint
// are not both known, where it alone would decide.

#include "equipment.h"
#include "number_text.h"
#include "texts.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keturo {

// The hazard statements as data: the consolidation of Regulation (EC) No 1272/2008 they were read
// from, for the screens and the documentation.
std::string_view clpConsolidation();

// A hazard class (or a pair of classes that share their statements) that puts a fluid in group 1:
// its item of Article 13(1)(a) and the hazard statements it carries.
struct DecidingClass {
    std::string_view item; // "ii": the item of Article 13(1)(a)
    BiText name;           // "flammable gases, category 1 and 2", as the directive words it
    std::vector<std::string_view> codes; // "H220", "H221", ...
    bool needsTsAboveFlashpoint = false; // item (v): only where TS is above the flashpoint
    std::string_view source;             // where the item and its statements were read
};
// The classes in the order of Article 13(1)(a).
std::span<const DecidingClass> decidingClasses();

// What a statement means for the group, with the class it names ("flammable gas, category 1").
struct StatementMeaning {
    std::string code; // as the data writes it: "H360Fd", "EUH014"
    BiText what;      // the class and category for a deciding statement; empty for the others
    bool deciding = false;
    bool needsTsAboveFlashpoint = false; // H226
};
// The meaning of a statement code as the data writes it; nothing for a code it does not know.
std::optional<StatementMeaning> statementMeaning(std::string_view code);

// Reading the statements of a text.
enum class StatementReading {
    // A list of codes (an option, a list cell): codes separated by commas, semicolons, '+',
    // '/' or blanks; anything else is an error.
    Codes,
    // Text pasted from a safety data sheet: the codes are taken from it and the words around them
    // ("H225 Highly flammable liquid and vapour.") are passed over.
    Pasted,
};

struct StatementList {
    std::vector<std::string> codes; // as the data writes them, each once, in the order read
    // The first thing that is no known statement: "H999" (a code the data does not know) or,
    // when reading Codes, a word that is no code ("foo").
    std::optional<std::string> unknown;
    bool unknownIsCode = false; // `unknown` has the shape of a statement code
};
// The statements of `text`. A code is "H" or "EUH" (any case), blanks allowed before its three
// digits ("H 220"), with the letters some statements carry after them ("H360Fd", "H350i",
// "EUH201A").
StatementList readStatements(std::string_view text, StatementReading reading);

struct GroupReason {
    std::string code;        // the statement; empty for the TS/flashpoint rule
    BiText what;             // what it is: "flammable gas, category 1"
    std::string_view source; // the article that makes it decide
};

enum class FluidGroupProblem {
    None,
    UnknownStatement,     // a statement the data does not know (StatementList::unknown)
    NeedsTsAndFlashpoint, // H226 decides alone and TS or the flashpoint is not given
};

struct FluidGroupResult {
    std::optional<FluidGroup> group; // nothing when the problem leaves it undecided
    FluidGroupProblem problem = FluidGroupProblem::None;
    std::string unknown; // the unknown statement, for UnknownStatement

    std::vector<GroupReason> reasons;     // what makes it group 1, in the order read
    std::vector<std::string> notDeciding; // known statements that do not decide the group
    // TS and the flashpoint were both given, so the rule on them was applied.
    bool tsRuleApplied = false;
    // H226 was given with no TS or flashpoint, but another statement decided the group.
    bool h226NotJudged = false;
};

// The fluid group of a fluid with the statements `codes` (as readStatements gives them) in
// equipment whose maximum allowable temperature is `ts` (degrees C), the fluid's flashpoint
// `flashpoint` (degrees C); either may be unknown.
FluidGroupResult fluidGroup(std::span<const std::string> codes, std::optional<double> ts,
                            std::optional<double> flashpoint);
// The same from the statement list, whose unknown entry is the result's problem.
FluidGroupResult fluidGroup(const StatementList& statements, std::optional<double> ts,
                            std::optional<double> flashpoint);

// The reason in one line, in `language`: "group 1: H220 (flammable gas, category 1)",
// "group 2: no statement decides the group (H280, H314 do not); the TS/flashpoint rule was not
// applied (TS and flashpoint not both given)". TS and the flashpoint are written in `format`.
std::string groupReasonText(const FluidGroupResult& result, Language language,
                            std::optional<double> ts, std::optional<double> flashpoint,
                            const NumberFormat& format = NumberFormat::dot());
// The TS/flashpoint rule in words: "TS 60 °C above the flashpoint 40 °C" (or "not above").
std::string tsRuleText(bool above, double ts, double flashpoint, Language language,
                       const NumberFormat& format = NumberFormat::dot());
// Why the group could not be decided: "H999 is no hazard statement of Regulation (EC) No
// 1272/2008", "H226 (flammable liquid, category 3) decides only with TS and the flashpoint: give
// both". Empty when it was decided.
std::string groupProblemText(const FluidGroupResult& result, Language language);
// The deciding statement named for a disagreement: "H220 (flammable gas, category 1)", or the
// TS/flashpoint rule in words.
std::string reasonName(const GroupReason& reason, Language language);

} // namespace keturo
