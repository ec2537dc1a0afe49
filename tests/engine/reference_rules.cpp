/*
 * Recomputes, with plain first-match condition chains, the deciding rule and category of each of
 * the nine Annex II tables, and the states of the KVI screen that follow from a case.
 * referenceRule hands its inputs through tableOutcome to table1 … table9 and copies the outcome
 * out through its pointers. On the KVI side, referenceOpening builds the opening screen, and
 * referenceRefinement picks a verdict per table and class through refinedVerdict and then merges
 * in the opening's temperature marker. referenceDecide1b and referenceDecide2b give the results of
 * the storage-purpose buttons. Every category check compares the Dutch text from
 * referenceCategoryText, and no function keeps state between calls.
 */
#include "reference_rules.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace keturo::reference {
namespace {

using C = CategoryCode;

// a < x <= b
bool between(double x, double a, double b) {
    // The interval is open below and closed above: between(0.5, 0.5, 200) is false and
    // between(200, 0.5, 200) is true, so a pressure of exactly 0.5 bar falls to the not-applicable
    // rules of the chains.
    return x > a && x <= b;
}

// A chain's result; the default of rule 0, Undetermined and no exception is what each chain
// returns when none of its checks holds.
struct Outcome {
    int rule = 0;
    C category = C::Undetermined;
    bool exception = false;
};

// Every exception rule yields category III with the exception flag; only the rule number differs.
Outcome withException(int rule) {
    return {rule, C::CatIII, true};
}

// Vessels, gas, group 1.
Outcome table1(double ps, double v, double pv, bool unstable) {
    // The checks run in order and the first that holds decides, so a later rule only sees points
    // every earlier one rejected. Example: ps 10, v 10, pv 100 fails rules 1 to 6 and lands in 50
    // < pv <= 200, giving rule 8 and category II, or rule 7 with the exception when the gas is
    // unstable.
    if (ps > 1000 && v > 0.1)
        return {1, C::CatIV};
    if (ps > 0.5 && pv > 1000)
        return {2, C::CatIV};
    if (ps > 1000 && v <= 0.1)
        return {3, C::GuidelineNote};
    if (between(ps, 200, 1000) && between(v, 0.1, 1))
        return {4, C::CatIII};
    if (ps > 0.5 && v > 1 && between(pv, 200, 1000))
        return {5, C::CatIII};
    if (between(ps, 200, 1000) && between(v, 0, 0.1))
        return {6, C::GuidelineNote};
    // Here the exception rule takes the first number of each pair (7, 9) and the plain rule the
    // second (8, 10), the reverse of the pair order in table6.
    if (ps > 0.5 && v > 1 && between(pv, 50, 200))
        return unstable ? withException(7) : Outcome{8, C::CatII};
    if (ps > 0.5 && v > 1 && between(pv, 25, 50))
        return unstable ? withException(9) : Outcome{10, C::CatI};
    if (between(ps, 0.5, 200) && v <= 1)
        return {11, C::Article3};
    if (ps > 0.5 && pv <= 25 && v <= 50)
        return {12, C::Article3};
    if (ps <= 0.5)
        return {13, C::NotApplicable};
    // Reached when no check holds; a NaN pressure makes every comparison false and so ends here as
    // rule 0.
    return {};
}

// Vessels, gas, group 2.
Outcome table2(double ps, double v, double pv) {
    // Same first-match order as table1, but group 2 asks no question, so no rule of this table
    // carries the exception flag.
    if (ps > 3000 && v > 0.1)
        return {1, C::CatIV};
    if (ps > 4 && pv > 3000 && v > 0.1)
        return {2, C::CatIV};
    if (ps > 3000 && between(v, 0, 0.1))
        return {3, C::GuidelineNote};
    if (between(ps, 1000, 3000) && between(v, 0.1, 1))
        return {4, C::CatIII};
    if (between(ps, 1000, 3000) && between(v, 0, 0.1))
        return {5, C::GuidelineNote};
    if (ps > 0.5 && between(v, 1, 6000) && between(pv, 1000, 3000))
        return {6, C::CatIII};
    // Rules 7 and 8 only cover 0.5 < ps <= 4; above 4 bar a vessel over 6000 L already has pv >
    // 3000 and was taken by rule 2.
    if (between(ps, 0.5, 4) && v > 6000)
        return {7, C::CatIII};
    if (between(ps, 0.5, 4) && v > 750 && pv > 3000)
        return {8, C::CatIII};
    if (ps > 0.5 && between(v, 1, 2000) && between(pv, 200, 1000))
        return {9, C::CatII};
    if (ps > 0.5 && between(v, 1, 400) && between(pv, 50, 200))
        return {10, C::CatI};
    if (between(ps, 0.5, 1000) && v <= 1)
        return {11, C::Article3};
    if (ps > 0.5 && between(v, 1, 100) && pv <= 50)
        return {12, C::Article3};
    if (ps <= 0.5)
        return {13, C::NotApplicable};
    return {};
}

// Vessels, liquid, group 1.
Outcome table3(double ps, double v, double pv) {
    if (ps > 500 && v > 1)
        return {1, C::CatIII};
    if (ps > 500 && between(v, 0.1, 1))
        return {2, C::CatII};
    if (ps > 500 && between(v, 0, 0.1))
        return {3, C::GuidelineNote};
    if (between(ps, 200, 500) && v > 1)
        return {4, C::CatII};
    if (between(ps, 10, 200) && between(v, 1, 20) && pv > 200)
        return {5, C::CatII};
    if (between(ps, 10, 200) && v > 20)
        return {6, C::CatII};
    if (between(ps, 0.5, 10) && between(v, 20, 400) && pv > 200)
        return {7, C::CatI};
    if (between(ps, 0.5, 10) && v > 400)
        return {8, C::CatI};
    // Rule 9 catches the remaining small vessels (v <= 1) up to 500 bar; above 500 bar the first
    // three rules already cover any positive v.
    if (between(ps, 0.5, 500) && v <= 1)
        return {9, C::Article3};
    if (ps > 0.5 && between(v, 1, 400) && pv <= 200)
        return {10, C::Article3};
    if (ps <= 0.5)
        return {11, C::NotApplicable};
    return {};
}

// Vessels, liquid, group 2.
Outcome table4(double ps, double v, double pv) {
    // Rules 1 to 3 overlap for ps > 1000 and v > 20; rule 1, being first, decides all of those
    // points.
    if (ps > 500 && v > 20)
        return {1, C::CatII};
    if (ps > 1000 && v > 10)
        return {2, C::CatII};
    if (ps > 500 && v > 10 && pv > 10000)
        return {3, C::CatII};
    if (ps > 1000 && between(v, 0.1, 10))
        return {4, C::CatI};
    if (ps > 1000 && between(v, 0, 0.1))
        return {5, C::GuidelineNote};
    if (between(ps, 10, 500) && v > 20 && pv > 10000)
        return {6, C::CatI};
    if (between(ps, 10, 500) && v > 1000)
        return {7, C::CatI};
    if (between(ps, 0.5, 1000) && v <= 10)
        return {8, C::Article3};
    if (ps > 0.5 && between(v, 10, 20000) && pv <= 10000)
        return {9, C::Article3};
    // Any pressure left between 0.5 and 10 bar is Article 3 whatever v and pv are.
    if (between(ps, 0.5, 10))
        return {10, C::Article3};
    if (ps <= 0.5)
        return {11, C::NotApplicable};
    return {};
}

// Fired or otherwise heated equipment.
Outcome table5(double ps, double v, double pv) {
    // Heated equipment takes no answer, so every outcome of this chain is plain.
    if (ps > 32 && v > 2)
        return {1, C::CatIV};
    if (ps > 3 && v > 93.75 && pv > 3000)
        return {2, C::CatIV};
    if (ps > 0.5 && v > 1000)
        return {3, C::CatIV};
    if (between(ps, 0.5, 32) && between(v, 6.25, 1000) && between(pv, 200, 3000))
        return {4, C::CatIII};
    if (between(ps, 0.5, 32) && between(v, 2, 400) && between(pv, 50, 200))
        return {5, C::CatII};
    if (between(ps, 0.5, 32) && between(v, 2, 100) && pv <= 50)
        return {6, C::CatI};
    if (ps > 0.5 && v <= 2)
        return {7, C::Article3};
    if (ps <= 0.5)
        return {8, C::NotApplicable};
    return {};
}

// Piping, gas, group 1. The unstable-gas pairs: No gives the first rule, Yes the second.
Outcome table6(double ps, double dn, double pd, bool unstable) {
    // Turns one row into its pair: without unstable gas it gives rule ruleNo with the given
    // category, with unstable gas rule ruleNo + 1 as category III with the exception flag.
    // Example: ps 50, dn 50 matches the ps > 40 row, giving rule 4 (II) or rule 5 (III,
    // exception).
    const auto pair = [unstable](int ruleNo, C category) {
        return unstable ? withException(ruleNo + 1) : Outcome{ruleNo, category};
    };
    if (ps > 35 && dn > 100)
        return {1, C::CatIII};
    if (ps > 0.5 && dn > 350)
        return {2, C::CatIII};
    if (ps > 10 && dn > 100 && pd > 3500)
        return {3, C::CatIII};
    if (ps > 40 && between(dn, 25, 100))
        return pair(4, C::CatII);
    if (between(ps, 10, 40) && between(dn, 25, 100) && pd > 1000)
        return pair(6, C::CatII);
    if (between(ps, 10, 35) && between(dn, 100, 350) && pd <= 3500)
        return pair(8, C::CatII);
    if (between(ps, 0.5, 10) && between(dn, 100, 350))
        return pair(10, C::CatII);
    if (between(ps, 0.5, 10) && between(dn, 25, 100))
        return pair(12, C::CatI);
    if (between(ps, 10, 40) && between(dn, 25, 100) && pd <= 1000)
        return pair(14, C::CatI);
    // Piping up to dn 25 above 0.5 bar is Article 3 whatever pd is.
    if (ps > 0.5 && dn <= 25)
        return {16, C::Article3};
    if (ps <= 0.5)
        return {17, C::NotApplicable};
    return {};
}

// Piping, gas, group 2. The temperature pairs: No gives the first rule, Yes the second.
Outcome table7(double ps, double dn, double pd, bool ts350) {
    // The same pairing as table6, but on the temperature answer, and the plain result is always
    // category II.
    const auto pair = [ts350](int ruleNo) {
        return ts350 ? withException(ruleNo + 1) : Outcome{ruleNo, C::CatII};
    };
    if (ps > 20 && dn > 250)
        return {1, C::CatIII};
    if (between(ps, 0.5, 20) && dn > 250 && pd > 5000)
        return {2, C::CatIII};
    if (ps > 35 && between(dn, 100, 250))
        return pair(3);
    if (between(ps, 14, 35) && between(dn, 100, 250) && pd > 3500)
        return pair(5);
    if (between(ps, 0.5, 20) && between(dn, 250, 10000) && between(pd, 3500, 5000))
        return pair(7);
    // From here on no rule depends on the temperature answer.
    if (ps > 31.25 && between(dn, 32, 100))
        return {9, C::CatI};
    if (between(ps, 10, 31.25) && between(dn, 32, 100) && pd > 1000)
        return {10, C::CatI};
    if (between(ps, 0.5, 35) && between(dn, 100, 7000) && between(pd, 1000, 3500))
        return {11, C::CatI};
    if (between(ps, 0.5, 31.25) && between(dn, 32, 2000) && pd <= 1000)
        return {12, C::Article3};
    if (ps > 0.5 && dn <= 32)
        return {13, C::Article3};
    if (ps <= 0.5)
        return {14, C::NotApplicable};
    return {};
}

// Piping, liquid, group 1.
Outcome table8(double ps, double dn, double pd) {
    if (ps > 500 && dn > 25)
        return {1, C::CatIII};
    if (between(ps, 80, 500) && dn > 25)
        return {2, C::CatII};
    if (between(ps, 10, 80) && between(dn, 25, 200) && pd > 2000)
        return {3, C::CatII};
    if (between(ps, 10, 80) && dn > 200)
        return {4, C::CatII};
    if (ps > 0.5 && between(dn, 200, 4000) && pd > 2000)
        return {5, C::CatI};
    if (between(ps, 0.5, 10) && dn > 4000)
        return {6, C::CatI};
    if (between(ps, 0.5, 80) && between(dn, 25, 4000) && pd <= 2000)
        return {7, C::Article3};
    if (ps > 0.5 && dn <= 25)
        return {8, C::Article3};
    if (ps <= 0.5)
        return {9, C::NotApplicable};
    return {};
}

// Piping, liquid, group 2.
Outcome table9(double ps, double dn, double pd) {
    if (ps > 500 && dn > 200)
        return {1, C::CatII};
    if (between(ps, 25, 500) && dn > 200)
        return {2, C::CatI};
    if (between(ps, 10, 25) && between(dn, 200, 500) && pd > 5000)
        return {3, C::CatI};
    if (between(ps, 10, 25) && dn > 500)
        return {4, C::CatI};
    if (between(ps, 10, 25) && between(dn, 200, 500) && pd <= 5000)
        return {5, C::Article3};
    if (between(ps, 0.5, 10))
        return {6, C::Article3};
    if (ps > 0.5 && dn <= 200)
        return {7, C::Article3};
    if (ps <= 0.5)
        return {8, C::NotApplicable};
    return {};
}

// Passes each answer only to the tables that use it; any table number outside 1 to 9 gives the
// empty Outcome (rule 0, Undetermined).
Outcome tableOutcome(int table, double ps, double size, double product, bool unstable, bool ts350) {
    switch (table) {
    case 1:
        return table1(ps, size, product, unstable);
    case 2:
        return table2(ps, size, product);
    case 3:
        return table3(ps, size, product);
    case 4:
        return table4(ps, size, product);
    case 5:
        return table5(ps, size, product);
    case 6:
        return table6(ps, size, product, unstable);
    case 7:
        return table7(ps, size, product, ts350);
    case 8:
        return table8(ps, size, product);
    case 9:
        return table9(ps, size, product);
    default:
        return {};
    }
}

// ---- KVI ----------------------------------------------------------------------------------

// The category as the verdict rules compare it: the Dutch text of the main screen.
bool categoryIs(const KviCase& kvi, std::initializer_list<const char*> texts) {
    // Categories are compared as Dutch main-screen text, so Article3, NotApplicable and
    // GuidelineNote never match a list of roman numerals and fall outside every category set.
    const std::string shown = referenceCategoryText(kvi.category, true);
    for (const char* text : texts) {
        if (shown == text)
            return true;
    }
    return false;
}

bool isIIIorIV(const KviCase& kvi) {
    return categoryIs(kvi, {"III", "IV"});
}

// A verdict of compulsory or not compulsory; the latter carries the care note.
Refined plainVerdict(bool compulsory) {
    Refined refined;
    refined.verdict = compulsory ? KviVerdict::Compulsory : KviVerdict::NotCompulsory;
    // Only a plain not-compulsory verdict sets the care note here; the exception verdicts built in
    // table6b and table7b leave it false.
    refined.careNote = !compulsory;
    return refined;
}

Decision decision(KviVerdict verdict) {
    // Unlike plainVerdict, both not-compulsory verdicts, the exception one included, carry the
    // care note.
    const bool care =
        verdict == KviVerdict::NotCompulsory || verdict == KviVerdict::NotCompulsoryException;
    return {verdict, care};
}

// Storage purposes with a volume limit: up to the limit not compulsory by exception.
Decision volumeLimited(double v, double limit) {
    // The limit is inclusive: v 5000 against a limit of 5000 gives the exception verdict, and v
    // 5000.1 gives compulsory.
    return decision(v <= limit ? KviVerdict::NotCompulsoryException : KviVerdict::Compulsory);
}

// Without unstable gas, category II above dn 65 or any category III is compulsory. With unstable
// gas and category III, the case is compulsory when dn is above 100, or above 65 with ps above
// 15.39 or pd above 1000. What is left of that case above dn 65 is compulsory by exception.
// Example: dn 80, ps 5, pd 400, III, yes fails each compulsory check and lands in the exception.
Refined table6b(const KviCase& kvi) {
    const double ps = kvi.ps;
    const double dn = kvi.size;
    const double pd = kvi.product;
    const bool yes = kvi.unstable;
    const bool iii = categoryIs(kvi, {"III"});
    if (dn > 65 && categoryIs(kvi, {"II"}) && !yes)
        return plainVerdict(true);
    if (iii && !yes)
        return plainVerdict(true);
    if (dn > 65 && ps > 15.39 && iii && yes)
        return plainVerdict(true);
    if (dn > 100 && iii && yes)
        return plainVerdict(true);
    if (dn > 65 && pd > 1000 && iii && yes)
        return plainVerdict(true);
    const bool byException =
        (between(dn, 65, 100) && ps <= 10 && iii && yes) || (dn > 65 && pd <= 1000 && iii && yes);
    if (byException) {
        Refined refined;
        refined.verdict = KviVerdict::CompulsoryException;
        refined.exceptionLine6b = true;
        return refined;
    }
    // Reached for categories other than II and III, for II with unstable gas or at dn 65 or below,
    // and for III with unstable gas at dn 65 or below.
    return plainVerdict(false);
}

// Only category III is ever compulsory in 7b; with the temperature answer yes it becomes
// compulsory by exception and raises the temperature marker.
Refined table7b(const KviCase& kvi) {
    if (!categoryIs(kvi, {"III"}))
        return plainVerdict(false);
    if (!kvi.ts350)
        return plainVerdict(true);
    Refined refined;
    refined.verdict = KviVerdict::CompulsoryException;
    refined.temperatureMarker = true;
    return refined;
}

// Leaves the verdict Pending; the purpose buttons of the panel, modelled by referenceDecide1b and
// referenceDecide2b, decide it.
Refined storagePanel(AdditionalData data, VerdictPanel panel) {
    Refined refined;
    refined.additional = data;
    refined.panel = panel;
    return refined;
}

// Class A checks membership in a category set, with a volume floor for tables 3 and 4; class B
// uses narrower sets or the 6b and 7b procedures. Table 5 and any other number fall to the
// default, an all-default Refined with a Pending verdict.
Refined refinedVerdict(const KviCase& kvi, bool classA) {
    const double v = kvi.size;
    switch (kvi.pedTable) {
    case 1:
        if (classA)
            return plainVerdict(categoryIs(kvi, {"I", "II", "III", "IV"}));
        // Class B table 1 opens the storage panel only when referenceAsks1b says the purpose must
        // be asked; otherwise it is not compulsory at once.
        if (referenceAsks1b(kvi.ps, kvi.size, kvi.product))
            return storagePanel(AdditionalData::Table1b, VerdictPanel::Table1b);
        return plainVerdict(false);
    case 2:
        if (classA)
            return plainVerdict(categoryIs(kvi, {"II", "III", "IV"}));
        // Class B table 2 always opens its storage panel, whatever the category.
        return storagePanel(AdditionalData::Table2b, VerdictPanel::Table2b);
    case 3:
        if (classA)
            return plainVerdict(v > 1 && categoryIs(kvi, {"I", "II", "III"}));
        return plainVerdict(v > 1 && categoryIs(kvi, {"II", "III"}));
    case 4:
        if (classA)
            return plainVerdict(v > 10 && categoryIs(kvi, {"I", "II"}));
        return plainVerdict(categoryIs(kvi, {"II"}));
    case 6:
        if (classA)
            return plainVerdict(categoryIs(kvi, {"I", "II", "III"}));
        return table6b(kvi);
    case 7:
        if (classA)
            return plainVerdict(categoryIs(kvi, {"II", "III"}));
        return table7b(kvi);
    case 8:
        if (classA)
            return plainVerdict(categoryIs(kvi, {"I", "II", "III"}));
        return plainVerdict(v > 65 && categoryIs(kvi, {"I", "II", "III"}));
    case 9:
        if (classA)
            return plainVerdict(categoryIs(kvi, {"I", "II"}));
        return plainVerdict(categoryIs(kvi, {"II"}));
    default:
        return {};
    }
}

} // namespace

