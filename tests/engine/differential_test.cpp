// The engine against an independent second reading of the rules (reference_rules.h), on cases
// generated around every threshold of the rules: the threshold itself, one ulp below and above,
// combined with a log-spaced sweep, both answers of the yes/no questions and zero or negative PS.

#include "engine/classification.h"
#include "engine/kvi.h"
#include "reference_rules.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace keturo {
namespace {

namespace ref = keturo::reference;

// Feeds the engine's category classification and its KVI screen the same inputs as an independent
// reference reading of the rules, and counts every case where the two answers differ. Input values
// come from the rule thresholds through addAround and from a logarithmic sweep through
// addLogSweep. Each case runs for all four combinations of the unstable and above-350 answers.
// Each group of cases owns a Mismatches counter: it reports the first twenty disagreements one by
// one, and expectNone reports the group's total at the end. KVI cases follow the engine's order of
// calls: open the screen, apply a refinement class, then choose and decide storage purposes on
// that refined result.
constexpr double kInf = std::numeric_limits<double>::infinity();
// Caps the per-case messages of each group at 20, so a rule that is wrong everywhere still gives a
// short log; disagreements past the cap are still counted and show up in expectNone's total.
constexpr int kShownFailures = 20;

// Counts every disagreement of one group of cases, prints the first few.
class Mismatches {
public:
    // The group name prefixes every reported disagreement and the final total.
    explicit Mismatches(std::string group) : group_(std::move(group)) {}

