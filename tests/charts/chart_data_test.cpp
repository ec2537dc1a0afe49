// The chart definitions against the scale and the texts the charts must carry, and a check that
// captions stay inside the frame without covering each other or a line.

#include "charts/chart_definition.h"
#include "engine/chart_geometry.h"
#include "engine/classification.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace keturo::charts {
namespace {

constexpr std::array kLanguages{Language::Dutch, Language::English};
constexpr std::array<std::string_view, 17> kKviCodes{"1a", "1b", "2a", "2b", "3a", "3b",
                                                     "4a", "4b", "5",  "6a", "6b", "7a",
                                                     "7b", "8a", "8b", "9a", "9b"};

// A corner as the tables state it: a (size, PS) value, the right edge of the plot, the top of
// the plot, or (chart 4) a fixed place in twips on the size axis.
constexpr double kRight = -1; // size: "to the right edge"
constexpr double kTop = -1;   // PS: "from the top"
struct Corner {
    double size;
    double ps;
};
struct Stated {
    Corner from;
    Corner to;
};

bool xMatches(double size, double x) {
    if (size == kRight) {
        return x >= 4800 && x <= 5190;
    }
    if (size < -1) { // a fixed place in twips, written negative
        return std::abs(x + size) < 0.5;
    }
    return std::abs(x - chartX(size)) < 0.5;
}

bool yMatches(double ps, double y) {
    if (ps == kTop) {
        return std::abs(y - 240) < 0.5 || std::abs(y - 360) < 0.5;
    }
    return std::abs(y - chartY(ps)) < 0.5;
}

bool cornerAt(Corner corner, QPointF point) {
    return xMatches(corner.size, point.x()) && yMatches(corner.ps, point.y());
}

std::vector<const Segment*> boundaries(const ChartDefinition& chart) {
    std::vector<const Segment*> result;
    for (const Segment& segment : chart.segments) {
        if (segment.role == SegmentRole::Boundary) {
            result.push_back(&segment);
        }
    }
    return result;
}

// Every stated segment is drawn between the places the scale gives its ends, and nothing else
// is drawn as a boundary.
void expectBoundaries(const ChartDefinition& chart, const std::vector<Stated>& stated) {
    const auto drawn = boundaries(chart);
    EXPECT_EQ(drawn.size(), stated.size()) << "chart " << chart.id;
    for (const Stated& line : stated) {
        const bool found = std::any_of(drawn.begin(), drawn.end(), [&](const Segment* segment) {
            const QPointF a = toTwips(segment->from);
            const QPointF b = toTwips(segment->to);
            return (cornerAt(line.from, a) && cornerAt(line.to, b)) ||
                   (cornerAt(line.from, b) && cornerAt(line.to, a));
        });
        EXPECT_TRUE(found) << "chart " << chart.id << ": no segment from (" << line.from.size
                           << ", " << line.from.ps << ") to (" << line.to.size << ", " << line.to.ps
                           << ")";
    }
}

std::vector<Stated> polyline(std::initializer_list<Corner> corners) {
    std::vector<Stated> lines;
    for (auto it = corners.begin(); std::next(it) != corners.end(); ++it) {
        lines.push_back({*it, *std::next(it)});
    }
    return lines;
}

const std::map<int, std::vector<Stated>>& annexBoundaries() {
    static const std::map<int, std::vector<Stated>> table{
        {1,
         {{{0.1, 0.5}, {kRight, 0.5}},
          {{0.1, 1000}, {1, 1000}},
          {{0.1, 200}, {1, 200}},
          {{1, 200}, {1, 25}},
          {{1, 1000}, {2000, 0.5}},
          {{1, 200}, {400, 0.5}},
          {{1, 50}, {100, 0.5}},
          {{1, 25}, {50, 0.5}}}},
        {2,
         {{{0.1, 0.5}, {kRight, 0.5}},
          {{0.1, 3000}, {1, 3000}},
          {{0.1, 1000}, {1, 1000}},
          {{1, 1000}, {1, 50}},
          {{1, 3000}, {750, 4}},
          {{750, 4}, {kRight, 4}},
          {{1, 1000}, {2000, 0.5}},
          {{1, 200}, {400, 0.5}},
          {{1, 50}, {100, 0.5}}}},
        {3,
         {{{0.1, 0.5}, {kRight, 0.5}},
          {{0.1, 500}, {kRight, 500}},
          {{1, kTop}, {1, 200}},
          {{1, 200}, {400, 0.5}},
          {{20, 10}, {kRight, 10}}}},
        {4,
         {{{0.1, 0.5}, {kRight, 0.5}},
          {{0.1, 1000}, {10, 1000}},
          {{10, kTop}, {10, 1000}},
          {{10, 1000}, {1000, 10}},
          {{20, 500}, {-3600, 500}},
          {{1000, 10}, {-3600, 10}}}},
        {5,
         {{{0.1, 0.5}, {kRight, 0.5}},
          {{2, kTop}, {2, 0.5}},
          {{2, 32}, {93.75, 32}},
          {{93.75, 32}, {1000, 3}},
          {{1000, 3}, {1000, 0.5}},
          {{6.25, 32}, {400, 0.5}},
          {{2, 25}, {100, 0.5}}}},
        {6,
         {{{0.1, 0.5}, {kRight, 0.5}},
          {{25, kTop}, {25, 0.5}},
          {{100, kTop}, {100, 35}},
          {{100, 35}, {350, 10}},
          {{350, 10}, {350, 0.5}},
          {{25, 40}, {100, 10}},
          {{100, 10}, {100, 0.5}}}},
        {7,
         {{{0.1, 0.5}, {kRight, 0.5}},
          {{32, kTop}, {32, 31.25}},
          {{100, kTop}, {100, 35}},
          {{250, kTop}, {250, 20}},
          {{32, 31.25}, {2000, 0.5}},
          {{100, 35}, {7000, 0.5}},
          {{250, 20}, {10000, 0.5}}}},
        {8,
         {{{0.1, 0.5}, {kRight, 0.5}},
          {{25, kTop}, {25, 80}},
          {{25, 80}, {4000, 0.5}},
          {{25, 500}, {kRight, 500}},
          {{200, 10}, {kRight, 10}}}},
        {9,
         {{{0.1, 0.5}, {kRight, 0.5}},
          {{200, kTop}, {200, 25}},
          {{200, 25}, {500, 10}},
          {{200, 500}, {kRight, 500}},
          {{500, 10}, {kRight, 10}}}},
    };
    return table;
}

const std::map<std::string_view, std::vector<Stated>>& kviBoundaries() {
    static const std::map<std::string_view, std::vector<Stated>> table{
        {"1a", polyline({{0.1, 200}, {1, 200}, {1, 25}, {50, 0.5}, {kRight, 0.5}})},
        {"1b", polyline({{0.1, 200}, {1, 200}, {400, 0.5}, {kRight, 0.5}})},
        {"2a", polyline({{0.1, 1000}, {1, 1000}, {1, 200}, {400, 0.5}, {kRight, 0.5}})},
        {"2b", polyline({{0.1, 1000}, {1, 1000}, {2000, 0.5}, {kRight, 0.5}})},
        {"3a", polyline({{1, kTop}, {1, 200}, {400, 0.5}, {kRight, 0.5}})},
        {"3b", polyline({{1, kTop}, {1, 200}, {20, 10}, {kRight, 10}})},
        {"4a", polyline({{10, kTop}, {10, 1000}, {1000, 10}, {kRight, 10}})},
        {"4b", polyline({{10, kTop}, {10, 1000}, {20, 500}, {kRight, 500}})},
        {"5", polyline({{2, kTop}, {2, 32}, {6.25, 32}, {400, 0.5}, {kRight, 0.5}})},
        {"6a", polyline({{25, kTop}, {25, 0.5}, {kRight, 0.5}})},
        {"6b", polyline({{65, kTop}, {65, 15.38}, {100, 10}, {100, 0.5}, {kRight, 0.5}})},
        {"7a", polyline({{100, kTop}, {100, 35}, {7000, 0.5}, {kRight, 0.5}})},
        {"7b", polyline({{250, kTop}, {250, 20}, {10000, 0.5}, {kRight, 0.5}})},
        {"8a", polyline({{25, kTop}, {25, 80}, {4000, 0.5}, {kRight, 0.5}})},
        {"8b", polyline({{65, kTop}, {65, 30.77}, {4000, 0.5}, {kRight, 0.5}})},
        {"9a", polyline({{200, kTop}, {200, 25}, {500, 10}, {kRight, 10}})},
        {"9b", polyline({{200, kTop}, {200, 500}, {kRight, 500}})},
    };
    return table;
}

TEST(ChartData, AnnexBoundariesLieWhereTheScaleMapsTheirCorners) {
    for (const Language language : kLanguages) {
        for (const auto& [table, stated] : annexBoundaries()) {
            const ChartDefinition* chart = annexChart(table, language);
            ASSERT_NE(chart, nullptr);
            EXPECT_EQ(chart->id, std::to_string(table));
            EXPECT_FALSE(chart->kvi);
            expectBoundaries(*chart, stated);
        }
    }
}

TEST(ChartData, KviBoundariesLieWhereTheScaleMapsTheirCorners) {
    for (const Language language : kLanguages) {
        for (const auto& [code, stated] : kviBoundaries()) {
            const ChartDefinition* chart = kviChart(code, language);
            ASSERT_NE(chart, nullptr) << code;
            EXPECT_EQ(chart->id, code);
            EXPECT_TRUE(chart->kvi);
            expectBoundaries(*chart, stated);
            for (const Segment* segment : boundaries(*chart)) {
                EXPECT_GT(segment->width, 2) << "the KVI boundary is a thick line, chart " << code;
            }
        }
    }
}

TEST(ChartData, UnknownChartsAreNotFound) {
    for (const Language language : kLanguages) {
        EXPECT_EQ(annexChart(0, language), nullptr);
        EXPECT_EQ(annexChart(10, language), nullptr);
        for (const std::string_view code : {"", "1", "5a", "1c", "10a", "6B", " 6b"}) {
            EXPECT_EQ(kviChart(code, language), nullptr) << code;
        }
    }
}

TEST(ChartData, AxesAndTicksAreThoseOfTheCommonFrame) {
    for (const Language language : kLanguages) {
        std::vector<const ChartDefinition*> charts;
        for (int table = 1; table <= 9; ++table) {
            charts.push_back(annexChart(table, language));
        }
        for (const std::string_view code : kKviCodes) {
            charts.push_back(kviChart(code, language));
        }
        for (const ChartDefinition* chart : charts) {
            std::vector<std::pair<QPointF, QPointF>> ticks;
            std::vector<std::pair<QPointF, QPointF>> axes;
            for (const Segment& segment : chart->segments) {
                const std::pair line{toTwips(segment.from), toTwips(segment.to)};
                if (segment.role == SegmentRole::Tick) {
                    ticks.push_back(line);
                } else if (segment.role == SegmentRole::Axis) {
                    axes.push_back(line);
                }
            }
            ASSERT_EQ(axes.size(), 2U) << chart->id;
            EXPECT_EQ(axes[0].first, QPointF(720, 3600));
            EXPECT_NEAR(axes[0].second.x(), 4860, 60);
            EXPECT_EQ(axes[1].first, QPointF(960, 240));
            EXPECT_EQ(axes[1].second, QPointF(960, 3720));
            for (const double size : {1.0, 10.0, 100.0, 1000.0, 10000.0}) {
                const double x = chartX(size);
                EXPECT_TRUE(std::any_of(ticks.begin(), ticks.end(),
                                        [&](const auto& tick) {
                                            return std::abs(tick.first.x() - x) < 0.5 &&
                                                   tick.first.y() == 3600 &&
                                                   tick.second.y() == 3720;
                                        }))
                    << chart->id << " size tick " << size;
            }
            for (const double ps : {1.0, 10.0, 100.0, 1000.0, 10000.0}) {
                const double y = chartY(ps);
                EXPECT_TRUE(std::any_of(ticks.begin(), ticks.end(),
                                        [&](const auto& tick) {
                                            return std::abs(tick.first.y() - y) < 0.5 &&
                                                   tick.first.x() == 840 && tick.second.x() == 960;
                                        }))
                    << chart->id << " pressure tick " << ps;
            }
        }
    }
}

TEST(ChartData, OnlyChart6bHasTheExceptionLineInItsTwoPlaces) {
    for (const Language language : kLanguages) {
        for (const std::string_view code : kKviCodes) {
            const ChartDefinition* chart = kviChart(code, language);
            EXPECT_EQ(chart->exceptionLine.has_value(), code == "6b") << code;
        }
        for (int table = 1; table <= 9; ++table) {
            EXPECT_FALSE(annexChart(table, language)->exceptionLine.has_value());
        }
    }
    const Segment dutch = *kviChart("6b", Language::Dutch)->exceptionLine;
    const Segment english = *kviChart("6b", Language::English)->exceptionLine;
    EXPECT_EQ(toTwips(dutch.from), QPointF(2475, 2385));
    EXPECT_EQ(toTwips(dutch.to), QPointF(2475, 3236));
    EXPECT_EQ(toTwips(english.from), QPointF(2460, 2370));
    EXPECT_EQ(toTwips(english.to), QPointF(2460, 3221));
    EXPECT_EQ(dutch.style, LineStyle::Dotted);
    EXPECT_EQ(english.style, LineStyle::Dotted);
}

// ---- texts ----------------------------------------------------------------------------------

std::multiset<std::string> textsOf(const ChartDefinition& chart) {
    std::multiset<std::string> texts;
    for (const Caption& caption : chart.captions) {
        texts.insert(caption.text);
    }
    return texts;
}

void expectTexts(const ChartDefinition& chart, const std::vector<std::string>& expected) {
    const auto present = textsOf(chart);
    std::map<std::string, std::size_t> wanted;
    for (const std::string& text : expected) {
        ++wanted[text];
    }
    for (const auto& [text, count] : wanted) {
        EXPECT_GE(present.count(text), count)
            << "chart " << chart.id << (chart.language == Language::Dutch ? " nl" : " en")
            << " lacks \"" << text << "\"";
    }
}

const std::vector<std::string> kCommonTexts{"0,1",   "1",    "10",  "100", "1000", "10000",   "0,5",
                                            "10000", "1000", "100", "10",  "1",    "PS (bar)"};

struct AnnexTexts {
    int table;
    std::vector<std::string> both;
    std::vector<std::string> nl;
    std::vector<std::string> en;
};

const std::vector<AnnexTexts>& annexTexts() {
    static const std::vector<AnnexTexts> texts{
        {1,
         {" PS * V = 1000 ",
          " PS * V = 200 ",
          " PS * V = 50 ",
          " PS * V = 25 ",
          "PS = 0,5",
          "IV",
          "IV",
          "III",
          "III",
          "II",
          "I",
          "Art. 3,",
          "par. 3",
          "V (L)",
          "200",
          "50",
          "25",
          "50",
          "400",
          "2000"},
         {"Tabel 1", "In artikel 3, punt 1.1, onder a), eerste streepje, bedoelde drukvaten",
          "Bij wijze van uitzondering moeten voor een", "onstabiel gas bestemde drukvaten die op",
          "grond van tabel 1 in de categorie I of II", "vallen, in categorie III worden ingedeeld.",
          "PED niet van toepassing"},
         {"Table 1", "Vessels referred to in Article 3, Section 1.1 (a), first indent",
          "Exceptionally, vessels intended to contain an unstable gas and falling within "
          "categories I or II on the basis of table 1 must be classified in category III.",
          "PED not applicable"}},
        {2,
         {" PS * V = 3000 ", " PS * V = 1000 ", " PS * V = 200 ", " PS * V = 50 ", " V = 1 ",
          "PS = 4", "PS = 0,5", "IV", "IV", "III", "III", "II", "I", "Art. 3 par. 3", "V (L)"},
         {"Tabel 2", "In artikel 3, punt 1.1, onder a), tweede streepje, bedoelde drukvaten",
          "Bij wijze van uitzondering moeten draagbare", "brandblussers en flessen voor adem-",
          "halingstoestellen ten minste in categorie III", "worden ingedeeld.",
          "PED niet van toepassing"},
         {"Table 2", "Vessels referred to in Article 3, Section 1.1 (a), second indent",
          "Exceptionally, portable extinguishers and bottles for breathing equipment must be "
          "classified at least in category III.",
          "PED not applicable"}},
        {3,
         {" PS * V = 200 ", " V = 1 ", "PS = 500", "PS = 10", "PS = 0,5", "III", "II", "II", "I",
          "Art. 3 par. 3", "V (L)"},
         {"Tabel 3", "In artikel 3, punt 1.1, onder b), eerste streepje, bedoelde drukvaten",
          "PED niet van toepassing"},
         {"Table 3", "Vessels referred to in Article 3, Section 1.1 (b), first indent",
          "PED not applicable"}},
        {4,
         {" PS * V = 10000 ", " V = 10 ", "PS = 500", "PS = 10", "PS = 0,5", "II", "I", "I",
          "Art. 3 par. 3", "V (L)"},
         {"Tabel 4", "In artikel 3, punt 1.1, onder b), tweede streepje, bedoelde drukvaten",
          "Bij wijze van uitzondering worden de in artikel 3,",
          "punt 2.3, bedoelde samenstellen voor de pro-",
          "duktie van warm water onderworpen aan hetzij",
          "een EG-ontwerponderzoek (module B1), om na",
          "te gaan of zij in overeenstemming zijn met de",
          "punten 2.10, 2.11, 3.4, 5a) en 5d) van bijlage I",
          "bedoelde essentiele eisen, hetzijaan een vol-", "ledige kwaliteitsborging (module H).",
          "PED niet van toepassing"},
         {"Table 4", "Vessels referred to in Article 3, Section 1.1 (b), second indent",
          "Exceptionally, assemblies intended for generating warm water as referred to in Article "
          "3, Section 2.3, must be subject either to an EC design examination (Module B1) with "
          "respect to their conformity with the essential requirements referred to in Sections "
          "2.10, 2.11, 3.4, 5 (a) and 5 (d) of Annex I, or to full quality assurance (Module H)",
          "PED not applicable"}},
        {5,
         {" PS * V = 3000 ", " PS * V = 200 ", " PS * V = 50 ", " V = 1000 ", " V = 2 ", "32",
          "PS = 0,5", "IV", "III", "II", "I", "Art. 3", "par. 3", "V (L)"},
         {"Tabel 5", "In artikel 3, punt 1.2, bedoelde drukapparatuur",
          "Bij wijze van uitzondering vindt bij snelkookpannen controle van het ontwerp plaats, "
          "volgens een controleprocedure die ten minste met één van de modules van categorie III "
          "overeenkomt.",
          "PED niet van toepassing"},
         {"Table 5", "Pressure equipment referred to in Article 3, Section 1.2",
          "Exceptionally, the design of pressure-cookers must be subject to a conformity "
          "assessment procedure equivalent to at least one of the category III modules.",
          "PED not applicable"}},
        {6,
         {" PS * DN = 3500", " PS * DN = 1000 ", " DN = 25 ", " DN = 100", " DN = 350", "PS = 0,5",
          "III", "II", "I", "Art. 3, par. 3", "DN (mm)"},
         {"Tabel 6", "In artikel 3, punt 1.3, onder a), eerste streepje,",
          "bedoelde installatieleidingen", "Bij wijze van uitzondering moeten voor",
          "onstabiele gassen bestemde leidingen die", "op grond van tabel 6 in categorie I of II",
          "zouden vallen, in categorie III worden", "ingedeeld.", "PED niet van toepassing"},
         {"Table 6", "Piping referred to in Article 3, Section 1.3 (a), first indent",
          "Exceptionally, piping intended for unstable gases and falling within categories I or "
          "II on the basis of Table 6 must be classified in category III.",
          "PED not applicable"}},
        {7,
         {" PS * DN = 5000 ", " PS * DN = 3500 ", " PS * DN = 1000 ", " DN=32 ", " DN=100 ",
          " DN=250 ", "PS = 0,5", "III", "II", "I", "Art. 3, par. 3", "DN (mm)"},
         {"Tabel 7", "In artikel 3, punt 1.3, onder a), tweede streepje,",
          "bedoelde installatieleidingen", "Bij wijze van uitzondering moeten alle",
          "installatieleidingen die stoffen met een", "temperatuur van meer dan 350 gr C",
          "bevatten en op grond van tabel 7 in", "categorie II zouden vallen in",
          "categorie III worden ingedeeld.", "PED niet van toepassing"},
         {"Table 7", "Piping referred to in Article 3, Section 1.3 (a), second indent",
          "Exceptionally, all piping containing fluids at a temperature greater than 350 °C and "
          "falling within category II on the basis of Table 7 must be classified in category III.",
          "PED not applicable"}},
        {8,
         {" PS * DN = 2000 ", " DN=25 ", "PS = 500", "PS = 10", "PS = 0,5", "III", "II", "I",
          "Art. 3, par. 3", "DN (mm)"},
         {"Tabel 8", "In artikel 3, punt 1.3, onder b), eerste streepje,",
          "bedoelde installatieleidingen", "PED niet van toepassing"},
         {"Table 8", "Piping referred to in Article 3, Section 1.3 (b), first indent",
          "PED not applicable"}},
        {9,
         {" PS * DN = 5000 ", "DN=200 ", "PS = 500", "PS = 10", "PS = 0,5", "II", "I",
          "Art. 3, par. 3", "DN (mm)"},
         {"Tabel 9", "In artikel 3, punt 1.3, onder b), tweede streepje,",
          "bedoelde installatieleidingen", "PED niet van toepassing"},
         {"Table 9", "Piping referred to in Article 3, Section 1.3 (b), second indent",
          "PED not applicable"}},
    };
    return texts;
}

TEST(ChartTexts, AnnexChartsCarryTheirTextsInBothLanguages) {
    for (const AnnexTexts& expected : annexTexts()) {
        for (const Language language : kLanguages) {
            const ChartDefinition& chart = *annexChart(expected.table, language);
            std::vector<std::string> all = kCommonTexts;
            all.insert(all.end(), expected.both.begin(), expected.both.end());
            const auto& own = language == Language::Dutch ? expected.nl : expected.en;
            all.insert(all.end(), own.begin(), own.end());
            expectTexts(chart, all);
        }
        // No Dutch title or reference on the English chart, and no English on the Dutch one.
        const auto english = textsOf(*annexChart(expected.table, Language::English));
        const auto dutch = textsOf(*annexChart(expected.table, Language::Dutch));
        for (const std::string& text : expected.nl) {
            EXPECT_EQ(english.count(text), 0U) << text;
        }
        for (const std::string& text : expected.en) {
            EXPECT_EQ(dutch.count(text), 0U) << text;
        }
    }
}

struct KviTexts {
    std::string_view code;
    std::vector<std::string> labels;
    std::vector<std::string> nl; // title, subtitle, family text (lines)
    std::vector<std::string> en; // empty: the Dutch texts on both screens
};

const std::string kSub11aFirst =
    "In artikel 3, punt 1.1, onder a), eerste streepje, bedoelde drukvaten";
const std::string kSub11aSecond =
    "In artikel 3, punt 1.1, onder a), tweede streepje, bedoelde drukvaten";
const std::string kSub11bFirst =
    "In artikel 3, punt 1.1, onder b), eerste streepje, bedoelde drukvaten";
const std::string kSub11bSecond =
    "In artikel 3, punt 1.1, onder b), tweede streepje, bedoelde drukvaten";
const std::string kSub13aFirst =
    "In artikel 3, punt 1.3, onder a), eerste streepje, bedoelde installatieleidingen";
const std::string kSub13bFirst =
    "In artikel 3, punt 1.3, onder b), eerste streepje, bedoelde installatieleidingen";
const std::string kSub13bSecond =
    "In artikel 3, punt 1.3, onder b), tweede streepje, bedoelde installatieleidingen";

const std::vector<KviTexts>& kviTexts() {
    static const std::vector<KviTexts> texts{
        {"1a",
         {"200", "25", "50", " PS * V = 25 ", "PS = 0,5"},
         {"KVI Tabel 1a", kSub11aFirst,
          "Gassen stofgroep 1 met eigenschap zeer vergiftig / ontplofbaar"},
         {"KVI Table 1a", "Vessels referred to in Article 3, Section 1.1 (a), first indent",
          "Gases group 1 with property very poisonous / explosive"}},
        {"1b",
         {"200", "400", " PS * V = 200 ", "PS = 0,5"},
         {"KVI Tabel 1b", kSub11aFirst,
          "Gassen stofgroep 1 met eigenschap vergiftig / oxyderend / (zeer licht, licht) "
          "ontvlambaar"},
         {"KVI Table 1b", "Vessels referred to in Article 3, Section 1.1 (a), first indent",
          "Gases group 1 with property poisonous / (very light, light) inflammable"}},
        {"2a",
         {"200", "400", " PS * V = 200 ", "PS = 0,5"},
         {"KVI Tabel 2a", kSub11aSecond, "Gassen stofgroep 2 milieugevaarlijk BRZO 9a/b - 10a/b"},
         {"KVI Table 2a", "Vessels referred to in Article 3, Section 1.1 (a), second indent",
          "Gases group 2 environment dangerous referred to BRZO 9a/b - 10a/b"}},
        {"2b",
         {"2000", " PS * V = 1000 ", "PS = 0,5"},
         {"KVI Tabel 2b", kSub11aSecond, "Overige gassen stofgroep 2"},
         {"KVI Table 2b", "Vessels referred to in Article 3, Section 1.1 (a), second indent",
          "Other gasses group 2"}},
        {"3a",
         {" V =1 ", "200", "400", " PS * V = 200 ", "PS = 0,5"},
         {"KVI Tabel 3a", kSub11bFirst,
          "Vloeistoffen stofgroep 1 met eigenschap zeer vergiftig / ontvlambaar"},
         {"KVI Table 3a", "Vessels referred to in Article 3, Section 1.1 (b), first indent",
          "Liquids group1 with property very poisonous / explosive"}},
        {"3b",
         {" V =1 ", "200", "20", " PS * V = 200 ", "PS = 10"},
         {"KVI Tabel 3b", kSub11bFirst,
          "Vloeistoffen stofgroep 1 met eigenschap vergiftig / oxyderend /",
          "(zeer licht, licht) ontvlambaar"},
         {"KVI Table 3b", "Vessels referred to in Article 3, Section 1.1 (b), first indent",
          "Liquids group 1 with property poisonous/ oxidising / (very light, light) inflammable"}},
        {"4a",
         {" V 10 ", " PS * V = 10000 ", "PS = 10"},
         {"KVI Tabel 4a", kSub11bSecond,
          "Vloeistoffen stofgroep 2 milieugevaarlijk BRZO 9a/b - 10a/b"},
         {"KVI Table 4a", "Vessels referred to in Article 3, Section 1.1 (b), second indent",
          "Liquids group 2 environment dangerous referred to in BRZO 9a/b - 10a/b"}},
        {"4b",
         {" V 10 ", "20", "500", " PS * V = 10000 ", "PS = 500"},
         {"KVI Tabel 4b", kSub11bSecond,
          "Vloeistoffen stofgroep 2 voor zover niet in tabel 4a bedoeld"},
         {"KVI Table 4b", "Vessels referred to in Article 3, Section 1.1 (b), second indent",
          "Liquids group 2, other then referred to in table 4a"}},
        {"5",
         {" V = 2 ", "2", "32", "6,25", "400", " PS * V = 200 ", "PS = 0,5"},
         {"KVI Tabel 5", "In artikel 3, punt 1.2, bedoelde drukapparatuur"},
         {}},
        {"6a",
         {" DN 25 ", "25", "PS = 0,5"},
         {"KVI Tabel 6a", kSub13aFirst,
          "Gassen stofgroep 1 met eigenschap zeer vergiftig / ontvlambaar"},
         {}},
        {"6b",
         {" DN 65 ", "65", "15,39", " PS * DN = 1000 ", "PS = 0,5"},
         {"KVI Tabel 6b", kSub13aFirst,
          "Gassen stofgroep 1 met eigenschap vergiftig / oxyderend / (zeer licht, licht) "
          "ontvlambaar"},
         {}},
        {"7a",
         {" DN 100 ", "35", "7000", " PS * DN = 3500 ", "PS = 0,5"},
         {"KVI Tabel 7a", kSub13aFirst, "Gassen stofgroep 2 milieugevaarlijk BRZO 9a/b - 10a/b"},
         {}},
        {"7b",
         {" DN 250 ", "25", "250", " PS * DN = 5000 ", "PS = 0,5"},
         {"KVI Tabel 7b", kSub13aFirst, "Overige gassen stofgroep 2"},
         {}},
        {"8a",
         {" DN 25 ", "25", "80", "4000", " PS * DN = 2000 ", "PS = 0,5"},
         {"KVI Tabel 8a", kSub13bFirst,
          "Vloeistoffen stofgroep 1 met eigenschap zeer vergiftig / ontplofbaar"},
         {}},
        {"8b",
         {" DN 65 ", "65", "30,77", "4000", " PS * DN = 2000 ", "PS = 0,5"},
         {"KVI Tabel 8b", kSub13bFirst,
          "Vloeistoffen stofgroep 1 met eigenschap vergiftig / oxyderend /",
          "(zeer licht, licht) ontvlambaar"},
         {}},
        {"9a",
         {" DN 200 ", "25", "500", " PS * DN = 5000 ", "PS = 10"},
         {"KVI Tabel 9a", kSub13bSecond,
          "Vloeistoffen stofgroep 2 milieugevaarlijk BRZO 9a/b - 10a/b"},
         {}},
        {"9b",
         {" DN 200 ", "500", "PS = 500"},
         {"KVI Tabel 9b", kSub13bSecond,
          "Vloeistoffen stofgroep 2 voor zover niet in tabel 9a bedoeld"},
         {}},
    };
    return texts;
}

TEST(ChartTexts, KviChartsCarryTheirTextsInBothLanguages) {
    for (const KviTexts& expected : kviTexts()) {
        for (const Language language : kLanguages) {
            const ChartDefinition& chart = *kviChart(expected.code, language);
            const bool englishTexts = language == Language::English && !expected.en.empty();
            std::vector<std::string> all = kCommonTexts;
            all.insert(all.end(), expected.labels.begin(), expected.labels.end());
            const auto& own = englishTexts ? expected.en : expected.nl;
            all.insert(all.end(), own.begin(), own.end());
            all.emplace_back(expected.code.substr(0, 1) <= "5" ? "V (L)" : "DN (mm)");
            if (englishTexts) {
                all.insert(all.end(), {"No KVI", "KVI compulsary"});
            } else {
                all.insert(all.end(),
                           {expected.code == "7a" ? "geen KVI" : "Geen KVI", "KVI verplicht"});
            }
            expectTexts(chart, all);
            if (!englishTexts) {
                EXPECT_EQ(textsOf(chart).count("Geen KVI"), expected.code == "7a" ? 0U : 1U);
            }
        }
    }
}

TEST(ChartTexts, KviCharts5To9bAreDutchOnBothScreens) {
    for (const std::string_view code : {"5", "6a", "6b", "7a", "7b", "8a", "8b", "9a", "9b"}) {
        EXPECT_EQ(textsOf(*kviChart(code, Language::English)),
                  textsOf(*kviChart(code, Language::Dutch)))
            << code;
    }
}

// ---- layout ---------------------------------------------------------------------------------

bool segmentCrosses(const Segment& segment, const QRectF& rect) {
    const QPointF a = toTwips(segment.from);
    const QPointF b = toTwips(segment.to);
    const double halfWidth = segment.width * 15 / 2.0;
    const QRectF grown = rect.adjusted(-halfWidth, -halfWidth, halfWidth, halfWidth);
    constexpr int kSteps = 400;
    for (int i = 0; i <= kSteps; ++i) {
        const QPointF p = a + (b - a) * (static_cast<double>(i) / kSteps);
        if (grown.contains(p)) {
            return true;
        }
    }
    return false;
}

void expectCleanLayout(const ChartDefinition& chart) {
    const QRectF frame(0, 0, kChartFrameWidth, kChartFrameHeight);
    const std::string name = chart.id + (chart.language == Language::Dutch ? " nl" : " en");
    for (std::size_t i = 0; i < chart.captions.size(); ++i) {
        const Caption& caption = chart.captions[i];
        const QRectF rect = inkRect(caption);
        EXPECT_TRUE(frame.contains(rect))
            << name << ": \"" << caption.text << "\" leaves the frame";
        for (std::size_t j = i + 1; j < chart.captions.size(); ++j) {
            EXPECT_FALSE(rect.intersects(inkRect(chart.captions[j])))
                << name << ": \"" << caption.text << "\" overlaps \"" << chart.captions[j].text
                << "\"";
        }
        for (const Segment& segment : chart.segments) {
            if (segment.role != SegmentRole::Pointer && segmentCrosses(segment, rect)) {
                const QPointF a = toTwips(segment.from);
                const QPointF b = toTwips(segment.to);
                ADD_FAILURE() << name << ": \"" << caption.text << "\" covers the line (" << a.x()
                              << ", " << a.y() << ") - (" << b.x() << ", " << b.y() << ")";
            }
        }
    }
}

TEST(ChartLayout, CaptionsStayInsideTheFrameAndCoverNothing) {
    for (const Language language : kLanguages) {
        for (int table = 1; table <= 9; ++table) {
            expectCleanLayout(*annexChart(table, language));
        }
        for (const std::string_view code : kKviCodes) {
            expectCleanLayout(*kviChart(code, language));
        }
    }
}

} // namespace
} // namespace keturo::charts