// Both pointers are written on every call, rule 0 included, so neither may be null.
int referenceRule(int table, double ps, double size, double product, bool unstable, bool ts350,
                  CategoryCode* category, bool* exception) {
    const Outcome outcome = tableOutcome(table, ps, size, product, unstable, ts350);
    *category = outcome.category;
    *exception = outcome.exception;
    return outcome.rule;
}

double referenceShownProduct(double product) {
    char text[64];
    // Round-trips through text so the result equals what the screen shows: 0.1 * 3 is
    // 0.30000000000000004, printed as 0.3 and read back as 0.3.
    std::snprintf(text, sizeof text, "%.15G", product);
    return std::strtod(text, nullptr);
}

std::string referenceCategoryText(CategoryCode category, bool dutch) {
    // Only the not-applicable and guideline texts differ by language; Undetermined and any
    // unlisted value give "?".
    switch (category) {
    case C::NotApplicable:
        return dutch ? "PED niet van toepassing" : "PED not applicable";
    case C::Article3:
        return "Art. 3, par. 3";
    case C::CatI:
        return "I";
    case C::CatII:
        return "II";
    case C::CatIII:
        return "III";
    case C::CatIV:
        return "IV";
    case C::GuidelineNote:
        return dutch ? "N.v.t, zie PED 97/23/EC guideline 1/5"
                     : "N.a., see PED 97/23/EC guideline 1/5";
    case C::Undetermined:
        break;
    }
    return "?";
}