    // describe is a callable that returns the message. It runs only for the first kShownFailures
    // disagreements, so strings are never built for agreeing cases or for failures past the cap,
    // while count_ still rises for every disagreement.
    template <typename Describe> void check(bool same, Describe describe) {
        if (same)
            return;
        if (++count_ <= kShownFailures)
            ADD_FAILURE() << group_ << ": " << describe();
    }
    [[nodiscard]] int count() const { return count_; }
    [[nodiscard]] const std::string& group() const { return group_; }

private:
    std::string group_;
    int count_ = 0;
};

// Adds one failure that carries a group's total, so a group with more than 20 disagreements still
// shows how many there were; call it only after every case of the group has run.
void expectNone(const Mismatches& mismatches) {
    EXPECT_EQ(mismatches.count(), 0) << mismatches.group() << ": disagreements in all";
}

// Each threshold, one ulp below and one above.
void addAround(std::vector<double>& values, const std::vector<double>& thresholds) {
    // Pushes three values per threshold in threshold order. nextafter toward minus and plus
    // infinity gives the adjacent representable doubles, so for a threshold of 0 this adds the
    // smallest negative subnormal, 0 and the smallest positive subnormal.
    for (double t : thresholds) {
        values.push_back(std::nextafter(t, -kInf));
        values.push_back(t);
        values.push_back(std::nextafter(t, kInf));
    }
}

// From `low` to `high`, `perDecade` values each decade.
void addLogSweep(std::vector<double>& values, double low, double high, int perDecade) {
    // low must be positive: log10(0) is minus infinity, adding step to it never reaches the end,
    // and the loop would not stop. The exponent is accumulated, so later values are only close to
    // exact powers of ten. The 1e-9 slack keeps the last exponent when rounding leaves e just
    // above log10(high). Example: 1e-3 to 1e6 at 12 per decade gives 9 × 12 + 1 = 109 values.
    const double step = 1.0 / perDecade;
    for (double e = std::log10(low); e <= std::log10(high) + 1e-9; e += step)
        values.push_back(std::pow(10.0, e));
}

// ---- Category rules -----------------------------------------------------------------------

struct TableThresholds {
    // Table number 1 to 9, passed unchanged to classify and to referenceRule.
    int table;
    // ps and size thresholds are expanded by addAround. Product thresholds are reached instead by
    // choosing PS so that PS × size lands on them.
    std::vector<double> ps;
    std::vector<double> size;
    std::vector<double> product;
};

// Every threshold that appears in the rules of each table.
const std::vector<TableThresholds>& categoryThresholds() {
    // Built once, on the first call, as a function-local static. These values only feed addAround,
    // so a threshold missing here is tested only by whatever the log sweep happens to hit near it.
    static const std::vector<TableThresholds> all = {
        {1, {0.5, 200, 1000}, {0, 0.1, 1, 50}, {25, 50, 200, 1000}},
        {2, {0.5, 4, 1000, 3000}, {0, 0.1, 1, 100, 400, 750, 2000, 6000}, {50, 200, 1000, 3000}},
        {3, {0.5, 10, 200, 500}, {0, 0.1, 1, 20, 400}, {200}},
        {4, {0.5, 10, 500, 1000}, {0, 0.1, 10, 20, 1000, 20000}, {10000}},
        {5, {0.5, 3, 32}, {2, 6.25, 93.75, 100, 400, 1000}, {50, 200, 3000}},
        {6, {0.5, 10, 35, 40}, {25, 100, 350}, {1000, 3500}},
        {7, {0.5, 10, 14, 20, 31.25, 35}, {32, 100, 250, 2000, 7000, 10000}, {1000, 3500, 5000}},
        {8, {0.5, 10, 80, 500}, {25, 200, 4000}, {2000}},
        {9, {0.5, 10, 25, 500}, {200, 500}, {5000}},
    };
    return all;
}

// product is a separate field so that a case can carry a product that is not exactly ps × size.
struct CategoryCase {
    int table;
    double ps;
    double size;
    double product;
};

void compareCategory(Mismatches& mismatches, const CategoryCase& c) {
    // answers runs 0 to 3: bit 0 sets unstable and bit 1 sets ts350, so all four combinations of
    // the two yes/no questions are checked for the same numbers.
    for (int answers = 0; answers < 4; ++answers) {
        const bool unstable = (answers & 1) != 0;
        const bool ts350 = (answers & 2) != 0;
        const Classification engine = classify({c.table, c.ps, c.size, c.product, unstable, ts350});
        // referenceRule writes category and exception through these pointers; both start from
        // fixed values so the comparison is defined whatever it writes.
        CategoryCode category = CategoryCode::Undetermined;
        bool exception = false;
        const int rule = ref::referenceRule(c.table, c.ps, c.size, c.product, unstable, ts350,
                                            &category, &exception);
        // Agreement needs the rule number, the category and the exception flag to match; reaching
        // the same category through a different rule still counts as a disagreement.
        const bool same =
            engine.rule == rule && engine.category == category && engine.exception == exception;
        mismatches.check(same, [&] {
            std::ostringstream out;
            // 17 significant digits make a threshold distinguishable from its neighbouring ulp in
            // the message.
            out.precision(17);
            out << "table " << c.table << " ps " << c.ps << " size " << c.size << " product "
                << c.product << " unstable " << unstable << " ts350 " << ts350 << ": engine rule "
                << engine.rule << " " << categoryCodeName(engine.category)
                << (engine.exception ? " (exception)" : "") << ", reference rule " << rule << " "
                << categoryCodeName(category) << (exception ? " (exception)" : "");
            return out.str();
        });
    }
}

TEST(DifferentialCategory, EveryTableAgreesAroundEveryThreshold) {
    for (const TableThresholds& table : categoryThresholds()) {
        Mismatches mismatches("category table " + std::to_string(table.table));
        // Both signed zeros and two negative values are listed by hand, because neither the sweep
        // nor the thresholds produce them.
        std::vector<double> ps = {0.0, -0.0, -1.0, -1000.0};
        addAround(ps, table.ps);
        addLogSweep(ps, 1e-3, 1e6, 12);
        std::vector<double> sizes;
        // Sizes come only from thresholds and the sweep, so the only negative size is the
        // subnormal just below a threshold of 0.
        addAround(sizes, table.size);
        addLogSweep(sizes, 1e-3, 1e6, 12);

        // The grid, with the product computed as the main screen computes it.
        for (double p : ps) {
            for (double s : sizes)
                compareCategory(mismatches, {table.table, p, s, p * s});
        }
        // The product on its thresholds: PS chosen so that PS * size meets it, then the ulps.
        for (double threshold : table.product) {
            for (double s : sizes) {
                // Skips zero and that negative subnormal, where threshold / s would be infinite or
                // negative.
                if (s <= 0)
                    continue;
                std::vector<double> near;
                // PS one ulp either side of threshold / s. For threshold 1000 and size 50 that is
                // around 20, and 20 × 50 may land on, just below or just above 1000 after
                // rounding.
                addAround(near, {threshold / s});
                for (double p : near) {
                    // The first product is the consistent p × s. The other three pin the product
                    // to the threshold and its two ulps even when p × s rounds elsewhere, so rules
                    // that read the product field directly are tested at the exact boundary.
                    for (double product : {p * s, std::nextafter(threshold, -kInf), threshold,
                                           std::nextafter(threshold, kInf)})
                        compareCategory(mismatches, {table.table, p, s, product});
                }
            }
        }
        expectNone(mismatches);
    }
}

// ---- KVI ----------------------------------------------------------------------------------

constexpr std::array kCategories = {
    CategoryCode::CatI,          CategoryCode::CatII,    CategoryCode::CatIII,
    CategoryCode::CatIV,         CategoryCode::Article3, CategoryCode::NotApplicable,
    CategoryCode::GuidelineNote,
};

// Indexes by the enum's underlying value, so this list must follow KviVerdict's declaration order.
// std::array::at throws std::out_of_range for a value past index 4 instead of reading outside the
// array.
const char* verdictName(KviVerdict verdict) {
    constexpr std::array names = {"pending", "compulsory", "not compulsory",
                                  "compulsory (exception)", "not compulsory (exception)"};
    return names.at(static_cast<std::size_t>(verdict));
}

// compareStage picks one of these describe overloads through its T, so every stage type it
// compares needs an overload here.
std::string describe(const ref::KviCase& c) {
    std::ostringstream out;
    out.precision(17);
    out << "PED table " << c.pedTable << " " << categoryCodeName(c.category) << " ps " << c.ps
        << " size " << c.size << " product " << c.product << " unstable " << c.unstable << " ts350 "
        << c.ts350;
    return out.str();
}

std::string describe(const ref::Opening& o) {
    std::ostringstream out;
    out << "table '" << o.table << "' category '" << o.categoryNl << "'/'" << o.categoryEn
        << "' hazard " << o.hazardNl << "/" << o.hazardEn << " phase " << o.phaseNl << "/"
        << o.phaseEn << " unstable marker " << o.unstableMarker << " reclassification note "
        << o.reclassificationNote << " temperature marker " << o.temperatureMarker << " verdict "
        << verdictName(o.verdict) << " care note " << o.careNote;
    return out.str();
}

std::string describe(const ref::Refined& r) {
    std::ostringstream out;
    out << "table " << r.table << " verdict " << verdictName(r.verdict) << " panel "
        << static_cast<int>(r.panel) << " additional data " << static_cast<int>(r.additional)
        << " care note " << r.careNote << " 6b line " << r.exceptionLine6b << " temperature marker "
        << r.temperatureMarker;
    return out.str();
}

std::string describe(const ref::Decision& d) {
    return std::string("verdict ") + verdictName(d.verdict) + " care note " +
           (d.careNote ? "1" : "0");
}

// Copies the reference case into the engine's inputs: the reference's unstable and ts350 become
// unstableGas and temperatureAbove350.
KviInputs engineInputs(const ref::KviCase& c) {
    return {.pedTable = c.pedTable,
            .pedCategory = c.category,
            .ps = c.ps,
            .size = c.size,
            .product = c.product,
            .group1 = c.group1,
            .gas = c.gas,
            .unstableGas = c.unstable,
            .temperatureAbove350 = c.ts350};
}

// Reduces a full KviResult to the fields the opening decides, copying each shown text into a
// std::string so that operator== compares contents. The initialisation is positional, so its order
// must follow ref::Opening's members.
ref::Opening openingOf(const KviResult& r) {
    return {r.table,
            std::string(r.categoryShown.nl),
            std::string(r.categoryShown.en),
            std::string(r.hazardText.nl),
            std::string(r.hazardText.en),
            std::string(r.phaseText.nl),
            std::string(r.phaseText.en),
            r.unstableMarker,
            r.reclassificationNote,
            r.temperatureMarker,
            r.verdict,
            r.careNote};
}

// Positional like openingOf, so the order must follow ref::Refined's members.
ref::Refined refinedOf(const KviResult& r) {
    return {r.table,           r.verdict,          r.panel, r.additionalData, r.careNote,
            r.exceptionLine6b, r.temperatureMarker};
}

// Mismatch groups of one PED table: the opening, each class, and the storage-purpose panels.
struct KviMismatches {
    // Four counters, so each table's totals are reported per stage: the opening, class a with its
    // verdict texts, class b with its verdict texts, and both storage panels together.
    explicit KviMismatches(int table)
        : opening("KVI opening, PED table " + std::to_string(table)),
          classA("KVI refinement a, PED table " + std::to_string(table)),
          classB("KVI refinement b, PED table " + std::to_string(table)),
          storage("KVI storage purpose, PED table " + std::to_string(table)) {}
    Mismatches opening;
    Mismatches classA;
    Mismatches classB;
    Mismatches storage;
};

// T needs operator== and a describe overload; the reference value is the expected one and appears
// last in the message.
template <typename T>
void compareStage(Mismatches& mismatches, const ref::KviCase& c, const std::string& stage,
                  const T& engine, const T& reference) {
    mismatches.check(engine == reference, [&] {
        return describe(c) + ", " + stage + ": engine " + describe(engine) + "; reference " +
               describe(reference);
    });
}

// One storage-purpose panel (1b or 2b): the operations and the reference under test.
struct StoragePanel {
    // Number of purposes offered, looped from 1 upward: 4 for 1b and 3 for 2b.
    int purposes;
    void (*clear)(KviResult&, int);
    void (*decide)(KviResult&, const KviInputs&);
    ref::Decision (*reference)(const ref::KviCase&, int);
    // These member pointers let one comparePurposes read either purpose1b and verdict1b or
    // purpose2b and verdict2b with the same code.
    int KviResult::*purpose;
    KviVerdict KviResult::*verdict;
};

// Each purpose chosen (clear) and determined; the verdict shown must follow the reference and
// the choice alone must withdraw the previous verdict.
void comparePurposes(Mismatches& mismatches, const ref::KviCase& c, KviResult& result,
                     const StoragePanel& panel) {
    // result is changed in place and carried across purposes, so each clear starts from the
    // verdict decided for the previous purpose; that is what gives the withdrawal check something
    // to withdraw.
    const KviInputs inputs = engineInputs(c);
    for (int purpose = 1; purpose <= panel.purposes; ++purpose) {
        const std::string stage = "purpose " + std::to_string(purpose);
        panel.clear(result, purpose);
        // Right after a purpose is chosen, the panel's verdict and care note must equal a
        // default-built ref::Decision.
        const ref::Decision cleared{result.*panel.verdict, result.careNote};
        compareStage(mismatches, c, stage + " chosen", cleared, ref::Decision{});
        mismatches.check(result.*panel.purpose == purpose,
                         [&] { return describe(c) + ", " + stage + ": option not kept"; });
        panel.decide(result, inputs);
        const ref::Decision expected = panel.reference(c, purpose);
        compareStage(mismatches, c, stage + " panel",
                     ref::Decision{result.*panel.verdict, result.careNote}, expected);
        // The decided panel verdict must also become the result's overall verdict, checked apart
        // from the panel's own field.
        compareStage(mismatches, c, stage + " shown",
                     ref::Decision{result.verdict, result.careNote}, expected);
    }
}

constexpr StoragePanel kPanel1b = {4,
                                   clearTable1b,
                                   decideTable1b,
                                   ref::referenceDecide1b,
                                   &KviResult::purpose1b,
                                   &KviResult::verdict1b};
constexpr StoragePanel kPanel2b = {3,
                                   clearTable2b,
                                   decideTable2b,
                                   ref::referenceDecide2b,
                                   &KviResult::purpose2b,
                                   &KviResult::verdict2b};

// 1b: refining again resets the purpose to "none" and withdraws the 1b verdict.
void compareRefinementAgain1b(Mismatches& mismatches, const ref::KviCase& c, KviResult& result) {
    // Runs after comparePurposes, so result holds the last purpose's decision. Applying class B
    // again must restore kDefaultPurpose1b, set every verdict to pending, clear the care note and
    // keep panel 1b offered.
    applyRefinement(result, engineInputs(c), KviClass::B);
    const bool reset = result.purpose1b == kDefaultPurpose1b &&
                       result.verdict1b == KviVerdict::Pending &&
                       result.verdict == KviVerdict::Pending && !result.careNote &&
                       result.additionalData == AdditionalData::Table1b;
    mismatches.check(reset, [&] {
        return describe(c) + ", refined again: purpose " + std::to_string(result.purpose1b) +
               " 1b verdict " + verdictName(result.verdict1b) + " verdict " +
               verdictName(result.verdict) + " care note " + std::to_string(result.careNote);
    });
}

// 2b: refining again keeps the purpose and the verdict determined for it.
void compareRefinementAgain2b(Mismatches& mismatches, const ref::KviCase& c, KviResult& result) {
    // Saved before class B is applied again, because the check is that both survive that
    // refinement unchanged.
    const int purpose = result.purpose2b;
    const KviVerdict decided = result.verdict2b;
    applyRefinement(result, engineInputs(c), KviClass::B);
    const bool kept = result.purpose2b == purpose && result.verdict2b == decided &&
                      result.additionalData == AdditionalData::Table2b;
    mismatches.check(kept, [&] {
        return describe(c) + ", refined again: purpose " + std::to_string(result.purpose2b) +
               " 2b verdict " + verdictName(result.verdict2b);
    });
}

// The verdict label in both languages (the English not-compulsory text of 6b differs).
void compareVerdictTexts(Mismatches& mismatches, const ref::KviCase& c, const KviResult& r) {
    // The reference takes a bool that is true for Dutch.
    for (const Language language : {Language::Dutch, Language::English}) {
        const std::string engine(r.verdictText(language));
        const std::string reference =
            ref::referenceVerdictText(r.verdict, r.table, language == Language::Dutch);
        mismatches.check(engine == reference, [&] {
            return describe(c) + ", table " + r.table + " verdict text: engine '" + engine +
                   "', reference '" + reference + "'";
        });
    }
}

void compareKvi(KviMismatches& mismatches, const ref::KviCase& c) {
    const KviInputs inputs = engineInputs(c);
    const KviResult opened = openKvi(inputs);
    compareStage(mismatches.opening, c, "opening", openingOf(opened), ref::referenceOpening(c));
    // Table 5 is compared at the opening only; no refinement, verdict-text or panel stage follows
    // for it.
    if (c.pedTable == 5)
        return;

    // Each class starts from its own copy of the opened result, so class a's changes cannot leak
    // into class b.
    KviResult a = opened;
    applyRefinement(a, inputs, KviClass::A);
    compareStage(mismatches.classA, c, "class a", refinedOf(a),
                 ref::referenceRefinement(c, KviClass::A));

    KviResult b = opened;
    applyRefinement(b, inputs, KviClass::B);
    const ref::Refined expectedB = ref::referenceRefinement(c, KviClass::B);
    compareStage(mismatches.classB, c, "class b", refinedOf(b), expectedB);
    // Verdict texts are counted in the group of the class that produced them.
    compareVerdictTexts(mismatches.classA, c, a);
    compareVerdictTexts(mismatches.classB, c, b);

    // A storage panel is exercised only when engine and reference both offer it; disagreeing on
    // which panel is offered is already counted in the class b group. comparePurposes leaves b in
    // the state that the refine-again check starts from.
    if (expectedB.additional == AdditionalData::Table1b &&
        b.additionalData == AdditionalData::Table1b) {
        comparePurposes(mismatches.storage, c, b, kPanel1b);
        compareRefinementAgain1b(mismatches.storage, c, b);
    }
    if (expectedB.additional == AdditionalData::Table2b &&
        b.additionalData == AdditionalData::Table2b) {
        comparePurposes(mismatches.storage, c, b, kPanel2b);
        compareRefinementAgain2b(mismatches.storage, c, b);
    }
}

// Every category and both answers of both questions for one set of numbers.
void compareKviAllCategories(KviMismatches& mismatches, int table, double ps, double size,
                             double product) {
    // Seven categories times four answer combinations make 28 KVI cases for each set of numbers.
    for (CategoryCode category : kCategories) {
        for (int answers = 0; answers < 4; ++answers) {
            ref::KviCase c;
            c.pedTable = table;
            c.category = category;
            c.ps = ps;
            c.size = size;
            c.product = product;
            // group1 and gas follow from the table number (group1 for tables 1, 3, 6 and 8, gas
            // for 1, 2, 6 and 7); only the category and the two answers vary freely.
            c.group1 = table == 1 || table == 3 || table == 6 || table == 8;
            c.gas = table == 1 || table == 2 || table == 6 || table == 7;
            c.unstable = (answers & 1) != 0;
            c.ts350 = (answers & 2) != 0;
            compareKvi(mismatches, c);
        }
    }
}

// Thresholds of the KVI rules (all tables together: the opening markers, 1b, 2b, 3a to 8b, 6b).
const std::vector<double> kKviPs = {0.5, 10, 14, 15.39, 20, 30, 35, 200};
const std::vector<double> kKviSize = {0.1,  1,    10,   65,    100,   250,  400,
                                      2500, 5000, 8000, 10000, 25000, 40000};
const std::vector<double> kKviProduct = {25, 50, 200, 1000, 3500, 5000};

TEST(DifferentialKvi, EveryTableAndClassAgreesAroundEveryThreshold) {
    // The KVI screen opens only for size >= 0.1 and PS > 0.5.
    std::vector<double> ps;
    addAround(ps, kKviPs);
    addLogSweep(ps, 0.6, 1e4, 4);
    // The negated comparison also drops NaN. Of the three values around 0.5, only the ulp above
    // survives.
    std::erase_if(ps, [](double p) { return !(p > 0.5); });
    std::vector<double> sizes;
    addAround(sizes, kKviSize);
    addLogSweep(sizes, 0.1, 1e5, 4);
    // Of the three values around 0.1, only 0.1 itself and the ulp above survive.
    std::erase_if(sizes, [](double s) { return !(s >= 0.1); });

    for (int table = 1; table <= 9; ++table) {
        KviMismatches mismatches(table);
        for (double p : ps) {
            // The grid product goes through referenceShownProduct first, because the KVI rules
            // receive the product as shown, not the raw p × s.
            for (double s : sizes)
                compareKviAllCategories(mismatches, table, p, s, ref::referenceShownProduct(p * s));
        }
        // The product on its thresholds, as shown and one ulp either side.
        for (double threshold : kKviProduct) {
            // No guard against non-positive sizes is needed here, since every size is at least
            // 0.1.
            for (double s : sizes) {
                std::vector<double> near;
                addAround(near, {threshold / s});
                for (double p : near) {
                    // For large sizes, threshold / s can fall to 0.5 or below, outside the
                    // screen's range; such PS values are skipped.
                    if (!(p > 0.5))
                        continue;
                    // Unlike the category test, the exact threshold is not listed on its own. Only
                    // its lower and upper ulp and the shown form of p × s are passed.
                    for (double product :
                         {std::nextafter(threshold, -kInf), ref::referenceShownProduct(p * s),
                          std::nextafter(threshold, kInf)})
                        compareKviAllCategories(mismatches, table, p, s, product);
                }
            }
        }
        expectNone(mismatches.opening);
        expectNone(mismatches.classA);
        expectNone(mismatches.classB);
        expectNone(mismatches.storage);
    }
}

// The product handed to the KVI rules is the shown general text read back; both readings agree.
TEST(DifferentialKvi, ShownProductAgrees) {
    Mismatches mismatches("shown product");
    std::vector<double> values;
    addAround(values, kKviProduct);
    addLogSweep(values, 1e-6, 1e18, 7);
    for (double value : values) {
        // Dividing by 3 and multiplying by 7.1 give each sweep point two more values with other
        // leading digits, so the shown-text rounding meets varied mantissas.
        for (double x : {value, value / 3, value * 7.1}) {
            const double engine = shownProduct(x);
            const double reference = ref::referenceShownProduct(x);
            // Exact equality: both readings must produce the very same double.
            mismatches.check(engine == reference, [&] {
                std::ostringstream out;
                out.precision(17);
                out << x << ": engine " << engine << ", reference " << reference;
                return out.str();
            });
        }
    }
    expectNone(mismatches);
}

} // namespace
} // namespace keturo