namespace keturo::charts {
namespace {

// The category a region name stands for ("Art. 3," and "par. 3" both name sound engineering
// practice).
CategoryCode categoryNamed(const std::string& name) {
    if (name.starts_with("Art") || name.starts_with("par")) {
        return CategoryCode::Article3;
    }
    return categoryFromText(name);
}

// Where a region name points: the far end of its pointer line, or the name itself.
QPointF namedPlace(const ChartDefinition& chart, const Caption& caption) {
    const QRectF box = inkRect(caption).adjusted(-25, -25, 25, 25);
    for (const Segment& segment : chart.segments) {
        if (segment.role == SegmentRole::Pointer && box.contains(toTwips(segment.from))) {
            return toTwips(segment.to);
        }
    }
    return caption.anchor;
}

TEST(ChartRegions, EveryRegionNameStandsInTheRegionTheTableGivesIt) {
    for (const Language language : kLanguages) {
        for (int table = 1; table <= 9; ++table) {
            const ChartDefinition* chart = annexChart(table, language);
            ASSERT_NE(chart, nullptr);
            for (const Caption& caption : chart->captions) {
                if (caption.style != CaptionStyle::Region &&
                    caption.style != CaptionStyle::BandRegion) {
                    continue;
                }
                const QPointF place = namedPlace(*chart, caption);
                const double size = std::pow(10.0, (place.x() - kUnitX) / kTwipsPerDecade);
                const double ps = std::pow(10.0, (kUnitY - place.y()) / kTwipsPerDecade);
                const Classification found = classify({table, ps, size, ps * size, false, false});
                EXPECT_EQ(found.category, categoryNamed(caption.text))
                    << "chart " << table << " region \"" << caption.text << "\" stands at size "
                    << size << ", PS " << ps << " (rule " << found.rule << ")";
            }
        }
    }
}

} // namespace
} // namespace keturo::charts