Opening referenceOpening(const KviCase& kvi) {
    Opening opening;
    const double ps = kvi.ps;
    const double v = kvi.size;
    const double pv = kvi.product;
    opening.hazardNl = kvi.group1 ? "1: gevaarlijk" : "2: overig";
    opening.hazardEn = kvi.group1 ? "1: dangerous" : "2: other";
    opening.phaseNl = kvi.gas ? "Gas" : "Vloeistof";
    opening.phaseEn = kvi.gas ? "Gas" : "Liquid";
    // The marker is only shown for tables 1 and 6, the two tables that take the unstable-gas
    // answer.
    opening.unstableMarker = (kvi.pedTable == 1 || kvi.pedTable == 6) && kvi.unstable;

    // These bands repeat table1's exception rules 7 and 9, so the opening shows II* or I* with an
    // exception note instead of the category's own text.
    const bool table1Unstable = kvi.pedTable == 1 && kvi.unstable && ps > 0.5 && v > 1;
    std::string reclassified; // "II*" or "I*"
    if (table1Unstable && between(pv, 50, 200))
        reclassified = "II*";
    else if (table1Unstable && between(pv, 25, 50))
        reclassified = "I*";
    if (!reclassified.empty()) {
        // The two spaces before the parenthesis are part of the screen text that the comparisons
        // expect.
        opening.categoryNl = reclassified + "  (uitzondering)";
        opening.categoryEn = reclassified + "  (exception)";
        opening.reclassificationNote = true;
    } else {
        opening.categoryNl = referenceCategoryText(kvi.category, true);
        opening.categoryEn = referenceCategoryText(kvi.category, false);
    }

    const double dn = kvi.size;
    // Repeats the three table7 conditions that lead to a temperature pair (rules 3, 5 and 7), with
    // the size read as DN.
    const bool hotArea =
        (ps > 35 && between(dn, 100, 250)) ||
        (between(ps, 14, 35) && between(dn, 100, 250) && pv > 3500) ||
        (between(ps, 0.5, 20) && between(dn, 250, 10000) && between(pv, 3500, 5000));
    // Applied after the category text, so it replaces whatever was set above.
    if (kvi.pedTable == 7 && kvi.ts350 && hotArea) {
        opening.categoryNl = "III*  (uitzondering)";
        opening.categoryEn = "III*  (exception)";
        opening.temperatureMarker = true;
    }

    // Table 5 is decided on the opening screen itself: the table text is set, hazard and phase
    // show as not applicable, and the verdict is compulsory only for III or IV. The care note is
    // never set in this function.
    if (kvi.pedTable == 5) {
        opening.table = "5";
        opening.hazardNl = opening.phaseNl = "n.v.t.";
        opening.hazardEn = opening.phaseEn = "n.a.";
        opening.verdict = isIIIorIV(kvi) ? KviVerdict::Compulsory : KviVerdict::NotCompulsory;
    }
    return opening;
}

