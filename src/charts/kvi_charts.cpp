// The seventeen KVI charts: the boundary of the area where the inspection before putting into
// service is compulsory, its labels, the two region names and the table's title, subtitle and
// family text. Charts 5 to 9b carry Dutch texts on both screens.

#include "charts/chart_layout.h"

#include <array>
#include <map>
#include <memory>

namespace keturo::charts {

namespace {

using namespace layout;

constexpr double kGap = 40; // between a label and its line

struct KviTexts {
    std::string_view title;
    std::string_view subtitle;
    std::string_view family;       // may be empty
    std::string_view familySecond; // second line of a two-line Dutch family text
};

// Follows the boundary through its corner points.
void boundary(ChartBuilder& chart, std::initializer_list<ChartPoint> points) {
    const ChartPoint* previous = nullptr;
    for (const ChartPoint& point : points) {
        if (previous != nullptr) {
            chart.line(*previous, point);
        }
        previous = &point;
    }
}

// A boxed label left of a vertical boundary line at `size`, at height `ps`.
void verticalLabel(ChartBuilder& chart, std::string text, double size, double ps) {
    chart.boxed(std::move(text), offset(at(size, ps), -kGap, 0), kRightMiddle);
}

// A boxed label of a slanted boundary, up and to the right of it, pointing at (size, ps).
void slantedLabel(ChartBuilder& chart, std::string text, double size, double ps, double dx = 700,
                  double dy = -450) {
    const QPointF target = at(size, ps);
    chart.boxedWithPointer(std::move(text), offset(target, dx, dy), target);
}

// A value written just below a corner of the boundary that lies on PS = 0.5 or another level.
void cornerBelow(ChartBuilder& chart, std::string text, double size, double ps) {
    chart.caption(std::move(text), offset(at(size, ps), 0, kGap), CaptionStyle::Tick, kTopCentre);
}

// A value written left of a corner of the boundary.
void cornerLeft(ChartBuilder& chart, std::string text, double size, double ps) {
    chart.caption(std::move(text), offset(at(size, ps), -kGap, kGap), CaptionStyle::Tick,
                  kTopRight);
}

ChartBuilder start(std::string_view code, Language language, SizeAxis axis, const KviTexts& texts,
                   bool englishRegions) {
    ChartBuilder chart(std::string(code), language, true, axis);
    chart.title(std::string(texts.title));
    double top = chart.columnText(std::string(texts.subtitle), 330);
    if (!texts.familySecond.empty()) {
        // Two lines of their own, each broken again where it is wider than the column.
        top = chart.columnText(std::string(texts.family), top + 60);
        chart.columnText(std::string(texts.familySecond), top - 20);
    } else if (!texts.family.empty()) {
        chart.columnText(std::string(texts.family), top + 60);
    }
    chart.region(englishRegions ? "KVI compulsary" : "KVI verplicht", {3500, 1100});
    const std::string_view none =
        englishRegions ? "No KVI" : (code == "7a" ? "geen KVI" : "Geen KVI");
    chart.region(std::string(none), {1600, 3000});
    return chart;
}

// Charts 1a to 4b: their own texts on the English screen.
ChartBuilder startVolume(std::string_view code, Language language, const KviTexts& dutch,
                         const KviTexts& english) {
    const bool en = language == Language::English;
    return start(code, language, SizeAxis::Volume, en ? english : dutch, en);
}

constexpr std::string_view kSub11aFirstNl =
    "In artikel 3, punt 1.1, onder a), eerste streepje, bedoelde drukvaten";
constexpr std::string_view kSub11aFirstEn =
    "Vessels referred to in Article 3, Section 1.1 (a), first indent";
constexpr std::string_view kSub11aSecondNl =
    "In artikel 3, punt 1.1, onder a), tweede streepje, bedoelde drukvaten";
constexpr std::string_view kSub11aSecondEn =
    "Vessels referred to in Article 3, Section 1.1 (a), second indent";
constexpr std::string_view kSub11bFirstNl =
    "In artikel 3, punt 1.1, onder b), eerste streepje, bedoelde drukvaten";
constexpr std::string_view kSub11bFirstEn =
    "Vessels referred to in Article 3, Section 1.1 (b), first indent";
constexpr std::string_view kSub11bSecondNl =
    "In artikel 3, punt 1.1, onder b), tweede streepje, bedoelde drukvaten";
constexpr std::string_view kSub11bSecondEn =
    "Vessels referred to in Article 3, Section 1.1 (b), second indent";
constexpr std::string_view kSub13aFirst =
    "In artikel 3, punt 1.3, onder a), eerste streepje, bedoelde installatieleidingen";
constexpr std::string_view kSub13bFirst =
    "In artikel 3, punt 1.3, onder b), eerste streepje, bedoelde installatieleidingen";
constexpr std::string_view kSub13bSecond =
    "In artikel 3, punt 1.3, onder b), tweede streepje, bedoelde installatieleidingen";

ChartDefinition kvi1a(Language language) {
    auto chart = startVolume("1a", language,
                             {"KVI Tabel 1a",
                              kSub11aFirstNl,
                              "Gassen stofgroep 1 met eigenschap zeer vergiftig / ontplofbaar",
                              {}},
                             {"KVI Table 1a",
                              kSub11aFirstEn,
                              "Gases group 1 with property very poisonous / explosive",
                              {}});
    boundary(chart, {valuePoint(0.1, 200), valuePoint(1, 200), valuePoint(1, 25),
                     valuePoint(50, 0.5), rightEdge(0.5)});
    chart.pressureTick("200", 200).pressureTick("25", 25);
    cornerBelow(chart, "50", 50, 0.5);
    slantedLabel(chart, " PS * V = 25 ", 7, 25.0 / 7);
    chart.levelCaption("PS = 0,5", 0.5);
    return chart.build();
}

ChartDefinition kvi1b(Language language) {
    auto chart = startVolume("1b", language,
                             {"KVI Tabel 1b",
                              kSub11aFirstNl,
                              "Gassen stofgroep 1 met eigenschap vergiftig / oxyderend / (zeer "
                              "licht, licht) ontvlambaar",
                              {}},
                             {"KVI Table 1b",
                              kSub11aFirstEn,
                              "Gases group 1 with property poisonous / (very light, light) "
                              "inflammable",
                              {}});
    boundary(chart,
             {valuePoint(0.1, 200), valuePoint(1, 200), valuePoint(400, 0.5), rightEdge(0.5)});
    chart.pressureTick("200", 200);
    cornerBelow(chart, "400", 400, 0.5);
    slantedLabel(chart, " PS * V = 200 ", 20, 10);
    chart.levelCaption("PS = 0,5", 0.5);
    return chart.build();
}

ChartDefinition kvi2a(Language language) {
    auto chart = startVolume("2a", language,
                             {"KVI Tabel 2a",
                              kSub11aSecondNl,
                              "Gassen stofgroep 2 milieugevaarlijk BRZO 9a/b - 10a/b",
                              {}},
                             {"KVI Table 2a",
                              kSub11aSecondEn,
                              "Gases group 2 environment dangerous referred to BRZO 9a/b - 10a/b",
                              {}});
    boundary(chart, {valuePoint(0.1, 1000), valuePoint(1, 1000), valuePoint(1, 200),
                     valuePoint(400, 0.5), rightEdge(0.5)});
    chart.pressureTick("200", 200);
    cornerBelow(chart, "400", 400, 0.5);
    slantedLabel(chart, " PS * V = 200 ", 20, 10);
    chart.levelCaption("PS = 0,5", 0.5);
    return chart.build();
}

ChartDefinition kvi2b(Language language) {
    auto chart = startVolume("2b", language,
                             {"KVI Tabel 2b", kSub11aSecondNl, "Overige gassen stofgroep 2", {}},
                             {"KVI Table 2b", kSub11aSecondEn, "Other gasses group 2", {}});
    boundary(chart,
             {valuePoint(0.1, 1000), valuePoint(1, 1000), valuePoint(2000, 0.5), rightEdge(0.5)});
    cornerBelow(chart, "2000", 2000, 0.5);
    slantedLabel(chart, " PS * V = 1000 ", 40, 25);
    chart.levelCaption("PS = 0,5", 0.5);
    return chart.build();
}

ChartDefinition kvi3a(Language language) {
    auto chart =
        startVolume("3a", language,
                    {"KVI Tabel 3a",
                     kSub11bFirstNl,
                     "Vloeistoffen stofgroep 1 met eigenschap zeer vergiftig / ontvlambaar",
                     {}},
                    {"KVI Table 3a",
                     kSub11bFirstEn,
                     "Liquids group1 with property very poisonous / explosive",
                     {}});
    boundary(chart, {topEdge(1), valuePoint(1, 200), valuePoint(400, 0.5), rightEdge(0.5)});
    verticalLabel(chart, " V =1 ", 1, 3000);
    chart.pressureTick("200", 200);
    cornerBelow(chart, "400", 400, 0.5);
    slantedLabel(chart, " PS * V = 200 ", 20, 10);
    chart.levelCaption("PS = 0,5", 0.5);
    return chart.build();
}

ChartDefinition kvi3b(Language language) {
    auto chart = startVolume("3b", language,
                             {"KVI Tabel 3b", kSub11bFirstNl,
                              "Vloeistoffen stofgroep 1 met eigenschap vergiftig / oxyderend /",
                              "(zeer licht, licht) ontvlambaar"},
                             {"KVI Table 3b",
                              kSub11bFirstEn,
                              "Liquids group 1 with property poisonous/ oxidising / (very light, "
                              "light) inflammable",
                              {}});
    boundary(chart, {topEdge(1), valuePoint(1, 200), valuePoint(20, 10), rightEdge(10)});
    verticalLabel(chart, " V =1 ", 1, 3000);
    chart.pressureTick("200", 200);
    cornerBelow(chart, "20", 20, 10);
    slantedLabel(chart, " PS * V = 200 ", 5, 40);
    chart.levelCaption("PS = 10", 10);
    return chart.build();
}

ChartDefinition kvi4a(Language language) {
    auto chart =
        startVolume("4a", language,
                    {"KVI Tabel 4a",
                     kSub11bSecondNl,
                     "Vloeistoffen stofgroep 2 milieugevaarlijk BRZO 9a/b - 10a/b",
                     {}},
                    {"KVI Table 4a",
                     kSub11bSecondEn,
                     "Liquids group 2 environment dangerous referred to in BRZO 9a/b - 10a/b",
                     {}});
    boundary(chart, {topEdge(10), valuePoint(10, 1000), valuePoint(1000, 10), rightEdge(10)});
    verticalLabel(chart, " V 10 ", 10, 3000);
    slantedLabel(chart, " PS * V = 10000 ", 100, 100);
    chart.levelCaption("PS = 10", 10);
    return chart.build();
}

ChartDefinition kvi4b(Language language) {
    auto chart = startVolume("4b", language,
                             {"KVI Tabel 4b",
                              kSub11bSecondNl,
                              "Vloeistoffen stofgroep 2 voor zover niet in tabel 4a bedoeld",
                              {}},
                             {"KVI Table 4b",
                              kSub11bSecondEn,
                              "Liquids group 2, other then referred to in table 4a",
                              {}});
    boundary(chart, {topEdge(10), valuePoint(10, 1000), valuePoint(20, 500), rightEdge(500)});
    verticalLabel(chart, " V 10 ", 10, 3000);
    chart.pressureTick("500", 500);
    cornerBelow(chart, "20", 20, 500);
    slantedLabel(chart, " PS * V = 10000 ", 14, 10000.0 / 14, 781, -918);
    chart.levelCaption("PS = 500", 500);
    return chart.build();
}

ChartDefinition kvi5(Language language) {
    auto chart =
        start("5", language, SizeAxis::Volume,
              {"KVI Tabel 5", "In artikel 3, punt 1.2, bedoelde drukapparatuur", {}, {}}, false);
    boundary(chart, {topEdge(2), valuePoint(2, 32), valuePoint(6.25, 32), valuePoint(400, 0.5),
                     rightEdge(0.5)});
    verticalLabel(chart, " V = 2 ", 2, 3000);
    cornerLeft(chart, "2", 2, 32);
    chart.pressureTick("32", 32);
    chart.caption("6,25", offset(at(6.25, 32), 0, -kGap), CaptionStyle::Tick, kBottomCentre);
    cornerBelow(chart, "400", 400, 0.5);
    slantedLabel(chart, " PS * V = 200 ", 40, 5);
    chart.levelCaption("PS = 0,5", 0.5);
    return chart.build();
}

ChartBuilder startPiping(std::string_view code, Language language, std::string_view subtitle,
                         std::string_view family, std::string_view familySecond = {}) {
    std::string title = "KVI Tabel " + std::string(code);
    return start(code, language, SizeAxis::NominalSize, {title, subtitle, family, familySecond},
                 false);
}

ChartDefinition kvi6a(Language language) {
    auto chart = startPiping("6a", language, kSub13aFirst,
                             "Gassen stofgroep 1 met eigenschap zeer vergiftig / ontvlambaar");
    boundary(chart, {topEdge(25), valuePoint(25, 0.5), rightEdge(0.5)});
    verticalLabel(chart, " DN 25 ", 25, 3000);
    cornerBelow(chart, "25", 25, 0.5);
    chart.levelCaption("PS = 0,5", 0.5);
    return chart.build();
}

ChartDefinition kvi6b(Language language) {
    auto chart = startPiping("6b", language, kSub13aFirst,
                             "Gassen stofgroep 1 met eigenschap vergiftig / oxyderend / (zeer "
                             "licht, licht) ontvlambaar");
    boundary(chart, {topEdge(65), valuePoint(65, 1000.0 / 65), valuePoint(100, 10),
                     valuePoint(100, 0.5), rightEdge(0.5)});
    verticalLabel(chart, " DN 65 ", 65, 3000);
    cornerBelow(chart, "65", 65, 0.5);
    cornerLeft(chart, "15,39", 65, 1000.0 / 65);
    slantedLabel(chart, " PS * DN = 1000 ", 80, 12.5, 900, -500);
    chart.levelCaption("PS = 0,5", 0.5);
    // The dotted exception line stands 15 twips further left and up on the English screen.
    if (language == Language::Dutch) {
        chart.exceptionLine({2475, 2385}, {2475, 3236});
    } else {
        chart.exceptionLine({2460, 2370}, {2460, 3221});
    }
    return chart.build();
}

ChartDefinition kvi7a(Language language) {
    auto chart = startPiping("7a", language, kSub13aFirst,
                             "Gassen stofgroep 2 milieugevaarlijk BRZO 9a/b - 10a/b");
    boundary(chart, {topEdge(100), valuePoint(100, 35), valuePoint(7000, 0.5), rightEdge(0.5)});
    verticalLabel(chart, " DN 100 ", 100, 3000);
    chart.pressureTick("35", 35);
    cornerBelow(chart, "7000", 7000, 0.5);
    slantedLabel(chart, " PS * DN = 3500 ", 700, 5);
    chart.levelCaption("PS = 0,5", 0.5);
    return chart.build();
}

ChartDefinition kvi7b(Language language) {
    auto chart = startPiping("7b", language, kSub13aFirst, "Overige gassen stofgroep 2");
    boundary(chart, {topEdge(250), valuePoint(250, 20), valuePoint(10000, 0.5), rightEdge(0.5)});
    verticalLabel(chart, " DN 250 ", 250, 3000);
    // This label has always stood at PS 25, although the boundary turns at PS 20.
    chart.pressureTick("25", 25);
    chart.sizeTick("250", 250);
    slantedLabel(chart, " PS * DN = 5000 ", 1500, 5000.0 / 1500);
    chart.levelCaption("PS = 0,5", 0.5);
    return chart.build();
}

ChartDefinition kvi8a(Language language) {
    auto chart =
        startPiping("8a", language, kSub13bFirst,
                    "Vloeistoffen stofgroep 1 met eigenschap zeer vergiftig / ontplofbaar");
    boundary(chart, {topEdge(25), valuePoint(25, 80), valuePoint(4000, 0.5), rightEdge(0.5)});
    verticalLabel(chart, " DN 25 ", 25, 3000);
    chart.sizeTick("25", 25);
    cornerLeft(chart, "80", 25, 80);
    cornerBelow(chart, "4000", 4000, 0.5);
    slantedLabel(chart, " PS * DN = 2000 ", 300, 2000.0 / 300);
    chart.levelCaption("PS = 0,5", 0.5);
    return chart.build();
}

ChartDefinition kvi8b(Language language) {
    auto chart = startPiping("8b", language, kSub13bFirst,
                             "Vloeistoffen stofgroep 1 met eigenschap vergiftig / oxyderend /",
                             "(zeer licht, licht) ontvlambaar");
    boundary(chart,
             {topEdge(65), valuePoint(65, 2000.0 / 65), valuePoint(4000, 0.5), rightEdge(0.5)});
    verticalLabel(chart, " DN 65 ", 65, 3000);
    cornerBelow(chart, "65", 65, 0.5);
    cornerLeft(chart, "30,77", 65, 2000.0 / 65);
    cornerBelow(chart, "4000", 4000, 0.5);
    slantedLabel(chart, " PS * DN = 2000 ", 300, 2000.0 / 300);
    chart.levelCaption("PS = 0,5", 0.5);
    return chart.build();
}

ChartDefinition kvi9a(Language language) {
    auto chart = startPiping("9a", language, kSub13bSecond,
                             "Vloeistoffen stofgroep 2 milieugevaarlijk BRZO 9a/b - 10a/b");
    boundary(chart, {topEdge(200), valuePoint(200, 25), valuePoint(500, 10), rightEdge(10)});
    verticalLabel(chart, " DN 200 ", 200, 3000);
    chart.pressureTick("25", 25);
    cornerBelow(chart, "500", 500, 10);
    slantedLabel(chart, " PS * DN = 5000 ", 320, 5000.0 / 320);
    chart.levelCaption("PS = 10", 10);
    return chart.build();
}

ChartDefinition kvi9b(Language language) {
    auto chart = startPiping("9b", language, kSub13bSecond,
                             "Vloeistoffen stofgroep 2 voor zover niet in tabel 9a bedoeld");
    boundary(chart, {topEdge(200), valuePoint(200, 500), rightEdge(500)});
    verticalLabel(chart, " DN 200 ", 200, 3000);
    chart.pressureTick("500", 500);
    chart.levelCaption("PS = 500", 500);
    return chart.build();
}

using ChartMaker = ChartDefinition (*)(Language);
struct KviEntry {
    std::string_view code;
    ChartMaker make;
};
constexpr std::array<KviEntry, 17> kCharts{
    KviEntry{"1a", kvi1a}, KviEntry{"1b", kvi1b}, KviEntry{"2a", kvi2a}, KviEntry{"2b", kvi2b},
    KviEntry{"3a", kvi3a}, KviEntry{"3b", kvi3b}, KviEntry{"4a", kvi4a}, KviEntry{"4b", kvi4b},
    KviEntry{"5", kvi5},   KviEntry{"6a", kvi6a}, KviEntry{"6b", kvi6b}, KviEntry{"7a", kvi7a},
    KviEntry{"7b", kvi7b}, KviEntry{"8a", kvi8a}, KviEntry{"8b", kvi8b}, KviEntry{"9a", kvi9a},
    KviEntry{"9b", kvi9b}};

} // namespace

const ChartDefinition* kviChart(std::string_view code, Language language) {
    for (std::size_t i = 0; i < kCharts.size(); ++i) {
        if (kCharts[i].code != code) {
            continue;
        }
        // Built on first use (captions are measured with the fonts), kept for the program's life.
        static std::array<std::array<std::unique_ptr<const ChartDefinition>, 17>, 2> charts;
        auto& slot = charts[language == Language::Dutch ? 0 : 1][i];
        if (!slot) {
            slot = std::make_unique<const ChartDefinition>(kCharts[i].make(language));
        }
        return slot.get();
    }
    return nullptr;
}

} // namespace keturo::charts
