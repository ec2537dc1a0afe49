#include "engine/classification.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace keturo {
namespace {

using enum CategoryCode;

// One point of one Annex II table: the answer is the unstable-gas answer for tables 1 and 6 and
// the design-temperature answer for table 7 (ignored elsewhere).
struct Point {
    int table;
    double ps;
    double size;
    bool yes;
    int rule;
    CategoryCode category;
    bool exception = false;
};

Classification classifyPoint(const Point& p) {
    return classify({p.table, p.ps, p.size, p.ps * p.size, p.yes, p.yes});
}

// Each rule is reached, and each boundary of it is tried on both sides: the value on the
// boundary and the value just beyond it fall to the rules the tables say.
const Point kPoints[] = {
    // Table 1: vessels, gas, group 1
    {1, 1000.01, 0.5, false, 1, CatIV},
    {1, 1000, 0.5, false, 4, CatIII},
    {1, 2000, 0.1000001, false, 1, CatIV},
    {1, 2000, 0.1, false, 3, GuidelineNote},
    {1, 10, 100.01, false, 2, CatIV},
    {1, 10, 100, false, 5, CatIII},
    {1, 0.5, 3000, false, 13, NotApplicable},
    {1, 0.50001, 2001, false, 2, CatIV},
    {1, 1000, 0.1, false, 6, GuidelineNote},
    {1, 200, 0.5, false, 11, Article3},
    {1, 500, 1, false, 4, CatIII},
    {1, 500, 1.01, false, 5, CatIII},
    {1, 10, 20, false, 8, CatII},
    {1, 10, 20.01, false, 5, CatIII},
    {1, 200.01, 0.05, false, 6, GuidelineNote},
    {1, 200, 0.05, false, 11, Article3},
    {1, 10, 10, true, 7, CatIII, true},
    {1, 10, 5.01, true, 7, CatIII, true},
    {1, 10, 5, true, 9, CatIII, true},
    {1, 10, 10, false, 8, CatII},
    {1, 10, 5, false, 10, CatI},
    {1, 10, 2.51, false, 10, CatI},
    {1, 10, 2.5, true, 12, Article3},
    {1, 200, 1, false, 11, Article3},
    {1, 0.6, 40, false, 12, Article3},
    {1, 0.6, 50, false, 10, CatI},
    {1, 0, 10, false, 13, NotApplicable},
    {1, -3, 10, true, 13, NotApplicable},
    // Table 2: vessels, gas, group 2
    {2, 3000.1, 0.2, false, 1, CatIV},
    {2, 3000, 0.2, false, 4, CatIII},
    {2, 5, 601, false, 2, CatIV},
    {2, 4, 1000, false, 8, CatIII},
    {2, 5, 600, false, 6, CatIII},
    {2, 4000, 0.1, false, 3, GuidelineNote},
    {2, 3000, 1, false, 4, CatIII},
    {2, 1000, 1, false, 11, Article3},
    {2, 3000, 0.1, false, 5, GuidelineNote},
    {2, 1000.5, 0.05, false, 5, GuidelineNote},
    {2, 1000, 0.05, false, 11, Article3},
    {2, 2, 1000, false, 6, CatIII},
    {2, 1, 1000.01, false, 6, CatIII},
    {2, 1, 1000, false, 9, CatII},
    {2, 4, 6001, false, 7, CatIII},
    {2, 0.51, 6000.1, false, 7, CatIII},
    {2, 0.51, 6000, false, 8, CatIII},
    {2, 4, 750, false, 6, CatIII},
    {2, 4, 751, false, 8, CatIII},
    {2, 10, 100, false, 9, CatII},
    {2, 10, 20, false, 10, CatI},
    {2, 10, 20.1, false, 9, CatII},
    {2, 0.51, 392, false, 10, CatI},
    {2, 0.51, 400, false, 9, CatII},
    {2, 10, 5, false, 12, Article3},
    {2, 10, 5.1, false, 10, CatI},
    {2, 1000, 1.01, false, 6, CatIII},
    {2, 0.51, 98, false, 12, Article3},
    {2, 0.51, 99, false, 10, CatI},
    {2, 0.5, 5, false, 13, NotApplicable},
    // Table 3: vessels, liquid, group 1
    {3, 600, 2, false, 1, CatIII},
    {3, 500, 2, false, 4, CatII},
    {3, 600, 1, false, 2, CatII},
    {3, 600, 0.1, false, 3, GuidelineNote},
    {3, 500, 0.1, false, 9, Article3},
    {3, 200, 2, false, 5, CatII},
    {3, 300, 1, false, 9, Article3},
    {3, 100, 2, false, 10, Article3},
    {3, 100, 2.01, false, 5, CatII},
    {3, 10.01, 20.01, false, 6, CatII},
    {3, 10.01, 20, false, 5, CatII},
    {3, 10, 30, false, 7, CatI},
    {3, 10, 400, false, 7, CatI},
    {3, 0.51, 400, false, 7, CatI},
    {3, 1, 200, false, 10, Article3},
    {3, 0.51, 400.1, false, 8, CatI},
    {3, 1, 401, false, 8, CatI},
    {3, 500, 1, false, 9, Article3},
    {3, 0.51, 392, false, 10, Article3},
    {3, 0.5, 1000, false, 11, NotApplicable},
    // Table 4: vessels, liquid, group 2 (its rule 7 is shadowed by rule 6, see below)
    {4, 500.1, 20.1, false, 1, CatII},
    {4, 500.1, 20, false, 3, CatII},
    {4, 500, 25, false, 6, CatI},
    {4, 1000.1, 10.1, false, 2, CatII},
    {4, 1000, 10.1, false, 3, CatII},
    {4, 1000.1, 10, false, 4, CatI},
    {4, 600, 17, false, 3, CatII},
    {4, 600, 16.6, false, 9, Article3},
    {4, 1000.1, 0.1, false, 5, GuidelineNote},
    {4, 1000, 5, false, 8, Article3},
    {4, 2000, 0.1, false, 5, GuidelineNote},
    {4, 10, 1001, false, 10, Article3},
    {4, 400, 25, false, 9, Article3},
    {4, 10.01, 1000.01, false, 6, CatI},
    {4, 1000, 10, false, 8, Article3},
    {4, 0.51, 19607, false, 9, Article3},
    {4, 0.51, 20000, false, 10, Article3},
    {4, 1, 30000, false, 10, Article3},
    {4, 0.5, 1, false, 11, NotApplicable},
    // Table 5: fired or otherwise heated equipment
    {5, 32.1, 2.1, false, 1, CatIV},
    {5, 32.1, 2, false, 7, Article3},
    {5, 32, 10, false, 4, CatIII},
    {5, 10, 400, false, 2, CatIV},
    {5, 3, 1001, false, 3, CatIV},
    {5, 10, 300, false, 4, CatIII},
    {5, 31, 97, false, 2, CatIV},
    {5, 0.51, 1000.1, false, 3, CatIV},
    {5, 0.51, 1000, false, 4, CatIII},
    {5, 32, 6.3, false, 4, CatIII},
    {5, 32, 6.25, false, 5, CatII},
    {5, 25, 2, false, 7, Article3},
    {5, 25, 2.01, false, 5, CatII},
    {5, 0.51, 392, false, 5, CatII},
    {5, 20, 2.5, false, 6, CatI},
    {5, 0.51, 98, false, 6, CatI},
    {5, 1000, 2, false, 7, Article3},
    {5, 2, 2, false, 7, Article3},
    {5, 0.5, 2, false, 8, NotApplicable},
    // Table 6: piping, gas, group 1
    {6, 35.1, 100.1, false, 1, CatIII},
    {6, 35, 100.1, false, 3, CatIII},
    {6, 50, 100, false, 4, CatII},
    {6, 50, 100, true, 5, CatIII, true},
    {6, 0.51, 350.1, false, 2, CatIII},
    {6, 0.51, 350, false, 10, CatII},
    {6, 11, 318.2, false, 3, CatIII},
    {6, 11, 318, false, 8, CatII},
    {6, 40, 100, false, 6, CatII},
    {6, 50, 25, false, 16, Article3},
    {6, 40.01, 25.01, true, 5, CatIII, true},
    {6, 20, 50, false, 14, CatI},
    {6, 20, 50.1, false, 6, CatII},
    {6, 20, 50.1, true, 7, CatIII, true},
    {6, 10.01, 350, false, 3, CatIII},
    {6, 10.01, 349, false, 8, CatII},
    {6, 11, 318, true, 9, CatIII, true},
    {6, 10, 200, false, 10, CatII},
    {6, 10, 200, true, 11, CatIII, true},
    {6, 10, 100, false, 12, CatI},
    {6, 0.51, 25.01, false, 12, CatI},
    {6, 0.51, 25, false, 16, Article3},
    {6, 10, 100, true, 13, CatIII, true},
    {6, 10.01, 99.9, false, 14, CatI},
    {6, 20, 50, true, 15, CatIII, true},
    {6, 1000, 25, true, 16, Article3},
    {6, 0.5, 1000, false, 17, NotApplicable},
    // Table 7: piping, gas, group 2
    {7, 20.01, 250.01, false, 1, CatIII},
    {7, 20, 250.01, false, 2, CatIII},
    {7, 40, 250, false, 3, CatII},
    {7, 20, 250, false, 5, CatII},
    {7, 0.51, 10000, false, 2, CatIII},
    {7, 0.5, 20000, false, 14, NotApplicable},
    {7, 40, 200, false, 3, CatII},
    {7, 40, 200, true, 4, CatIII, true},
    {7, 35, 200, false, 5, CatII},
    {7, 35, 200, true, 6, CatIII, true},
    {7, 14, 250, false, 11, CatI},
    {7, 14.01, 250, false, 5, CatII},
    {7, 10, 400, false, 7, CatII},
    {7, 10, 400, true, 8, CatIII, true},
    {7, 0.51, 9803, false, 7, CatII},
    {7, 1, 10000, false, 2, CatIII},
    {7, 10, 350, false, 11, CatI},
    {7, 40, 50, false, 9, CatI},
    {7, 100, 50, true, 9, CatI},
    {7, 31.25, 50, false, 10, CatI},
    {7, 40, 32, false, 13, Article3},
    {7, 20, 50, false, 12, Article3},
    {7, 20, 50.1, false, 10, CatI},
    {7, 0.51, 7000, false, 7, CatII},
    {7, 1, 1000.1, false, 11, CatI},
    {7, 1, 1000, false, 12, Article3},
    {7, 0.5001, 2000, false, 11, CatI},
    {7, 1000, 32, false, 13, Article3},
    {7, 0.5, 50, false, 14, NotApplicable},
    // Table 8: piping, liquid, group 1
    {8, 500.1, 25.1, false, 1, CatIII},
    {8, 500, 25.1, false, 2, CatII},
    {8, 600, 25, false, 8, Article3},
    {8, 100, 30, false, 2, CatII},
    {8, 80, 30, false, 3, CatII},
    {8, 80, 25, false, 8, Article3},
    {8, 10, 200, false, 7, Article3},
    {8, 10.01, 200, false, 3, CatII},
    {8, 10.01, 200.1, false, 4, CatII},
    {8, 10, 200.1, false, 5, CatI},
    {8, 0.51, 4000, false, 5, CatI},
    {8, 0.5, 4000, false, 9, NotApplicable},
    {8, 0.51, 4000.1, false, 6, CatI},
    {8, 0.5001, 3999, false, 7, Article3},
    {8, 1000, 25, false, 8, Article3},
    // Table 9: piping, liquid, group 2
    {9, 600, 300, false, 1, CatII},
    {9, 500, 300, false, 2, CatI},
    {9, 600, 200, false, 7, Article3},
    {9, 25, 300, false, 3, CatI},
    {9, 25.01, 200.1, false, 2, CatI},
    {9, 20, 250, false, 5, Article3},
    {9, 20, 250.1, false, 3, CatI},
    {9, 10.01, 500.1, false, 4, CatI},
    {9, 10, 600, false, 6, Article3},
    {9, 10.01, 500, false, 3, CatI},
    {9, 1000, 200, false, 7, Article3},
    {9, 0.5, 300, false, 8, NotApplicable},
};

TEST(Classify, EveryRuleAndBothSidesOfItsBoundaries) {
    for (const Point& p : kPoints) {
        SCOPED_TRACE(testing::Message() << "table " << p.table << " PS " << p.ps << " size "
                                        << p.size << (p.yes ? " yes" : " no"));
        const Classification c = classifyPoint(p);
        EXPECT_EQ(c.rule, p.rule);
        EXPECT_EQ(c.category, p.category);
        EXPECT_EQ(c.exception, p.exception);
    }
}

TEST(Classify, EveryRuleIsReachedExceptTheShadowedRule7OfTable4) {
    std::set<std::pair<int, int>> reached;
    for (const Point& p : kPoints) {
        reached.insert({p.table, classifyPoint(p).rule});
    }
    for (int table = 1; table <= 9; ++table) {
        const auto rules = categoryTable(table)->rules.size();
        for (int rule = 1; rule <= static_cast<int>(rules); ++rule) {
            if (table == 4 && rule == 7) {
                // 10 < PS <= 500 and V > 1000 always gives PS * V > 10000 with V > 20: rule 6
                // decides first, with the same category I.
                EXPECT_FALSE(reached.contains({table, rule}));
                continue;
            }
            EXPECT_TRUE(reached.contains({table, rule})) << "table " << table << " rule " << rule;
        }
    }
}

TEST(Classify, ProductIsTakenAsGivenNotRecomputed) {
    // The caller passes the product; the rules compare it as given.
    EXPECT_EQ(classify({1, 10, 5, 50, false, false}).rule, 10);
    EXPECT_EQ(classify({1, 10, 5, 50.000001, false, false}).rule, 8);
}

TEST(Classify, QuestionsOnlyCountInTheirTable) {
    // The temperature answer does not touch table 1, nor the unstable-gas answer table 7.
    EXPECT_EQ(classify({1, 10, 10, 100, false, true}).category, CatII);
    EXPECT_EQ(classify({7, 40, 200, 8000, true, false}).category, CatII);
    EXPECT_EQ(classify({3, 100, 30, 3000, true, true}).exception, false);
}

TEST(Classify, UnknownTableOrNaNDecidesNothing) {
    for (const int table : {0, 10, -1}) {
        EXPECT_EQ(classify({table, 10, 10, 100, false, false}).category, Undetermined);
    }
    const Classification c = classify({1, std::nan(""), 10, std::nan(""), false, false});
    EXPECT_EQ(c.category, Undetermined);
    EXPECT_EQ(c.rule, 0);
}

// Log-spaced values with every threshold of the tables and its neighbours.
std::vector<double> gridValues() {
    std::vector<double> values;
    for (int e = -300; e <= 500; e += 5) {
        values.push_back(std::pow(10.0, e / 100.0));
    }
    for (const double t :
         {0.1,   0.5,   1.0,   2.0,    3.0,    4.0,    6.25,   10.0,   14.0,   20.0,    25.0,
          31.25, 32.0,  35.0,  40.0,   50.0,   80.0,   93.75,  100.0,  200.0,  250.0,   350.0,
          400.0, 500.0, 750.0, 1000.0, 2000.0, 3000.0, 4000.0, 6000.0, 7000.0, 10000.0, 20000.0}) {
        values.push_back(t);
        values.push_back(std::nextafter(t, 0.0));
        values.push_back(std::nextafter(t, 1e9));
    }
    return values;
}

int rank(CategoryCode code) {
    switch (code) {
    case NotApplicable:
        return 0;
    case Article3:
        return 1;
    case CatI:
        return 2;
    case CatII:
        return 3;
    case CatIII:
        return 4;
    case CatIV:
        return 5;
    default:
        return -1;
    }
}

TEST(Classify, CoversEveryPositiveSizeAndNeverLowersTheCategoryAsPsOrSizeGrows) {
    const std::vector<double> values = gridValues();
    for (int table = 1; table <= 9; ++table) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(testing::Message() << "table " << table << (yes ? " yes" : " no"));
            for (const double size : values) {
                int previous = -1;
                for (const double ps : {-1.0, 0.0, 0.25}) {
                    ASSERT_EQ(classify({table, ps, size, ps * size, yes, yes}).category,
                              NotApplicable);
                }
                std::vector<double> pressures = values;
                std::sort(pressures.begin(), pressures.end());
                for (const double ps : pressures) {
                    const Classification c = classify({table, ps, size, ps * size, yes, yes});
                    ASSERT_NE(c.category, Undetermined) << "PS " << ps << " size " << size;
                    const int r = rank(c.category);
                    if (r < 0) {
                        continue; // the guideline note stands outside the order of categories
                    }
                    ASSERT_GE(r, previous) << "PS " << ps << " size " << size;
                    previous = r;
                }
            }
        }
    }
}

