// The nine Annex II charts: category boundaries of each table, region names, line captions,
// title, reference to the article and the table's exception note.

#include "charts/chart_layout.h"

#include <array>
#include <cmath>
#include <memory>

namespace keturo::charts {

namespace {

using namespace layout;

std::string tr(Language language, std::string_view nl, std::string_view en) {
    return std::string(language == Language::Dutch ? nl : en);
}

// The lines of a Dutch note, from `top` down. They are printed as they stand unless the edition
// changes a fragment of them: a fragment may run over two lines (table 4's "artikel 3," and
// "punt 2.3,"), so the lines are then joined, a word broken with a hyphen made whole again, and
// the text in the edition's words is broken anew to fit the column.
double addNoteLines(ChartBuilder& chart, std::initializer_list<std::string_view> lines,
                    double top) {
    std::string joined;
    for (const std::string_view line : lines) {
        if (!joined.empty()) {
            const bool brokenWord =
                joined.size() >= 2 && joined.back() == '-' && joined[joined.size() - 2] != ' ';
            if (brokenWord) {
                joined.pop_back();
            } else {
                joined.push_back(' ');
            }
        }
        joined.append(line);
    }
    if (chart.inEdition(joined) == joined) {
        return chart.columnLines(lines, top);
    }
    return chart.columnText(joined, top);
}

// Title, article reference and exception note in the right-hand column; the Dutch note comes as
// the lines it is printed in, the English one as one text broken to fit.
void addColumn(ChartBuilder& chart, Language language, std::string_view titleNl,
               std::string_view titleEn, std::string_view referenceNl, std::string_view referenceEn,
               std::initializer_list<std::string_view> noteNl, std::string_view noteEn) {
    chart.title(tr(language, titleNl, titleEn));
    double top = chart.columnText(tr(language, referenceNl, referenceEn), 330);
    if (language == Language::Dutch && noteNl.size() > 0) {
        addNoteLines(chart, noteNl, top + 60);
    } else if (language == Language::English && !noteEn.empty()) {
        chart.columnText(std::string(noteEn), top + 60);
    }
}

// The reference of the piping charts, printed on two lines in Dutch.
void addPipingColumn(ChartBuilder& chart, Language language, std::string_view titleNl,
                     std::string_view titleEn, std::string_view referenceNl,
                     std::string_view referenceEn, std::initializer_list<std::string_view> noteNl,
                     std::string_view noteEn) {
    chart.title(tr(language, titleNl, titleEn));
    double top = 330;
    if (language == Language::Dutch) {
        top = chart.columnLines({referenceNl, "bedoelde installatieleidingen"}, top);
        if (noteNl.size() > 0) {
            addNoteLines(chart, noteNl, top + 60);
        }
    } else {
        top = chart.columnText(std::string(referenceEn), top);
        if (!noteEn.empty()) {
            chart.columnText(std::string(noteEn), top + 60);
        }
    }
}

// The middle of the band between the slanted lines PS * size = `low` and `high`, at `size`.
QPointF bandCentre(double low, double high, double size) {
    return at(size, std::sqrt(low * high) / size);
}

void addNotApplicable(ChartBuilder& chart, Language language, double centreX) {
    chart.caption(tr(language, "PED niet van toepassing", "PED not applicable"),
                  {centreX, chartY(0.5) + 45}, CaptionStyle::Text, kTopCentre);
}

void addHalfBarLine(ChartBuilder& chart) {
    chart.line(valuePoint(0.1, 0.5), rightEdge(0.5));
    chart.levelCaption("PS = 0,5", 0.5);
}

ChartDefinition chart1(Language language, DirectiveEdition edition) {
    ChartBuilder chart("1", language, false, SizeAxis::Volume, edition);
    addHalfBarLine(chart);
    chart.line(valuePoint(0.1, 1000), valuePoint(1, 1000))
        .line(valuePoint(0.1, 200), valuePoint(1, 200))
        .line(valuePoint(1, 200), valuePoint(1, 25))
        .line(valuePoint(1, 1000), valuePoint(2000, 0.5))
        .line(valuePoint(1, 200), valuePoint(400, 0.5))
        .line(valuePoint(1, 50), valuePoint(100, 0.5))
        .line(valuePoint(1, 25), valuePoint(50, 0.5));
    chart.pressureTick("200", 200).pressureTick("50", 50).pressureTick("25", 25);
    // The sizes where the product lines end, under their ends (the decade captions leave no room
    // on the axis).
    for (const auto& [text, size] : {std::pair{"50", 50.0}, {"400", 400.0}, {"2000", 2000.0}}) {
        chart.caption(text, offset(at(size, 0.5), 0, 40), CaptionStyle::Tick, kTopCentre);
    }
    chart.boxedWithPointer(" PS * V = 1000 ", {3350, 2000}, at(30, 1000.0 / 30))
        .boxedWithPointer(" PS * V = 200 ", {3950, 2450}, at(100, 2))
        .boxedWithPointer(" PS * V = 50 ", {3950, 2800}, at(50, 1))
        .boxedWithPointer(" PS * V = 25 ", {1600, 3080}, at(40, 25.0 / 40));
    chart.region("IV", at(0.32, 3000))
        .region("IV", {3500, 1500})
        .region("III", at(0.32, 450))
        .band("III", bandCentre(200, 1000, 20))
        .band("II", bandCentre(50, 200, 20))
        .region("I", {1850, 2850})
        .pointTo(bandCentre(25, 50, 20))
        .region("Art. 3,", {1300, 2620})
        .region("par. 3", {1300, 2800});
    addNotApplicable(chart, language, 1650);
    addColumn(
        chart, language, "Tabel 1", "Table 1",
        "In artikel 3, punt 1.1, onder a), eerste streepje, bedoelde drukvaten",
        "Vessels referred to in Article 3, Section 1.1 (a), first indent",
        {"Bij wijze van uitzondering moeten voor een", "onstabiel gas bestemde drukvaten die op",
         "grond van tabel 1 in de categorie I of II", "vallen, in categorie III worden ingedeeld."},
        "Exceptionally, vessels intended to contain an unstable gas and falling within "
        "categories I or II on the basis of table 1 must be classified in category III.");
    return chart.build();
}

ChartDefinition chart2(Language language, DirectiveEdition edition) {
    ChartBuilder chart("2", language, false, SizeAxis::Volume, edition);
    addHalfBarLine(chart);
    chart.line(valuePoint(0.1, 3000), valuePoint(1, 3000))
        .line(valuePoint(0.1, 1000), valuePoint(1, 1000))
        .line(valuePoint(1, 1000), valuePoint(1, 50))
        .line(valuePoint(1, 3000), valuePoint(750, 4))
        .line(valuePoint(750, 4), rightEdge(4))
        .line(valuePoint(1, 1000), valuePoint(2000, 0.5))
        .line(valuePoint(1, 200), valuePoint(400, 0.5))
        .line(valuePoint(1, 50), valuePoint(100, 0.5));
    chart.levelCaption("PS = 4", 4);
    chart.boxedWithPointer(" PS * V = 3000 ", {3000, 1250}, at(30, 100))
        .boxedWithPointer(" PS * V = 1000 ", {3700, 2980}, at(700, 1000.0 / 700))
        .boxedWithPointer(" PS * V = 200 ", {3900, 2050}, at(100, 2))
        .boxedWithPointer(" PS * V = 50 ", {3900, 2330}, at(50, 1))
        .boxed(" V = 1 ", {1460, chartY(90)}, kRightMiddle);
    chart.region("IV", at(0.32, 20000))
        .region("IV", {3700, 1650})
        .region("III", at(0.32, 1730))
        .region("III", {4450, 2900})
        .band("II", bandCentre(200, 1000, 20))
        .band("I", bandCentre(50, 200, 20))
        .region("Art. 3 par. 3", {1650, 3050});
    addNotApplicable(chart, language, 1700);
    addColumn(chart, language, "Tabel 2", "Table 2",
              "In artikel 3, punt 1.1, onder a), tweede streepje, bedoelde drukvaten",
              "Vessels referred to in Article 3, Section 1.1 (a), second indent",
              {"Bij wijze van uitzondering moeten draagbare", "brandblussers en flessen voor adem-",
               "halingstoestellen ten minste in categorie III", "worden ingedeeld."},
              "Exceptionally, portable extinguishers and bottles for breathing equipment must be "
              "classified at least in category III.");
    return chart.build();
}

ChartDefinition chart3(Language language, DirectiveEdition edition) {
    ChartBuilder chart("3", language, false, SizeAxis::Volume, edition);
    addHalfBarLine(chart);
    chart.line(valuePoint(0.1, 500), rightEdge(500))
        .line(topEdge(1), valuePoint(1, 200))
        .line(valuePoint(1, 200), valuePoint(400, 0.5))
        .line(valuePoint(20, 10), rightEdge(10));
    chart.levelCaption("PS = 500", 500).levelCaption("PS = 10", 10);
    chart.boxedWithPointer(" PS * V = 200 ", at(1000, 2), at(200, 1))
        .boxed(" V = 1 ", {1460, 700}, kRightMiddle);
    chart.region("III", at(30, 3000))
        .region("II", {1233, 1350})
        .region("II", at(300, 60))
        .region("I", at(1000, 4.5))
        .region("Art. 3 par. 3", {1750, 2900});
    addNotApplicable(chart, language, 1700);
    addColumn(chart, language, "Tabel 3", "Table 3",
              "In artikel 3, punt 1.1, onder b), eerste streepje, bedoelde drukvaten",
              "Vessels referred to in Article 3, Section 1.1 (b), first indent", {}, {});
    return chart.build();
}

ChartDefinition chart4(Language language, DirectiveEdition edition) {
    ChartBuilder chart("4", language, false, SizeAxis::Volume, edition);
    addHalfBarLine(chart);
    chart.line(valuePoint(0.1, 1000), valuePoint(10, 1000))
        .line(topEdge(10), valuePoint(10, 1000))
        .line(valuePoint(10, 1000), valuePoint(1000, 10))
        .line(valuePoint(20, 500), twipsPoint(3600, chartY(500)))
        .line(valuePoint(1000, 10), twipsPoint(3600, chartY(10)));
    chart.levelCaption("PS = 500", 500, 3600).levelCaption("PS = 10", 10, 3600);
    chart.boxedWithPointer(" PS * V = 10000 ", at(8, 60), at(80, 125))
        .boxed(" V = 10 ", {2000, 1250}, kRightMiddle);
    chart.region("I", {1300, 800})
        .region("II", {3000, 900})
        .region("I", at(300, 100))
        .region("Art. 3 par. 3", at(50, 2));
    addNotApplicable(chart, language, 2900);
    addColumn(chart, language, "Tabel 4", "Table 4",
              "In artikel 3, punt 1.1, onder b), tweede streepje, bedoelde drukvaten",
              "Vessels referred to in Article 3, Section 1.1 (b), second indent",
              {"Bij wijze van uitzondering worden de in artikel 3,",
               "punt 2.3, bedoelde samenstellen voor de pro-",
               "duktie van warm water onderworpen aan hetzij",
               "een EG-ontwerponderzoek (module B1), om na",
               "te gaan of zij in overeenstemming zijn met de",
               "punten 2.10, 2.11, 3.4, 5a) en 5d) van bijlage I",
               "bedoelde essentiele eisen, hetzijaan een vol-",
               "ledige kwaliteitsborging (module H)."},
              "Exceptionally, assemblies intended for generating warm water as referred to in "
              "Article 3, Section 2.3, must be subject either to an EC design examination (Module "
              "B1) with respect to their conformity with the essential requirements referred to in "
              "Sections 2.10, 2.11, 3.4, 5 (a) and 5 (d) of Annex I, or to full quality assurance "
              "(Module H)");
    return chart.build();
}

ChartDefinition chart5(Language language, DirectiveEdition edition) {
    ChartBuilder chart("5", language, false, SizeAxis::Volume, edition);
    addHalfBarLine(chart);
    chart.line(topEdge(2), valuePoint(2, 0.5))
        .line(valuePoint(2, 32), valuePoint(93.75, 32))
        .line(valuePoint(93.75, 32), valuePoint(1000, 3))
        .line(valuePoint(1000, 3), valuePoint(1000, 0.5))
        .line(valuePoint(6.25, 32), valuePoint(400, 0.5))
        .line(valuePoint(2, 25), valuePoint(100, 0.5));
    chart.pressureTick("32", 32);
    chart.boxedWithPointer(" PS * V = 3000 ", {3500, 1800}, at(300, 10))
        .boxedWithPointer(" PS * V = 200 ", {3750, 2350}, at(150, 200.0 / 150))
        .boxedWithPointer(" PS * V = 50 ", {3750, 2650}, at(50, 1))
        .boxed(" V = 1000 ", {3160, 3010}, kLeftMiddle)
        .boxed(" V = 2 ", {1620, chartY(200)}, kRightMiddle);
    chart.region("IV", at(300, 300))
        .region("III", bandCentre(200, 3000, 40))
        .band("II", bandCentre(50, 200, 7))
        .region("I", at(4, 3))
        .region("Art. 3", at(0.45, 8))
        .region("par. 3", at(0.45, 3.5));
    addNotApplicable(chart, language, 2100);
    chart.title(tr(language, "Tabel 5", "Table 5"));
    const double top =
        chart.columnText(tr(language, "In artikel 3, punt 1.2, bedoelde drukapparatuur",
                            "Pressure equipment referred to in Article 3, Section 1.2"),
                         330);
    chart.columnText(tr(language,
                        "Bij wijze van uitzondering vindt bij snelkookpannen controle van het "
                        "ontwerp plaats, volgens een controleprocedure die ten minste met één van "
                        "de modules van categorie III overeenkomt.",
                        "Exceptionally, the design of pressure-cookers must be subject to a "
                        "conformity assessment procedure equivalent to at least one of the "
                        "category III modules."),
                     top + 60);
    return chart.build();
}

ChartDefinition chart6(Language language, DirectiveEdition edition) {
    ChartBuilder chart("6", language, false, SizeAxis::NominalSize, edition);
    addHalfBarLine(chart);
    chart.line(topEdge(25), valuePoint(25, 0.5))
        .line(topEdge(100), valuePoint(100, 35))
        .line(valuePoint(100, 35), valuePoint(350, 10))
        .line(valuePoint(350, 10), valuePoint(350, 0.5))
        .line(valuePoint(25, 40), valuePoint(100, 10))
        .line(valuePoint(100, 10), valuePoint(100, 0.5));
    chart.boxedWithPointer(" PS * DN = 3500", at(1500, 60), at(200, 17.5))
        .boxedWithPointer(" PS * DN = 1000 ", {1600, 1500}, at(50, 20))
        .boxedWithPointer(" DN = 25 ", at(5, 3000), at(25, 3000))
        .boxedWithPointer(" DN = 100", at(400, 3000), at(100, 3000))
        .boxedWithPointer(" DN = 350", at(2000, 2), at(350, 2));
    chart.region("III", at(300, 300))
        .region("II", at(200, 3))
        .region("I", at(50, 2.5))
        .region("Art. 3, par. 3", at(1.2, 30));
    addNotApplicable(chart, language, 1900);
    addPipingColumn(
        chart, language, "Tabel 6", "Table 6", "In artikel 3, punt 1.3, onder a), eerste streepje,",
        "Piping referred to in Article 3, Section 1.3 (a), first indent",
        {"Bij wijze van uitzondering moeten voor", "onstabiele gassen bestemde leidingen die",
         "op grond van tabel 6 in categorie I of II", "zouden vallen, in categorie III worden",
         "ingedeeld."},
        "Exceptionally, piping intended for unstable gases and falling within "
        "categories I or II on the basis of Table 6 must be classified in category III.");
    return chart.build();
}

ChartDefinition chart7(Language language, DirectiveEdition edition) {
    ChartBuilder chart("7", language, false, SizeAxis::NominalSize, edition);
    addHalfBarLine(chart);
    chart.line(topEdge(32), valuePoint(32, 31.25))
        .line(topEdge(100), valuePoint(100, 35))
        .line(topEdge(250), valuePoint(250, 20))
        .line(valuePoint(32, 31.25), valuePoint(2000, 0.5))
        .line(valuePoint(100, 35), valuePoint(7000, 0.5))
        .line(valuePoint(250, 20), valuePoint(10000, 0.5));
    chart.boxedWithPointer(" PS * DN = 5000 ", {3700, 2100}, at(1000, 5))
        .boxedWithPointer(" PS * DN = 3500 ", {3950, 2450}, at(1000, 3.5))
        .boxedWithPointer(" PS * DN = 1000 ", at(5, 3), at(100, 10))
        .boxed(" DN=32 ", {2270, 900}, kRightMiddle)
        .boxedWithPointer(" DN=100 ", {1900, 1250}, {2580, 1250})
        .boxed(" DN=250 ", {2840, 900}, kLeftMiddle);
    chart.region("III", {3300, 1700})
        .region("II", {2688, 1650})
        .region("I", {2446, 1900})
        .region("Art. 3, par. 3", at(1.2, 30));
    addNotApplicable(chart, language, 1900);
    addPipingColumn(
        chart, language, "Tabel 7", "Table 7", "In artikel 3, punt 1.3, onder a), tweede streepje,",
        "Piping referred to in Article 3, Section 1.3 (a), second indent",
        {"Bij wijze van uitzondering moeten alle", "installatieleidingen die stoffen met een",
         "temperatuur van meer dan 350 gr C", "bevatten en op grond van tabel 7 in",
         "categorie II zouden vallen in", "categorie III worden ingedeeld."},
        "Exceptionally, all piping containing fluids at a temperature greater than "
        "350 °C and falling within category II on the basis of Table 7 must be "
        "classified in category III.");
    return chart.build();
}

ChartDefinition chart8(Language language, DirectiveEdition edition) {
    ChartBuilder chart("8", language, false, SizeAxis::NominalSize, edition);
    addHalfBarLine(chart);
    chart.line(topEdge(25), valuePoint(25, 80))
        .line(valuePoint(25, 80), valuePoint(4000, 0.5))
        .line(valuePoint(25, 500), rightEdge(500))
        .line(valuePoint(200, 10), rightEdge(10));
    chart.levelCaption("PS = 500", 500).levelCaption("PS = 10", 10);
    chart.boxedWithPointer(" PS * DN = 2000 ", at(12, 3), at(100, 20))
        .boxedWithPointer(" DN=25 ", at(5, 3000), at(25, 3000));
    chart.region("III", at(500, 3000))
        .region("II", at(500, 60))
        .region("I", at(2500, 3))
        .region("Art. 3, par. 3", at(1.5, 20));
    addNotApplicable(chart, language, 1900);
    addPipingColumn(chart, language, "Tabel 8", "Table 8",
                    "In artikel 3, punt 1.3, onder b), eerste streepje,",
                    "Piping referred to in Article 3, Section 1.3 (b), first indent", {}, {});
    return chart.build();
}

ChartDefinition chart9(Language language, DirectiveEdition edition) {
    ChartBuilder chart("9", language, false, SizeAxis::NominalSize, edition);
    addHalfBarLine(chart);
    chart.line(topEdge(200), valuePoint(200, 25))
        .line(valuePoint(200, 25), valuePoint(500, 10))
        .line(valuePoint(200, 500), rightEdge(500))
        .line(valuePoint(500, 10), rightEdge(10));
    chart.levelCaption("PS = 500", 500).levelCaption("PS = 10", 10);
    chart.boxedWithPointer(" PS * DN = 5000 ", at(60, 5), at(300, 5000.0 / 300))
        .boxedWithPointer("DN=200 ", at(40, 3000), at(200, 3000));
    chart.region("II", at(2000, 3000))
        .region("I", at(2000, 60))
        .region("Art. 3, par. 3", at(5, 20));
    addNotApplicable(chart, language, 1900);
    addPipingColumn(chart, language, "Tabel 9", "Table 9",
                    "In artikel 3, punt 1.3, onder b), tweede streepje,",
                    "Piping referred to in Article 3, Section 1.3 (b), second indent", {}, {});
    return chart.build();
}

using ChartMaker = ChartDefinition (*)(Language, DirectiveEdition);
constexpr std::array<ChartMaker, 9> kMakers{chart1, chart2, chart3, chart4, chart5,
                                            chart6, chart7, chart8, chart9};

} // namespace

const ChartDefinition* annexChart(int table, Language language, DirectiveEdition edition) {
    if (table < 1 || table > 9) {
        return nullptr;
    }
    // Built on first use (captions are measured with the fonts), kept for the program's life.
    static std::array<std::array<std::array<std::unique_ptr<const ChartDefinition>, 9>, 2>, 2>
        charts;
    auto& slot = charts[edition == DirectiveEdition::Ped97_23_EC ? 0 : 1]
                       [language == Language::Dutch ? 0 : 1][static_cast<std::size_t>(table - 1)];
    if (!slot) {
        slot = std::make_unique<const ChartDefinition>(
            kMakers[static_cast<std::size_t>(table - 1)](language, edition));
    }
    return slot.get();
}

} // namespace keturo::charts