Refined referenceRefinement(const KviCase& kvi, KviClass kviClass) {
    const bool classA = kviClass == KviClass::A;
    Refined refined = refinedVerdict(kvi, classA);
    // Table 6 with class B gives "6b".
    refined.table = std::to_string(kvi.pedTable) + (classA ? "a" : "b");
    // The opening is recomputed and its marker OR-ed in, so a marker raised on opening stays even
    // when the refinement itself does not set one.
    refined.temperatureMarker =
        refined.temperatureMarker || referenceOpening(kvi).temperatureMarker;
    return refined;
}

std::string referenceVerdictText(KviVerdict verdict, const std::string& table, bool dutch) {
    switch (verdict) {
    case KviVerdict::Compulsory:
        return dutch ? "Verplicht" : "Compulsary";
    case KviVerdict::NotCompulsory:
        if (dutch)
            return "Niet verplicht";
        // Only table 6b's English not-compulsory label capitalises the second word.
        return table == "6b" ? "Not Compulsary" : "Not compulsary";
    case KviVerdict::CompulsoryException:
        return dutch ? "Verplicht (uitzondering)" : "Compulsary (exception)";
    case KviVerdict::NotCompulsoryException:
        return dutch ? "Niet verplicht (uitzondering)" : "Not compulsary (exception)";
    case KviVerdict::Pending:
        break;
    }
    return "?";
}

