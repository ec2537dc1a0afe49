#include "fluid_group.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace keturo {
namespace {

using namespace std::string_view_literals;

// Where the statements were read: the label elements of Annex I of the consolidated regulation
// and its Annex II (supplemental hazard information, EUH).
constexpr std::string_view kClp =
    "Regulation (EC) No 1272/2008 (CLP), consolidated text CELEX 02008R1272, version of "
    "1 September 2025";

// Article 13(1)(a) of Directive 2014/68/EU (OJ L 189, 27.6.2014, p. 164), items (i) to (xvii),
// with the hazard statements of each class: the guideline B-41 table "CLP hazard classes and
// categories (as listed in article 13 of PED)" for items (i) to (xii), the label elements of CLP
// Annex I for every item (the table named in each source).
const std::vector<DecidingClass>& classes() {
    static const std::vector<DecidingClass> kClasses{
        {"i",
         {"instabiele ontplofbare stoffen of ontplofbare stoffen van de subklassen 1.1, 1.2, 1.3, "
          "1.4 en 1.5",
          "unstable explosives or explosives of Divisions 1.1, 1.2, 1.3, 1.4 and 1.5"},
         {"H200", "H201", "H202", "H203", "H204", "H205"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(i); guideline B-41; CLP Annex I, Table 2.1.2"},
        {"ii",
         {"ontvlambare gassen, categorie 1 en 2", "flammable gases, category 1 and 2"},
         {"H220", "H221", "H230", "H231", "H232"},
         false,
         // B-41: "this is also including chemically unstable gases" (H230, H231). CLP Annex I,
         // Table 2.2.2 labels a pyrophoric gas and a chemically unstable gas as a flammable gas
         // of category 1A: H220 with H232, H230 or H231.
         "Directive 2014/68/EU, Article 13(1)(a)(ii); guideline B-41; CLP Annex I, Table 2.2.2"},
        {"iii",
         {"oxiderende gassen, categorie 1", "oxidising gases, category 1"},
         {"H270"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(iii); guideline B-41; CLP Annex I, Table 2.4.2"},
        {"iv",
         {"ontvlambare vloeistoffen, categorie 1 en 2", "flammable liquids, category 1 and 2"},
         {"H224", "H225"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(iv); guideline B-41; CLP Annex I, Table 2.6.2"},
        {"v",
         {"ontvlambare vloeistoffen, categorie 3, wanneer de maximaal toelaatbare temperatuur "
          "hoger is dan het vlampunt",
          "flammable liquids, category 3 where the maximum allowable temperature is above the "
          "flashpoint"},
         {"H226"},
         true,
         "Directive 2014/68/EU, Article 13(1)(a)(v); guideline B-41; CLP Annex I, Table 2.6.2"},
        {"vi",
         {"ontvlambare vaste stoffen, categorie 1 en 2", "flammable solids, category 1 and 2"},
         {"H228"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(vi); guideline B-41"},
        {"vii",
         {"zelfontledende stoffen en mengsels, type A tot en met F",
          "self-reactive substances and mixtures, type A to F"},
         {"H240", "H241", "H242"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(vii); guideline B-41"},
        {"viii",
         {"pyrofore vloeistoffen, categorie 1", "pyrophoric liquids, category 1"},
         {"H250"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(viii); guideline B-41; CLP Annex I, Table 2.9.2"},
        {"ix",
         {"pyrofore vaste stoffen, categorie 1", "pyrophoric solids, category 1"},
         {"H250"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(ix); guideline B-41; CLP Annex I, Table 2.10.2"},
        {"x",
         {"stoffen en mengsels die in contact met water ontvlambare gassen ontwikkelen, categorie "
          "1, 2 en 3",
          "substances and mixtures which in contact with water emit flammable gases, category 1, 2 "
          "and 3"},
         {"H260", "H261"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(x); guideline B-41; CLP Annex I, Table 2.12.2"},
        {"xi",
         {"oxiderende vloeistoffen, categorie 1, 2 en 3", "oxidising liquids, category 1, 2 and 3"},
         {"H271", "H272"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(xi); guideline B-41; CLP Annex I, Table 2.13.2"},
        {"xii",
         {"oxiderende vaste stoffen, categorie 1, 2 en 3", "oxidising solids, category 1, 2 and 3"},
         {"H271", "H272"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(xii); guideline B-41"},
        {"xiii",
         {"organische peroxiden, type A tot en met F", "organic peroxides types A to F"},
         {"H240", "H241", "H242"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(xiii); CLP Annex I, Table 2.15.1 (type A H240, "
         "type B H241, types C to F H242)"},
        {"xiv",
         {"acute orale toxiciteit, categorie 1 en 2", "acute oral toxicity, category 1 and 2"},
         {"H300"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(xiv); CLP Annex I, Table 3.1.3"},
        {"xv",
         {"acute dermale toxiciteit, categorie 1 en 2", "acute dermal toxicity, category 1 and 2"},
         {"H310"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(xv); CLP Annex I, Table 3.1.3"},
        {"xvi",
         {"acute toxiciteit bij inademing, categorie 1, 2 en 3",
          "acute inhalation toxicity, category 1, 2 and 3"},
         {"H330", "H331"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(xvi); CLP Annex I, Table 3.1.3"},
        {"xvii",
         {"specifieke doelorgaantoxiciteit bij eenmalige blootstelling, categorie 1",
          "specific target organ toxicity – single exposure, category 1"},
         {"H370"},
         false,
         "Directive 2014/68/EU, Article 13(1)(a)(xvii); CLP Annex I, Table 3.8.4"},
    };
    return kClasses;
}

// What each deciding statement says of the fluid's class and category, as CLP labels it.
struct DecidingStatement {
    std::string_view code;
    BiText what;
};
constexpr std::array kDeciding{
    DecidingStatement{"H200", {"instabiele ontplofbare stof", "unstable explosive"}},
    DecidingStatement{"H201", {"ontplofbare stof, subklasse 1.1", "explosive, division 1.1"}},
    DecidingStatement{"H202", {"ontplofbare stof, subklasse 1.2", "explosive, division 1.2"}},
    DecidingStatement{"H203", {"ontplofbare stof, subklasse 1.3", "explosive, division 1.3"}},
    DecidingStatement{"H204", {"ontplofbare stof, subklasse 1.4", "explosive, division 1.4"}},
    DecidingStatement{"H205", {"ontplofbare stof, subklasse 1.5", "explosive, division 1.5"}},
    DecidingStatement{"H220", {"ontvlambaar gas, categorie 1", "flammable gas, category 1"}},
    DecidingStatement{"H221",
                      {"ontvlambaar gas, categorie 1 of 2", "flammable gas, category 1 or 2"}},
    DecidingStatement{"H230",
                      {"chemisch instabiel gas (ontvlambaar gas, categorie 1)",
                       "chemically unstable gas (flammable gas, category 1)"}},
    DecidingStatement{"H231",
                      {"chemisch instabiel gas (ontvlambaar gas, categorie 1)",
                       "chemically unstable gas (flammable gas, category 1)"}},
    DecidingStatement{"H232",
                      {"pyrofoor gas (ontvlambaar gas, categorie 1)",
                       "pyrophoric gas (flammable gas, category 1)"}},
    DecidingStatement{"H270", {"oxiderend gas, categorie 1", "oxidising gas, category 1"}},
    DecidingStatement{"H224",
                      {"ontvlambare vloeistof, categorie 1", "flammable liquid, category 1"}},
    DecidingStatement{"H225",
                      {"ontvlambare vloeistof, categorie 2", "flammable liquid, category 2"}},
    DecidingStatement{"H226",
                      {"ontvlambare vloeistof, categorie 3", "flammable liquid, category 3"}},
    DecidingStatement{
        "H228", {"ontvlambare vaste stof, categorie 1 of 2", "flammable solid, category 1 or 2"}},
    DecidingStatement{"H240",
                      {"zelfontledende stof of mengsel (type A tot en met F) of organische "
                       "peroxide (type A)",
                       "self-reactive substance or mixture (type A to F) or organic peroxide "
                       "(type A)"}},
    DecidingStatement{"H241",
                      {"zelfontledende stof of mengsel (type A tot en met F) of organische "
                       "peroxide (type B)",
                       "self-reactive substance or mixture (type A to F) or organic peroxide "
                       "(type B)"}},
    DecidingStatement{"H242",
                      {"zelfontledende stof of mengsel (type A tot en met F) of organische "
                       "peroxide (type C tot en met F)",
                       "self-reactive substance or mixture (type A to F) or organic peroxide "
                       "(types C to F)"}},
    DecidingStatement{"H250",
                      {"pyrofore vloeistof of vaste stof, categorie 1",
                       "pyrophoric liquid or solid, category 1"}},
    DecidingStatement{"H260",
                      {"ontwikkelt in contact met water ontvlambare gassen, categorie 1",
                       "emits flammable gases in contact with water, category 1"}},
    DecidingStatement{"H261",
                      {"ontwikkelt in contact met water ontvlambare gassen, categorie 2 of 3",
                       "emits flammable gases in contact with water, category 2 or 3"}},
    DecidingStatement{"H271",
                      {"oxiderende vloeistof of vaste stof, categorie 1, 2 of 3",
                       "oxidising liquid or solid, category 1, 2 or 3"}},
    DecidingStatement{"H272",
                      {"oxiderende vloeistof of vaste stof, categorie 1, 2 of 3",
                       "oxidising liquid or solid, category 1, 2 or 3"}},
    DecidingStatement{
        "H300",
        {"acute orale toxiciteit, categorie 1 of 2", "acute oral toxicity, category 1 or 2"}},
    DecidingStatement{
        "H310",
        {"acute dermale toxiciteit, categorie 1 of 2", "acute dermal toxicity, category 1 or 2"}},
    DecidingStatement{"H330",
                      {"acute toxiciteit bij inademing, categorie 1 of 2",
                       "acute inhalation toxicity, category 1 or 2"}},
    DecidingStatement{
        "H331",
        {"acute toxiciteit bij inademing, categorie 3", "acute inhalation toxicity, category 3"}},
    DecidingStatement{"H370",
                      {"specifieke doelorgaantoxiciteit bij eenmalige blootstelling, categorie 1",
                       "specific target organ toxicity, single exposure, category 1"}},
};

// The statements that do not decide the group: the other hazard statements of CLP Annex I and
// the supplemental hazard information of its Annex II (EUH).
constexpr std::array kNotDeciding{
    // Physical hazards: desensitised explosives (Table 2.17.2), aerosols (2.3.1), gases under
    // pressure (2.5), self-heating (2.11), corrosive to metals (2.16.2).
    "H206"sv,
    "H207"sv,
    "H208"sv,
    "H222"sv,
    "H223"sv,
    "H229"sv,
    "H280"sv,
    "H281"sv,
    "H251"sv,
    "H252"sv,
    "H290"sv,
    // Health hazards: acute toxicity of other categories (3.1.3), aspiration (3.10), skin and
    // eyes (3.2, 3.3), sensitisation (3.4.7), STOT (3.8.4, 3.9.5), mutagenicity, carcinogenicity
    // (3.6.3) and reproductive toxicity with their letters.
    "H301"sv,
    "H302"sv,
    "H304"sv,
    "H311"sv,
    "H312"sv,
    "H314"sv,
    "H315"sv,
    "H317"sv,
    "H318"sv,
    "H319"sv,
    "H332"sv,
    "H334"sv,
    "H335"sv,
    "H336"sv,
    "H340"sv,
    "H341"sv,
    "H350"sv,
    "H350i"sv,
    "H351"sv,
    "H360"sv,
    "H360F"sv,
    "H360D"sv,
    "H360FD"sv,
    "H360Fd"sv,
    "H360Df"sv,
    "H361"sv,
    "H361f"sv,
    "H361d"sv,
    "H361fd"sv,
    "H362"sv,
    "H371"sv,
    "H372"sv,
    "H373"sv,
    // Environmental hazards (4.1.4) and the ozone layer (5.1).
    "H400"sv,
    "H410"sv,
    "H411"sv,
    "H412"sv,
    "H413"sv,
    "H420"sv,
    // Annex II, Part 1 (physical and health properties).
    "EUH014"sv,
    "EUH018"sv,
    "EUH019"sv,
    "EUH044"sv,
    "EUH029"sv,
    "EUH031"sv,
    "EUH032"sv,
    "EUH066"sv,
    "EUH070"sv,
    "EUH071"sv,
    // Annex II, Part 2 (certain mixtures) and Part 4.
    "EUH201"sv,
    "EUH201A"sv,
    "EUH202"sv,
    "EUH203"sv,
    "EUH204"sv,
    "EUH205"sv,
    "EUH206"sv,
    "EUH207"sv,
    "EUH208"sv,
    "EUH209"sv,
    "EUH209A"sv,
    "EUH210"sv,
    "EUH401"sv,
    // The hazard classes added by Delegated Regulation (EU) 2023/707: endocrine disruption
    // (3.11, 4.2), PBT and vPvB (4.3), PMT and vPvM (4.4).
    "EUH380"sv,
    "EUH381"sv,
    "EUH430"sv,
    "EUH431"sv,
    "EUH440"sv,
    "EUH441"sv,
    "EUH450"sv,
    "EUH451"sv,
};

constexpr std::string_view kTsRuleSource = "Directive 2014/68/EU, Article 13(1)(a), closing "
                                           "sentence";

const DecidingStatement* decidingStatement(std::string_view code) {
    const auto* found = std::find_if(kDeciding.begin(), kDeciding.end(),
                                     [code](const DecidingStatement& s) { return s.code == code; });
    return found == kDeciding.end() ? nullptr : &*found;
}

bool known(std::string_view code) {
    return decidingStatement(code) != nullptr ||
           std::find(kNotDeciding.begin(), kNotDeciding.end(), code) != kNotDeciding.end();
}

bool asciiAlpha(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool asciiDigit(char c) {
    return c >= '0' && c <= '9';
}
bool asciiAlnum(char c) {
    return asciiAlpha(c) || asciiDigit(c);
}

// The length of a blank at `i`: space, tab, or the UTF-8 no-break space that pasted text carries.
std::size_t blankAt(std::string_view text, std::size_t i) {
    if (text[i] == ' ' || text[i] == '\t') {
        return 1;
    }
    if (text.substr(i, 2) == "\xC2\xA0") {
        return 2;
    }
    return 0;
}

std::size_t separatorAt(std::string_view text, std::size_t i) {
    if (const std::size_t blank = blankAt(text, i)) {
        return blank;
    }
    return std::string_view(",;+/.\r\n").find(text[i]) != std::string_view::npos ? 1 : 0;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// A statement code at `i`: its code as the data writes it and the length it takes; nothing when
// there is none.
struct CodeAt {
    std::string code;
    std::size_t length = 0;
};
std::optional<CodeAt> codeAt(std::string_view text, std::size_t i) {
    if (i > 0 && asciiAlnum(text[i - 1])) {
        return std::nullopt;
    }
    std::string_view prefix;
    for (const std::string_view p : {"EUH"sv, "H"sv}) {
        if (startsWithNoCase(text.substr(i), p)) {
            prefix = p;
            break;
        }
    }
    if (prefix.empty()) {
        return std::nullopt;
    }
    std::size_t j = i + prefix.size();
    while (j < text.size() && blankAt(text, j) != 0) {
        j += blankAt(text, j);
    }
    if (j + 3 > text.size() || !asciiDigit(text[j]) || !asciiDigit(text[j + 1]) ||
        !asciiDigit(text[j + 2]) || (j + 3 < text.size() && asciiDigit(text[j + 3]))) {
        return std::nullopt;
    }
    std::size_t end = j + 3;
    while (end < text.size() && asciiAlpha(text[end])) {
        ++end;
    }
    std::string code(prefix);
    code.append(text.substr(j, end - j));
    return CodeAt{std::move(code), end - i};
}

std::string joined(const std::vector<std::string>& codes) {
    std::string out;
    for (const std::string& code : codes) {
        if (!out.empty()) {
            out.append(", ");
        }
        out.append(code);
    }
    return out;
}

std::string degrees(double value, const NumberFormat& format) {
    return formatGeneral(value, format) + " \u00B0C";
}

} // namespace

std::string_view clpConsolidation() {
    return kClp;
}

std::span<const DecidingClass> decidingClasses() {
    return classes();
}

std::optional<StatementMeaning> statementMeaning(std::string_view code) {
    if (const DecidingStatement* s = decidingStatement(code)) {
        // Conditional where its class is (item v: only with TS above the flashpoint).
        const bool conditional =
            std::any_of(classes().begin(), classes().end(), [code](const DecidingClass& c) {
                return c.needsTsAboveFlashpoint &&
                       std::find(c.codes.begin(), c.codes.end(), code) != c.codes.end();
            });
        return StatementMeaning{std::string(code), s->what, true, conditional};
    }
    if (known(code)) {
        return StatementMeaning{std::string(code), {}, false, false};
    }
    return std::nullopt;
}

StatementList readStatements(std::string_view text, StatementReading reading) {
    StatementList list;
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t separator = separatorAt(text, i)) {
            i += separator;
            continue;
        }
        if (const auto found = codeAt(text, i)) {
            if (!known(found->code)) {
                list.unknown = found->code;
                list.unknownIsCode = true;
                return list;
            }
            if (std::find(list.codes.begin(), list.codes.end(), found->code) == list.codes.end()) {
                list.codes.push_back(found->code);
            }
            i += found->length;
            continue;
        }
        // Not a code: a word, up to the next separator.
        std::size_t end = i + 1;
        while (end < text.size() && separatorAt(text, end) == 0) {
            ++end;
        }
        if (reading == StatementReading::Codes) {
            list.unknown = std::string(text.substr(i, end - i));
            return list;
        }
        i = end;
    }
    return list;
}

FluidGroupResult fluidGroup(std::span<const std::string> codes, std::optional<double> ts,
                            std::optional<double> flashpoint) {
    FluidGroupResult result;
    result.tsRuleApplied = ts.has_value() && flashpoint.has_value();
    const bool tsAbove = result.tsRuleApplied && *ts > *flashpoint;
    bool h226Undecided = false;
    for (const std::string& code : codes) {
        const auto meaning = statementMeaning(code);
        if (!meaning) {
            result.problem = FluidGroupProblem::UnknownStatement;
            result.unknown = code;
            result.reasons.clear();
            return result;
        }
        if (!meaning->deciding) {
            result.notDeciding.push_back(code);
            continue;
        }
        if (meaning->needsTsAboveFlashpoint) {
            if (!result.tsRuleApplied) {
                h226Undecided = true;
                continue;
            }
            if (!tsAbove) {
                result.notDeciding.push_back(code);
                continue;
            }
        }
        // The source cited is that of the first class the statement belongs to.
        const auto& all = classes();
        const auto cls = std::find_if(all.begin(), all.end(), [&code](const DecidingClass& c) {
            return std::find(c.codes.begin(), c.codes.end(), code) != c.codes.end();
        });
        result.reasons.push_back(
            GroupReason{code, meaning->what, cls == all.end() ? kTsRuleSource : cls->source});
    }
    if (tsAbove) {
        result.reasons.push_back(
            GroupReason{{}, {"TS boven het vlampunt", "TS above the flashpoint"}, kTsRuleSource});
    }
    if (!result.reasons.empty()) {
        result.group = FluidGroup::Dangerous;
        result.h226NotJudged = h226Undecided;
    } else if (h226Undecided) {
        result.problem = FluidGroupProblem::NeedsTsAndFlashpoint;
    } else {
        result.group = FluidGroup::Other;
    }
    return result;
}

FluidGroupResult fluidGroup(const StatementList& statements, std::optional<double> ts,
                            std::optional<double> flashpoint) {
    if (statements.unknown) {
        FluidGroupResult result;
        result.problem = FluidGroupProblem::UnknownStatement;
        result.unknown = *statements.unknown;
        result.tsRuleApplied = ts.has_value() && flashpoint.has_value();
        return result;
    }
    return fluidGroup(statements.codes, ts, flashpoint);
}

std::string reasonName(const GroupReason& reason, Language language) {
    if (reason.code.empty()) {
        return std::string(reason.what.in(language));
    }
    return reason.code + " (" + std::string(reason.what.in(language)) + ")";
}

std::string tsRuleText(bool above, double ts, double flashpoint, Language language,
                       const NumberFormat& format) {
    return "TS " + degrees(ts, format) +
           std::string(
               above ? say(language, " boven het vlampunt ", " above the flashpoint ")
                     : say(language, " niet boven het vlampunt ", " not above the flashpoint ")) +
           degrees(flashpoint, format);
}

std::string groupReasonText(const FluidGroupResult& result, Language language,
                            std::optional<double> ts, std::optional<double> flashpoint,
                            const NumberFormat& format) {
    if (!result.group) {
        return groupProblemText(result, language);
    }
    const bool dutch = language == Language::Dutch;
    std::string out(dutch ? "groep " : "group ");
    out.append(result.group == FluidGroup::Dangerous ? "1: " : "2: ");
    const auto tsWords = [&](bool above) {
        return tsRuleText(above, *ts, *flashpoint, language, format);
    };
    if (result.group == FluidGroup::Dangerous) {
        bool first = true;
        for (const GroupReason& reason : result.reasons) {
            out.append(first ? "" : "; ");
            first = false;
            out.append(reason.code.empty() ? tsWords(true) : reasonName(reason, language));
        }
        if (result.h226NotJudged) {
            out.append(say(language, "; H226 niet beoordeeld (TS en vlampunt niet beide gegeven)",
                           "; H226 not judged (TS and flashpoint not both given)"));
        }
        return out;
    }
    out.append(say(language, "geen gevarenaanduiding bepaalt de groep",
                   "no hazard statement decides the group"));
    if (!result.notDeciding.empty()) {
        out.append(" (").append(joined(result.notDeciding));
        out.append(result.notDeciding.size() == 1 ? say(language, " bepaalt niet)", " does not)")
                                                  : say(language, " bepalen niet)", " do not)"));
    }
    out.append("; ");
    if (result.tsRuleApplied) {
        out.append(tsWords(false));
    } else {
        out.append(say(language,
                       "de regel over TS en vlampunt is niet toegepast (TS en vlampunt niet "
                       "beide gegeven)",
                       "the TS/flashpoint rule was not applied (TS and flashpoint not both "
                       "given)"));
    }
    return out;
}

std::string groupProblemText(const FluidGroupResult& result, Language language) {
    switch (result.problem) {
    case FluidGroupProblem::None:
        return {};
    case FluidGroupProblem::UnknownStatement: {
        const bool code = codeAt(result.unknown, 0).has_value();
        if (code) {
            return result.unknown +
                   std::string(say(language,
                                   " is geen gevarenaanduiding van Verordening (EG) nr. 1272/2008",
                                   " is no hazard statement of Regulation (EC) No 1272/2008"));
        }
        return "'" + result.unknown +
               std::string(say(language,
                               "' is geen gevarenaanduiding (schrijf codes als H220, EUH014)",
                               "' is no hazard statement (write codes such as H220, EUH014)"));
    }
    case FluidGroupProblem::NeedsTsAndFlashpoint:
        return std::string(say(language,
                               "H226 (ontvlambare vloeistof, categorie 3) bepaalt de groep alleen "
                               "met TS en het vlampunt: geef beide",
                               "H226 (flammable liquid, category 3) decides the group only with "
                               "TS and the flashpoint: give both"));
    }
    return {};
}

} // namespace keturo
