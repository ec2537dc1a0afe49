// The texts that change with the directive edition, row by row as Directive 2014/68/EU renamed
// them, and the texts that must not change.

#include "engine/classification.h"
#include "engine/directive_edition.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace keturo {
namespace {

using enum CategoryCode;
using enum DirectiveEdition;

// Checks the texts that depend on the directive edition: edition names and parsing, module lists
// with their font sizes, category texts and reading them back, article references per chart, chart
// texts rewritten for 2014/68/EU, and the directive named in other texts. Each table-driven test
// walks a constant array of expected rows and names the failing row through SCOPED_TRACE. Several
// tests also require the 97/23/EC edition, and the one-argument default, to leave texts as they
// are. Two helpers estimate whether a modules text wraps inside its label, and a third rebuilds
// each 2014/68/EU modules list by renaming its 97/23/EC modules one at a time.
constexpr std::array kAllCodes{Undetermined, NotApplicable, Article3, CatI,
                               CatII,        CatIII,        CatIV,    GuidelineNote};

TEST(Edition, NamesReadBackAndNothingElseReads) {
    EXPECT_EQ(editionName(Ped97_23_EC), "97/23/EC");
    EXPECT_EQ(editionName(Ped2014_68_EU), "2014/68/EU");
    // Each edition's name must parse back to that same edition.
    for (const DirectiveEdition edition : {Ped97_23_EC, Ped2014_68_EU}) {
        EXPECT_EQ(parseEdition(editionName(edition)), edition);
    }
    // These expectations make parsing exact: another suffix, lower case, a leading or trailing
    // blank, a missing part or any extra text must all give an empty optional.
    for (const char* text : {"", "97/23/EG", "97/23/ec", "2014/68/eu", " 2014/68/EU", "2014/68/EU ",
                             "2014/68", "PED 97/23/EC", "2014/68/EUx"}) {
        EXPECT_FALSE(parseEdition(text).has_value()) << '"' << text << '"';
    }
}

struct ModulesCase {
    CategoryCode code;
    DirectiveEdition edition;
    BiText text;
    // Only 14 or 10 occur in the rows; the fit test further down requires 10 exactly where a text
    // does not fit at 14.
    int fontSize;
};
// One row per category and edition, covering all eight codes. Only CatII, CatIII and CatIV change
// text with 2014/68/EU, only CatIII's 2014 text drops to 10 pt, and GuidelineNote is 10 pt in both
// editions.
constexpr ModulesCase kModules[] = {
    {NotApplicable, Ped97_23_EC, {"Niet van toepassing", "Not applicable"}, 14},
    {NotApplicable, Ped2014_68_EU, {"Niet van toepassing", "Not applicable"}, 14},
    {Article3, Ped97_23_EC, {"Goed vakmanschap", "SEP"}, 14},
    {Article3, Ped2014_68_EU, {"Goed vakmanschap", "SEP"}, 14},
    {CatI, Ped97_23_EC, both("A"), 14},
    {CatI, Ped2014_68_EU, both("A"), 14},
    {CatII, Ped97_23_EC, both("A1, D1, E1"), 14},
    {CatII, Ped2014_68_EU, both("A2, D1, E1"), 14},
    {CatIII, Ped97_23_EC, both("B1+D, B1+F, B+E, B+C1, H"), 14},
    {CatIII,
     Ped2014_68_EU,
     {"B (ontwerptype)+D, B (ontwerptype)+F, B (productietype)+E, B (productietype)+C2, H",
      "B (design type)+D, B (design type)+F, B (production type)+E, B (production type)+C2, H"},
     10},
    {CatIV, Ped97_23_EC, both("B+D, B+F, G, H1"), 14},
    {CatIV,
     Ped2014_68_EU,
     {"B (productietype)+D, B (productietype)+F, G, H1",
      "B (production type)+D, B (production type)+F, G, H1"},
     14},
    {GuidelineNote, Ped97_23_EC, {"Vrije keus, ten minste A", "Free choise, at least A"}, 10},
    {GuidelineNote, Ped2014_68_EU, {"Vrije keus, ten minste A", "Free choise, at least A"}, 10},
    {Undetermined, Ped97_23_EC, both("?"), 14},
    {Undetermined, Ped2014_68_EU, both("?"), 14},
};

TEST(Edition, ModulesOfEachCategory) {
    for (const auto& row : kModules) {
        SCOPED_TRACE(testing::Message()
                     << categoryCodeName(row.code) << " " << editionName(row.edition));
        const ModulesText modules = modulesFor(row.code, row.edition);
        EXPECT_EQ(modules.text, row.text);
        EXPECT_EQ(modules.fontSize, row.fontSize);
        // Only the 97/23/EC rows check the one-argument modulesFor, which pins its default to that
        // edition.
        if (row.edition == Ped97_23_EC) {
            EXPECT_EQ(modulesFor(row.code).text, row.text) << "the default is the 97/23/EC text";
        }
    }
}

TEST(Edition, OnlySoundEngineeringPracticeChangesItsCategoryText) {
    // Article3 alone changes text, and its 2014 form is 15 pt; the loop requires every other code
    // to keep its text and size in both editions and the default to match 97/23/EC.
    EXPECT_EQ(categoryText(Article3, Ped97_23_EC).text, both("Art. 3, par. 3"));
    EXPECT_EQ(categoryText(Article3, Ped2014_68_EU).text, both("Art. 4, par. 3"));
    EXPECT_EQ(categoryText(Article3, Ped2014_68_EU).fontSize, 15);
    for (const CategoryCode code : kAllCodes) {
        SCOPED_TRACE(categoryCodeName(code));
        EXPECT_EQ(categoryText(code).text, categoryText(code, Ped97_23_EC).text);
        if (code != Article3) {
            EXPECT_EQ(categoryText(code, Ped2014_68_EU).text, categoryText(code).text);
            EXPECT_EQ(categoryText(code, Ped2014_68_EU).fontSize, categoryText(code).fontSize);
        }
    }
    // The guideline note keeps its wording, directive number included.
    EXPECT_EQ(categoryText(GuidelineNote, Ped2014_68_EU).text.nl,
              "N.v.t, zie PED 97/23/EC guideline 1/5");
}

TEST(Edition, CategoryTextsReadBackInTheirOwnEditionOnly) {
    for (const DirectiveEdition edition : {Ped97_23_EC, Ped2014_68_EU}) {
        for (const CategoryCode code : kAllCodes) {
            // Undetermined is skipped: reading its text back is not asserted.
            if (code == Undetermined) {
                continue;
            }
            SCOPED_TRACE(testing::Message()
                         << categoryCodeName(code) << " " << editionName(edition));
            EXPECT_EQ(categoryFromText(categoryText(code, edition).text.nl, edition), code);
            EXPECT_EQ(categoryFromText(categoryText(code, edition).text.en, edition), code);
        }
    }
    // The one-argument categoryFromText reads 97/23/EC texts, so the 2014 article text is not
    // recognised without an edition. Each edition rejects the other's sound-engineering-practice
    // text, and '?' reads as Undetermined even in 2014/68/EU.
    EXPECT_EQ(categoryFromText("Art. 4, par. 3"), Undetermined);
    EXPECT_EQ(categoryFromText("Art. 4, par. 3", Ped97_23_EC), Undetermined);
    EXPECT_EQ(categoryFromText("Art. 3, par. 3", Ped2014_68_EU), Undetermined);
    EXPECT_EQ(categoryFromText("?", Ped2014_68_EU), Undetermined);
}

struct ReferenceCase {
    int chart;
    BiText ped97;
    BiText ped2014;
};
// Charts share references in pairs, 1 with 2, 3 with 4, 6 with 7 and 8 with 9, while chart 5
// stands alone.
constexpr ReferenceCase kReferences[] = {
    {1,
     {"artikel 3, punt 1.1, onder a)", "Article 3, Section 1.1 (a)"},
     {"artikel 4, lid 1, onder a) i)", "Article 4(1)(a)(i)"}},
    {2,
     {"artikel 3, punt 1.1, onder a)", "Article 3, Section 1.1 (a)"},
     {"artikel 4, lid 1, onder a) i)", "Article 4(1)(a)(i)"}},
    {3,
     {"artikel 3, punt 1.1, onder b)", "Article 3, Section 1.1 (b)"},
     {"artikel 4, lid 1, onder a) ii)", "Article 4(1)(a)(ii)"}},
    {4,
     {"artikel 3, punt 1.1, onder b)", "Article 3, Section 1.1 (b)"},
     {"artikel 4, lid 1, onder a) ii)", "Article 4(1)(a)(ii)"}},
    {5,
     {"artikel 3, punt 1.2", "Article 3, Section 1.2"},
     {"artikel 4, lid 1, onder b)", "Article 4(1)(b)"}},
    {6,
     {"artikel 3, punt 1.3, onder a)", "Article 3, Section 1.3 (a)"},
     {"artikel 4, lid 1, onder c) i)", "Article 4(1)(c)(i)"}},
    {7,
     {"artikel 3, punt 1.3, onder a)", "Article 3, Section 1.3 (a)"},
     {"artikel 4, lid 1, onder c) i)", "Article 4(1)(c)(i)"}},
    {8,
     {"artikel 3, punt 1.3, onder b)", "Article 3, Section 1.3 (b)"},
     {"artikel 4, lid 1, onder c) ii)", "Article 4(1)(c)(ii)"}},
    {9,
     {"artikel 3, punt 1.3, onder b)", "Article 3, Section 1.3 (b)"},
     {"artikel 4, lid 1, onder c) ii)", "Article 4(1)(c)(ii)"}},
};

TEST(Edition, ArticleReferenceOfEachChart) {
    for (const auto& row : kReferences) {
        SCOPED_TRACE(testing::Message() << "chart " << row.chart);
        EXPECT_EQ(chartEquipmentReference(row.chart, Ped97_23_EC), row.ped97);
        EXPECT_EQ(chartEquipmentReference(row.chart, Ped2014_68_EU), row.ped2014);
    }
    // Chart numbers outside 1 to 9 give an empty reference rather than an error.
    for (const int chart : {0, 10, -1}) {
        EXPECT_TRUE(chartEquipmentReference(chart, Ped2014_68_EU).empty()) << chart;
    }
}

TEST(Edition, OtherFragmentsOfEachEdition) {
    // editionTexts hands out references to one record per edition, and each record names its own
    // edition.
    const EditionTexts& old = editionTexts(Ped97_23_EC);
    const EditionTexts& now = editionTexts(Ped2014_68_EU);
    EXPECT_EQ(old.edition, Ped97_23_EC);
    EXPECT_EQ(now.edition, Ped2014_68_EU);
    EXPECT_EQ(old.soundEngineeringArticle, both("Art. 3"));
    EXPECT_EQ(now.soundEngineeringArticle, both("Art. 4"));
    EXPECT_EQ(old.table4DesignModule, (BiText{"(module B1)", "(Module B1)"}));
    EXPECT_EQ(now.table4DesignModule,
              (BiText{"(module B (ontwerptype))", "(Module B (design type))"}));
    EXPECT_EQ(old.table4Assemblies, (BiText{"artikel 3, punt 2.3", "Article 3, Section 2.3"}));
    EXPECT_EQ(now.table4Assemblies, (BiText{"artikel 4, lid 2, onder c)", "Article 4(2)(c)"}));
    EXPECT_EQ(old.directive, (BiText{"97/23/EG", "97/23/EC"}));
    EXPECT_EQ(now.directive, both("2014/68/EU"));
}

// Texts of the charts as the program shows them, and what the 2014/68/EU edition makes of them.
struct ChartTextCase {
    int chart;
    Language language;
    const char* ped97;
    const char* ped2014;
};
// Each row holds a text as the program shows it in 97/23/EC and what the 2014/68/EU edition must
// make of it; rows with equal texts require nothing to be rewritten.
const ChartTextCase kChartTexts[] = {
    {1, Language::Dutch, "In artikel 3, punt 1.1, onder a), eerste streepje, bedoelde drukvaten",
     "In artikel 4, lid 1, onder a) i), eerste streepje, bedoelde drukvaten"},
    {1, Language::English, "Vessels referred to in Article 3, Section 1.1 (a), first indent",
     "Vessels referred to in Article 4(1)(a)(i), first indent"},
    {2, Language::Dutch, "In artikel 3, punt 1.1, onder a), tweede streepje, bedoelde drukvaten",
     "In artikel 4, lid 1, onder a) i), tweede streepje, bedoelde drukvaten"},
    {2, Language::English, "Vessels referred to in Article 3, Section 1.1 (a), second indent",
     "Vessels referred to in Article 4(1)(a)(i), second indent"},
    {3, Language::Dutch, "In artikel 3, punt 1.1, onder b), eerste streepje, bedoelde drukvaten",
     "In artikel 4, lid 1, onder a) ii), eerste streepje, bedoelde drukvaten"},
    {3, Language::English, "Vessels referred to in Article 3, Section 1.1 (b), first indent",
     "Vessels referred to in Article 4(1)(a)(ii), first indent"},
    {4, Language::Dutch, "In artikel 3, punt 1.1, onder b), tweede streepje, bedoelde drukvaten",
     "In artikel 4, lid 1, onder a) ii), tweede streepje, bedoelde drukvaten"},
    {4, Language::English, "Vessels referred to in Article 3, Section 1.1 (b), second indent",
     "Vessels referred to in Article 4(1)(a)(ii), second indent"},
    {5, Language::Dutch, "In artikel 3, punt 1.2, bedoelde drukapparatuur",
     "In artikel 4, lid 1, onder b), bedoelde drukapparatuur"},
    {5, Language::English, "Pressure equipment referred to in Article 3, Section 1.2",
     "Pressure equipment referred to in Article 4(1)(b)"},
    {6, Language::Dutch, "In artikel 3, punt 1.3, onder a), eerste streepje,",
     "In artikel 4, lid 1, onder c) i), eerste streepje,"},
    {6, Language::English, "Piping referred to in Article 3, Section 1.3 (a), first indent",
     "Piping referred to in Article 4(1)(c)(i), first indent"},
    {7, Language::Dutch, "In artikel 3, punt 1.3, onder a), tweede streepje,",
     "In artikel 4, lid 1, onder c) i), tweede streepje,"},
    {7, Language::English, "Piping referred to in Article 3, Section 1.3 (a), second indent",
     "Piping referred to in Article 4(1)(c)(i), second indent"},
    {8, Language::Dutch, "In artikel 3, punt 1.3, onder b), eerste streepje,",
     "In artikel 4, lid 1, onder c) ii), eerste streepje,"},
    {8, Language::English, "Piping referred to in Article 3, Section 1.3 (b), first indent",
     "Piping referred to in Article 4(1)(c)(ii), first indent"},
    {9, Language::Dutch, "In artikel 3, punt 1.3, onder b), tweede streepje,",
     "In artikel 4, lid 1, onder c) ii), tweede streepje,"},
    {9, Language::English, "Piping referred to in Article 3, Section 1.3 (b), second indent",
     "Piping referred to in Article 4(1)(c)(ii), second indent"},
    // Region names of sound engineering practice, as the charts write them.
    {1, Language::Dutch, "Art. 3,", "Art. 4,"},
    {2, Language::English, "Art. 3 par. 3", "Art. 4 par. 3"},
    {6, Language::Dutch, "Art. 3, par. 3", "Art. 4, par. 3"},
    {5, Language::English, "Art. 3", "Art. 4"},
    {1, Language::Dutch, "par. 3", "par. 3"},
    // Table 4's note, its lines joined.
    {4, Language::Dutch,
     "Bij wijze van uitzondering worden de in artikel 3, punt 2.3, bedoelde samenstellen voor de "
     "pro- duktie van warm water onderworpen aan hetzij een EG-ontwerponderzoek (module B1), om na "
     "te gaan of zij in overeenstemming zijn met de punten 2.10, 2.11, 3.4, 5a) en 5d) van bijlage "
     "I bedoelde essentiele eisen, hetzijaan een vol- ledige kwaliteitsborging (module H).",
     "Bij wijze van uitzondering worden de in artikel 4, lid 2, onder c), bedoelde samenstellen "
     "voor de pro- duktie van warm water onderworpen aan hetzij een EG-ontwerponderzoek (module B "
     "(ontwerptype)), om na te gaan of zij in overeenstemming zijn met de punten 2.10, 2.11, 3.4, "
     "5a) en 5d) van bijlage I bedoelde essentiele eisen, hetzijaan een vol- ledige "
     "kwaliteitsborging (module H)."},
    {4, Language::English,
     "Exceptionally, assemblies intended for generating warm water as referred to in Article 3, "
     "Section 2.3, must be subject either to an EC design examination (Module B1) with respect to "
     "their conformity with the essential requirements referred to in Sections 2.10, 2.11, 3.4, 5 "
     "(a) and 5 (d) of Annex I, or to full quality assurance (Module H)",
     "Exceptionally, assemblies intended for generating warm water as referred to in Article "
     "4(2)(c), must be subject either to an EC design examination (Module B (design type)) with "
     "respect to their conformity with the essential requirements referred to in Sections 2.10, "
     "2.11, 3.4, 5 (a) and 5 (d) of Annex I, or to full quality assurance (Module H)"},
    // The note's fragments belong to chart 4 only; another chart's reference is not this chart's.
    {1, Language::Dutch, "(module B1)", "(module B1)"},
    {3, Language::Dutch, "In artikel 3, punt 1.1, onder a), eerste streepje",
     "In artikel 3, punt 1.1, onder a), eerste streepje"},
    // Texts without a fragment stay as they are.
    {7, Language::Dutch, "Tabel 7", "Tabel 7"},
    {8, Language::English, " PS * DN = 2000 ", " PS * DN = 2000 "},
};

TEST(Edition, ChartTextsTakeTheFragmentsOfTheEdition) {
    for (const auto& row : kChartTexts) {
        SCOPED_TRACE(testing::Message() << "chart " << row.chart << ": " << row.ped97);
        // The 2014 edition rewrites only fragments that belong to the given chart, while the
        // 97/23/EC edition must return every input unchanged.
        EXPECT_EQ(chartTextIn(row.ped97, row.chart, row.language, Ped2014_68_EU), row.ped2014);
        EXPECT_EQ(chartTextIn(row.ped97, row.chart, row.language, Ped97_23_EC), row.ped97);
    }
    // Chart 0 has no fragments, so even a sound-engineering-practice text stays as written.
    EXPECT_EQ(chartTextIn("Art. 3 par. 3", 0, Language::Dutch, Ped2014_68_EU), "Art. 3 par. 3");
}

TEST(Edition, DirectiveNamedInHeadingsBannersAndPrintout) {
    const struct {
        const char* ped97;
        const char* ped2014;
    } cases[] = {
        {"Volgens Pressure Equipment Directive 97/23/EG",
         "Volgens Pressure Equipment Directive 2014/68/EU"},
        {"According to Pressure Equipment Directive 97/23/EG",
         "According to Pressure Equipment Directive 2014/68/EU"},
        {"inspection or certification body under the Pressure Equipment Directive 97/23/EC,",
         "inspection or certification body under the Pressure Equipment Directive 2014/68/EU,"},
        {"Richtlijn Drukapparatuur 97/23/EG kan binnen zes weken",
         "Richtlijn Drukapparatuur 2014/68/EU kan binnen zes weken"},
        {"97/23/EG en 97/23/EC", "2014/68/EU en 2014/68/EU"},
        {"Tabellen, Categorieën en Modules", "Tabellen, Categorieën en Modules"},
    };
    for (const auto& c : cases) {
        // Both the Dutch 97/23/EG and the English 97/23/EC spelling become 2014/68/EU, each of
        // them within the same text, and texts without either are untouched.
        EXPECT_EQ(withDirectiveOf(c.ped97, Ped2014_68_EU), c.ped2014);
        EXPECT_EQ(withDirectiveOf(c.ped97, Ped97_23_EC), c.ped97);
    }
}

// ---------------------------------------------------------------------------------------------
// Whether a modules text fits lblMod: 4335 x 915 twips, 289 x 61 pixels at 96 dpi, Arial bold,
// words wrapped. Advance widths of Arial bold (the same as Helvetica bold) in thousandths of an
// em; a line takes about 1.17 em. An estimate, but close: on the fonts the program uses it gives
// the same number of lines as the toolkit for these texts.

const std::map<char, int> kArialBoldWidths{
    {' ', 278}, {'(', 333}, {')', 333}, {'+', 584}, {',', 278}, {'?', 611}, {'1', 556}, {'2', 556},
    {'A', 722}, {'B', 722}, {'C', 722}, {'D', 722}, {'E', 667}, {'F', 611}, {'G', 778}, {'H', 722},
    {'N', 722}, {'P', 667}, {'S', 667}, {'V', 667}, {'a', 556}, {'b', 611}, {'c', 556}, {'d', 611},
    {'e', 556}, {'f', 333}, {'g', 611}, {'h', 611}, {'i', 278}, {'j', 278}, {'k', 556}, {'l', 278},
    {'m', 889}, {'n', 611}, {'o', 611}, {'p', 611}, {'r', 389}, {'s', 556}, {'t', 333}, {'u', 611},
    {'v', 556}, {'w', 778}, {'y', 556}, {'z', 500},
};

// Twips divided by 15 give pixels at 96 dpi (1440 twips per inch over 96 pixels): the label is 289
// px wide and 61 px high.
constexpr double kLabelWidth = 4335.0 / 15;
constexpr double kLabelHeight = 915.0 / 15;

// Sums the advance widths in em. A character missing from the table fails the test and yields 1e9
// em, wider than the label at any size, so fitsModulesLabel then returns false for that word.
double widthInEm(std::string_view text) {
    double width = 0;
    for (const char c : text) {
        const auto found = kArialBoldWidths.find(c);
        if (found == kArialBoldWidths.end()) {
            ADD_FAILURE() << "no width for '" << c << "' in " << text;
            return 1e9;
        }
        width += found->second / 1000.0;
    }
    return width;
}

bool fitsModulesLabel(std::string_view text, int points) {
    // Points to pixels at 96 dpi: at 14 pt an em is 14 × 96 / 72 ≈ 18.67 px, at 10 pt ≈ 13.33 px.
    const double em = points * 96.0 / 72.0;
    int lines = 1;
    double line = 0;
    std::size_t start = 0;
    // The <= runs one last pass at start == size, so an empty text or a trailing blank gives an
    // empty word of width 0. find returns npos for the last word and min clamps it to the size.
    while (start <= text.size()) {
        const auto end = std::min(text.find(' ', start), text.size());
        const double word = widthInEm(text.substr(start, end - start)) * em;
        // A single word wider than 289 px cannot be wrapped, so the text fails whatever the
        // height.
        if (word > kLabelWidth) {
            return false;
        }
        const double space = widthInEm(" ") * em;
        // Greedy wrapping: a word that would push the line past the width starts a new line, and
        // the first word on a line never wraps because line is still 0.
        if (line > 0 && line + space + word > kLabelWidth) {
            ++lines;
            line = word;
        } else {
            line += (line > 0 ? space : 0) + word;
        }
        start = end + 1;
    }
    // Each line takes 1.17 em, about 21.8 px at 14 pt, so only two lines fit in 61 px; at 10 pt it
    // is about 15.6 px, so three fit.
    return lines * 1.17 * em <= kLabelHeight;
}

TEST(Edition, ModulesTextsFitTheirLabelAtTheLargestStepThatFits) {
    for (const DirectiveEdition edition : {Ped97_23_EC, Ped2014_68_EU}) {
        for (const CategoryCode code : kAllCodes) {
            const ModulesText modules = modulesFor(code, edition);
            for (const Language language : {Language::Dutch, Language::English}) {
                const std::string_view text = modules.text.in(language);
                SCOPED_TRACE(text);
                EXPECT_TRUE(fitsModulesLabel(text, modules.fontSize));
                // GuidelineNote is exempt from the size rule; its 10 pt only has to fit.
                if (code != GuidelineNote) {
                    // 14 pt where the text fits at 14 pt, otherwise the next step, 10 pt.
                    EXPECT_EQ(modules.fontSize, fitsModulesLabel(text, 14) ? 14 : 10);
                }
            }
        }
    }
    // The long category III names would overflow at 14 pt: the reason for the smaller size.
    const BiText long3 = modulesFor(CatIII, Ped2014_68_EU).text;
    // Shows why 10 pt is needed: CatIII's 2014 list overflows at 14 pt in both languages.
    EXPECT_FALSE(fitsModulesLabel(long3.nl, 14));
    EXPECT_FALSE(fitsModulesLabel(long3.en, 14));
}

// The module names the help screens add a line for, and the modules text of every category, agree:
// each category's 2014/68/EU modules are its 97/23/EC modules with every module renamed.
std::string renamedModules(std::string_view modules, Language language) {
    // Example in Dutch: "B1+D, B1+F" becomes "B (ontwerptype)+D, B (ontwerptype)+F", since D
    // passes through unchanged.
    std::string result;
    std::size_t start = 0;
    // Splits on every '+' and ','; as in fitsModulesLabel, the last pass at start == size makes an
    // empty list one empty module.
    while (start <= modules.size()) {
        const std::size_t end = std::min(modules.find_first_of("+,", start), modules.size());
        std::string_view module = modules.substr(start, end - start);
        // Blanks after a separator are copied through and stripped before lookup, so " B1" is
        // renamed as "B1". For an all-blank piece, find_first_not_of gives npos, the whole piece
        // is copied, and the min leaves nothing to rename.
        const std::size_t blank = module.find_first_not_of(' ');
        result.append(module.substr(0, blank));
        module.remove_prefix(std::min(blank, module.size()));
        result.append(moduleNameIn(module, Ped2014_68_EU).in(language));
        // Puts back the separator that ended the piece; the last piece has none.
        if (end < modules.size()) {
            result.push_back(modules[end]);
        }
        start = end + 1;
    }
    return result;
}

TEST(Edition, ModuleNamesAgreeWithTheModulesOfEveryCategory) {
    for (const CategoryCode code : {CatI, CatII, CatIII, CatIV}) {
        for (const Language language : {Language::Dutch, Language::English}) {
            const std::string_view ped97 = modulesFor(code, Ped97_23_EC).text.in(language);
            SCOPED_TRACE(ped97);
            // Each 2014 modules text must equal its 97 text with every module renamed, so the
            // modules table and moduleNameIn cannot drift apart.
            EXPECT_EQ(renamedModules(ped97, language),
                      modulesFor(code, Ped2014_68_EU).text.in(language));
        }
    }
    // Names without a rename, the lower-case "b1" and the empty name pass through unchanged, and
    // under 97/23/EC every name stays as it is.
    const struct {
        const char* module;
        BiText in2014;
    } renamed[] = {
        {"A", both("A")},
        {"A1", both("A2")},
        {"B", {"B (productietype)", "B (production type)"}},
        {"B1", {"B (ontwerptype)", "B (design type)"}},
        {"C1", both("C2")},
        {"D1", both("D1")},
        {"H1", both("H1")},
        {"b1", both("b1")},
        {"", both("")},
    };
    for (const auto& row : renamed) {
        EXPECT_EQ(moduleNameIn(row.module, Ped2014_68_EU), row.in2014) << row.module;
        EXPECT_EQ(moduleNameIn(row.module, Ped97_23_EC), both(row.module)) << row.module;
    }
}

} // namespace
} // namespace keturo