bool referenceAsks1b(double ps, double size, double product) {
    // Any pressure above 200 bar asks the purpose; below that, only vessels over 1 L with pv above
    // 200 or v above 400 do. Example: ps 100, v 3, pv 300 asks because of the second check.
    if (ps > 200)
        return true;
    if (product > 200 && ps > 0.5 && size > 1)
        return true;
    return size > 400 && ps > 0.5 && size > 1;
}

Decision referenceDecide1b(const KviCase& kvi, int purpose) {
    // Other tables get the default Decision, Pending with no care note.
    if (kvi.pedTable != 1)
        return {};
    if (!isIIIorIV(kvi))
        return decision(KviVerdict::NotCompulsory);
    // Purposes 1 to 3 have inclusive volume limits; purpose 4 and any other value are compulsory.
    switch (purpose) {
    case 1:
        return volumeLimited(kvi.size, 5000);
    case 2:
        return volumeLimited(kvi.size, 8000);
    case 3:
        return volumeLimited(kvi.size, 25000);
    default:
        return decision(KviVerdict::Compulsory);
    }
}

Decision referenceDecide2b(const KviCase& kvi, int purpose) {
    if (kvi.pedTable != 2)
        return {};
    if (!isIIIorIV(kvi))
        return decision(KviVerdict::NotCompulsory);
    switch (purpose) {
    case 1:
        // Compulsory above 2500 L or above 30 bar; for example v 2000 at 20 bar is not compulsory
        // by exception and carries the care note.
        return decision(kvi.size > 2500 || kvi.ps > 30 ? KviVerdict::Compulsory
                                                       : KviVerdict::NotCompulsoryException);
    case 2:
        return volumeLimited(kvi.size, 40000);
    default:
        return decision(KviVerdict::Compulsory);
    }
}

} // namespace keturo::reference