namespace keturo::charts {
namespace {

// Whether a place lies above the boundary of a KVI chart: a ray straight down from it crosses
// the boundary (the boundary runs from the top or the left axis to the right edge, falling).
bool aboveBoundary(const ChartDefinition& chart, QPointF place) {
    int crossings = 0;
    for (const Segment& segment : chart.segments) {
        if (segment.role != SegmentRole::Boundary) {
            continue;
        }
        const QPointF a = toTwips(segment.from);
        const QPointF b = toTwips(segment.to);
        const double left = std::min(a.x(), b.x());
        const double right = std::max(a.x(), b.x());
        if (right - left < 1 || place.x() < left || place.x() >= right) {
            continue; // vertical parts are never crossed by a vertical ray
        }
        const double y = a.y() + (b.y() - a.y()) * (place.x() - a.x()) / (b.x() - a.x());
        crossings += y > place.y() ? 1 : 0;
    }
    return crossings % 2 == 1;
}

TEST(ChartRegions, KviRegionNamesStandOnTheirSideOfTheBoundary) {
    for (const Language language : kLanguages) {
        for (const std::string_view code : kKviCodes) {
            const ChartDefinition* chart = kviChart(code, language);
            ASSERT_NE(chart, nullptr);
            int named = 0;
            for (const Caption& caption : chart->captions) {
                if (caption.style != CaptionStyle::Region) {
                    continue;
                }
                ++named;
                const bool compulsory = caption.text.starts_with("KVI");
                EXPECT_EQ(aboveBoundary(*chart, namedPlace(*chart, caption)), compulsory)
                    << "KVI chart " << code << " region \"" << caption.text << "\"";
            }
            EXPECT_EQ(named, 2) << "KVI chart " << code;
        }
    }
}

} // namespace
} // namespace keturo::charts