TEST(CategoryTexts, TextsAndFontSizesInBothLanguages) {
    EXPECT_EQ(categoryText(NotApplicable).text,
              (BiText{"PED niet van toepassing", "PED not applicable"}));
    EXPECT_EQ(categoryText(GuidelineNote).text.en, "N.a., see PED 97/23/EC guideline 1/5");
    EXPECT_EQ(categoryText(GuidelineNote).fontSize, 10);
    EXPECT_EQ(categoryText(CatIII).fontSize, 15);
    EXPECT_EQ(modulesFor(Article3).text, (BiText{"Goed vakmanschap", "SEP"}));
    EXPECT_EQ(modulesFor(CatIII).text.nl, "B1+D, B1+F, B+E, B+C1, H");
    EXPECT_EQ(modulesFor(CatIV).text.en, "B+D, B+F, G, H1");
    EXPECT_EQ(modulesFor(GuidelineNote).text,
              (BiText{"Vrije keus, ten minste A", "Free choise, at least A"}));
    EXPECT_EQ(modulesFor(GuidelineNote).fontSize, 10);
    EXPECT_EQ(modulesFor(CatI).fontSize, 14);
    EXPECT_EQ(modulesFor(Undetermined).text.nl, "?");
}

TEST(CategoryTexts, ReadBackFromEitherLanguage) {
    for (const CategoryCode code :
         {NotApplicable, Article3, CatI, CatII, CatIII, CatIV, GuidelineNote}) {
        EXPECT_EQ(categoryFromText(categoryText(code).text.nl), code);
        EXPECT_EQ(categoryFromText(categoryText(code).text.en), code);
    }
    EXPECT_EQ(categoryFromText("?"), Undetermined);
    EXPECT_EQ(categoryFromText("II "), Undetermined); // compared exactly
}

} // namespace
} // namespace keturo