namespace keturo::charts {
namespace {

// The texts of a chart joined, so that a fragment broken over two lines reads whole.
std::string allTexts(const ChartDefinition& chart) {
    std::string joined;
    for (const Caption& caption : chart.captions) {
        joined.append(caption.text).append(" ");
    }
    return joined;
}

// The 2014/68/EU charts are the 97/23/EC charts with the edition's names: the same lines and
// places, each text as the edition writes it, and table 4's Dutch note (whose fragments run over
// two lines) joined and broken anew. The 97/23/EC charts are the default and stay as they were.
TEST(ChartEdition, ChartsOf2014NameItsArticlesAndKeepEverythingElse) {
    using enum DirectiveEdition;
    for (const Language language : kLanguages) {
        for (int table = 1; table <= 9; ++table) {
            const ChartDefinition* ped97 = annexChart(table, language, Ped97_23_EC);
            const ChartDefinition* ped2014 = annexChart(table, language, Ped2014_68_EU);
            ASSERT_NE(ped2014, nullptr);
            const std::string name =
                "chart " + std::to_string(table) + (language == Language::Dutch ? " nl" : " en");
            SCOPED_TRACE(name);
            EXPECT_EQ(annexChart(table, language), ped97);
            EXPECT_EQ(ped97->edition, Ped97_23_EC);
            EXPECT_EQ(ped2014->edition, Ped2014_68_EU);

            ASSERT_EQ(ped2014->segments.size(), ped97->segments.size());
            for (std::size_t i = 0; i < ped97->segments.size(); ++i) {
                EXPECT_EQ(toTwips(ped2014->segments[i].from), toTwips(ped97->segments[i].from));
                EXPECT_EQ(toTwips(ped2014->segments[i].to), toTwips(ped97->segments[i].to));
            }
            expectCleanLayout(*ped2014);

            const std::string texts = allTexts(*ped2014);
            EXPECT_NE(texts.find(chartEquipmentReference(table, Ped2014_68_EU).in(language)),
                      std::string::npos)
                << texts;
            for (const char* old : {"Art. 3", "artikel 3", "Article 3", "B1)", "97/23"}) {
                EXPECT_EQ(texts.find(old), std::string::npos) << old << " in " << texts;
            }
            int regions = 0;
            for (const Caption& caption : ped2014->captions) {
                regions +=
                    caption.style == CaptionStyle::Region && caption.text.starts_with("Art. 4") ? 1
                                                                                                : 0;
            }
            EXPECT_EQ(regions, 1) << "one region of sound engineering practice names Art. 4";

            const bool rewrapped = table == 4 && language == Language::Dutch;
            if (rewrapped) {
                for (const char* whole :
                     {"de in artikel 4, lid 2, onder c), bedoelde samenstellen voor de produktie",
                      "een EG-ontwerponderzoek (module B (ontwerptype)), om na",
                      "hetzijaan een volledige kwaliteitsborging (module H)."}) {
                    EXPECT_NE(texts.find(whole), std::string::npos) << whole;
                }
                continue;
            }
            ASSERT_EQ(ped2014->captions.size(), ped97->captions.size());
            for (std::size_t i = 0; i < ped97->captions.size(); ++i) {
                const Caption& before = ped97->captions[i];
                const Caption& after = ped2014->captions[i];
                EXPECT_EQ(after.text, chartTextIn(before.text, table, language, Ped2014_68_EU));
                EXPECT_EQ(after.style, before.style) << after.text;
                if (after.style != CaptionStyle::Text) {
                    // The column's texts follow each other down: a shorter reference may move
                    // the note up. Everything else stays where it was.
                    EXPECT_EQ(after.anchor, before.anchor) << after.text;
                }
            }
        }
    }
}

} // namespace
} // namespace keturo::charts
