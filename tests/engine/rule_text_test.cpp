// The rules in words against the rules themselves. Each sentence is read back (its numbers
// parsed with the format it was written in) and compared with the table's data; then the
// sentence is held against classify(): a sampled search over each table finds the points each
// rule really decides, the points just across each bound the sentence states, and the earlier
// rules that take part of a rule's region.

#include "engine/classification.h"
#include "engine/number_text.h"
#include "engine/rule_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace keturo {
namespace {

using enum CategoryCode;
using enum DirectiveEdition;

// The direction argument for nextafter when stepping up to the next double.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::array kLanguages{Language::Dutch, Language::English};
constexpr std::array kEditions{Ped97_23_EC, Ped2014_68_EU};

// Dereferences what categoryTable returns, so table must be one it knows, 1 to 9 here.
int ruleCount(int table) {
    return static_cast<int>(categoryTable(table)->rules.size());
}

// Rules are numbered from 1, so rule 1 is index 0; rule must lie within 1 to ruleCount(table).
const CategoryRule& ruleOf(int table, int rule) {
    return categoryTable(table)->rules[static_cast<std::size_t>(rule - 1)];
}

// Tables 1 to 5 measure size as volume V, the others as nominal size DN.
bool isVolumeTable(int table) {
    return table <= 5;
}

// Every match splits, so the result always has one part more than there are matches: no match
// gives the whole text, and adjacent separators give an empty part.
std::vector<std::string> splitOn(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

// ---------------------------------------------------------------------------------------------
// Reading a sentence back.

struct StatedBound {
    // The interval the sentence states; unit is the token after it, empty when the condition has
    // none, as with DN.
    Interval interval;
    std::string unit;
};

// What readBack extracts from one sentence, to be held against the table's data and the sampled
// search.
struct ReadBack {
    int table = 0;
    int rule = 0;
    std::map<std::string, StatedBound> bounds; // by quantity: "PS", "V", "DN", "PS·V", "PS·DN"
    std::string answer;                        // the answer words; empty when none is asked
    std::string result;                        // the words after the arrow
    std::string exception;                     // inside "(uitzondering — ...)"
    std::string precedence;                    // after "; "
    std::vector<int> earlier;                  // the rule numbers in the precedence clause
    // Set when the precedence clause opens with the never-decides words.
    bool never = false;
};

// The fixed words readBack looks for in each language; their spaces are part of the match.
struct Vocabulary {
    std::string table;
    std::string rule;
    std::string exception;
    std::string never;
};
const Vocabulary& vocabularyOf(Language language) {
    static const Vocabulary dutch{"Tabel ", "regel ", " (uitzondering — ", "beslist nooit: "};
    static const Vocabulary english{"Table ", "rule ", " (exception — ", "never decides: "};
    return language == Language::Dutch ? dutch : english;
}

// A condition that opens with any other token can only be the answer words.
const std::set<std::string> kQuantities{"PS", "V", "DN", "PS·V", "PS·DN"};

// Empty when the text does not parse in the given format.
std::optional<double> number(const std::string& text, const NumberFormat& format) {
    return parseLocaleNumber(text, format);
}

// One condition: "PS > 0,5 bar", "V ≤ 1 L", "25 < PS·V ≤ 50 bar·L", "DN > 350"; anything else is
// the answer words.
bool readBound(const std::string& condition, const NumberFormat& format, ReadBack& out) {
    // Tokens split on single spaces: "25 < PS·V ≤ 50 bar·L" gives six, "DN > 350" gives three.
    const std::vector<std::string> t = splitOn(condition, " ");
    // The unit is the token at that position, empty when the condition ends before it.
    const auto unitFrom = [&t](std::size_t at) { return at < t.size() ? t[at] : std::string(); };
    // One-sided form of three or four tokens; a second condition on the same quantity replaces the
    // first in the map.
    if (t.size() >= 3 && kQuantities.contains(t[0]) && (t[1] == ">" || t[1] == "≤") &&
        t.size() <= 4) {
        const auto value = number(t[2], format);
        if (!value) {
            return false;
        }
        out.bounds[t[0]] = {t[1] == ">" ? above(*value) : atMost(*value), unitFrom(3)};
        return true;
    }
    // Two-sided form low < Q ≤ high of five or six tokens; if either number fails to parse, the
    // whole sentence is rejected.
    if (t.size() >= 5 && t.size() <= 6 && t[1] == "<" && kQuantities.contains(t[2]) &&
        t[3] == "≤") {
        const auto low = number(t[0], format);
        const auto high = number(t[4], format);
        if (!low || !high) {
            return false;
        }
        out.bounds[t[2]] = {range(*low, *high), unitFrom(5)};
        return true;
    }
    // Only the first condition that is not a bound becomes the answer words: "TS > 350 °C"
    // qualifies because TS is no quantity. A second such condition, or a malformed bound whose
    // first token is a quantity or whose second token is <, makes the read fail.
    if (out.answer.empty() && !kQuantities.contains(t[0]) && !(t.size() > 1 && t[1] == "<")) {
        out.answer = condition;
        return true;
    }
    return false;
}

// Gives nullopt on any deviation from the shape "Table t, rule r: conditions → result (exception —
// …); precedence", so a sentence that does not read back fails the tests instead of being checked
// only in part.
std::optional<ReadBack> readBack(const std::string& sentence, Language language,
                                 const NumberFormat& format) {
    const Vocabulary& words = vocabularyOf(language);
    ReadBack out;
    // The arrow must appear exactly once.
    const std::vector<std::string> sides = splitOn(sentence, " → ");
    if (sides.size() != 2 || !sides[0].starts_with(words.table)) {
        return std::nullopt;
    }
    // head always has at least one part, so head[0] can be used before the size check; "Tabel 1,
    // regel 10" yields "1" and "regel 10".
    const std::vector<std::string> head = splitOn(sides[0], ": ");
    const std::vector<std::string> numbers = splitOn(head[0].substr(words.table.size()), ", ");
    if (head.size() != 2 || numbers.size() != 2 || !numbers[1].starts_with(words.rule)) {
        return std::nullopt;
    }
    out.table = std::stoi(numbers[0]);
    out.rule = std::stoi(numbers[1].substr(words.rule.size()));
    // Conditions are split on ", "; a decimal comma such as the one in 0,5 has no space after it,
    // so comma-format numbers stay whole.
    for (const std::string& condition : splitOn(head[1], ", ")) {
        if (!readBound(condition, format, out)) {
            return std::nullopt;
        }
    }
    std::string outcome = sides[1];
    // Everything after the first "; " is the precedence clause.
    if (const auto semicolon = outcome.find("; "); semicolon != std::string::npos) {
        out.precedence = outcome.substr(semicolon + 2);
        outcome.resize(semicolon);
        out.never = out.precedence.starts_with(words.never);
        // Collects every run of digits in the clause and steps past the character that ends each
        // run: "regels 3, 4, 6 en 11 gaan voor" gives 3, 4, 6, 11, and "beslist nooit: regel 6
        // gaat altijd voor" gives 6 with never set.
        for (std::size_t i = 0; i < out.precedence.size();) {
            std::size_t end = i;
            while (end < out.precedence.size() && std::isdigit(out.precedence[end]) != 0) {
                ++end;
            }
            if (end > i) {
                out.earlier.push_back(std::stoi(out.precedence.substr(i, end - i)));
            }
            i = end + 1;
        }
    }
    // The exception clause must close the outcome with ")"; that parenthesis is dropped, and the
    // text before the marker becomes the result.
    if (const auto open = outcome.find(words.exception); open != std::string::npos) {
        if (!outcome.ends_with(")")) {
            return std::nullopt;
        }
        out.exception = outcome.substr(open + words.exception.size());
        out.exception.pop_back();
        outcome.resize(open);
    }
    // Parentheses without the exception marker, as in the Article 3 words, stay part of the
    // result.
    out.result = outcome;
    return out;
}

// ---------------------------------------------------------------------------------------------
// What the sentences must say, written out independently of the engine's words.

struct CategoryWordsCase {
    CategoryCode code;
    std::string_view nl97, en97, nl2014, en2014;
};
// Written out by hand, so any change in the engine's words shows as a mismatch; only the Article
// rows differ by edition, from Art. 3 to Art. 4.
constexpr CategoryWordsCase kCategoryWords[] = {
    {CatI, "categorie I", "category I", "categorie I", "category I"},
    {CatII, "categorie II", "category II", "categorie II", "category II"},
    {CatIII, "categorie III", "category III", "categorie III", "category III"},
    {CatIV, "categorie IV", "category IV", "categorie IV", "category IV"},
    {Article3, "Art. 3, par. 3 (goed vakmanschap)", "Art. 3, par. 3 (sound engineering practice)",
     "Art. 4, par. 3 (goed vakmanschap)", "Art. 4, par. 3 (sound engineering practice)"},
    {NotApplicable, "PED niet van toepassing", "PED not applicable", "PED niet van toepassing",
     "PED not applicable"},
    {GuidelineNote, "N.v.t, zie PED 97/23/EC guideline 1/5", "N.a., see PED 97/23/EC guideline 1/5",
     "N.v.t, zie PED 97/23/EC guideline 1/5", "N.a., see PED 97/23/EC guideline 1/5"},
};

// A code without a row returns a text no sentence contains, so the comparison fails instead of
// matching by accident.
std::string_view expectedCategoryWords(CategoryCode code, Language language,
                                       DirectiveEdition edition) {
    for (const auto& row : kCategoryWords) {
        if (row.code == code) {
            const bool dutch = language == Language::Dutch;
            return edition == Ped97_23_EC ? (dutch ? row.nl97 : row.en97)
                                          : (dutch ? row.nl2014 : row.en2014);
        }
    }
    return "(no expected words)";
}

struct AnswerWordsCase {
    Question question;
    Answer answer;
    std::string_view nl, en;
};
constexpr AnswerWordsCase kAnswerWords[] = {
    {Question::UnstableGas, Answer::Yes, "onstabiel gas", "unstable gas"},
    {Question::UnstableGas, Answer::No, "geen onstabiel gas", "no unstable gas"},
    {Question::TemperatureAbove350, Answer::Yes, "TS > 350 °C", "TS > 350 °C"},
    {Question::TemperatureAbove350, Answer::No, "TS ≤ 350 °C", "TS ≤ 350 °C"},
};

// A pair without a row gives empty text, which equals what readBack leaves when a sentence names
// no answer words.
std::string_view expectedAnswerWords(Question question, Answer answer, Language language) {
    for (const auto& row : kAnswerWords) {
        if (row.question == question && row.answer == answer) {
            return language == Language::Dutch ? row.nl : row.en;
        }
    }
    return {};
}

struct ExceptionCase {
    int table;
    std::string_view nl, en;
};
// Tables 0 and 10 lie outside 1 to 9 and must have no exception sentence; tables without an
// exception rule also expect empty text.
constexpr ExceptionCase kExceptions[] = {
    {1, "onstabiel gas: categorie III in plaats van I of II",
     "unstable gas: category III instead of I or II"},
    {2, "", ""},
    {3, "", ""},
    {4, "", ""},
    {5, "", ""},
    {6, "onstabiel gas: categorie III in plaats van I of II",
     "unstable gas: category III instead of I or II"},
    {7, "TS > 350 °C: categorie III in plaats van II", "TS > 350 °C: category III instead of II"},
    {8, "", ""},
    {9, "", ""},
    {0, "", ""},
    {10, "", ""},
};

// The fallback text never equals an exception clause, so a table missing from kExceptions fails
// the comparison.
std::string_view expectedException(int table, Language language) {
    for (const auto& row : kExceptions) {
        if (row.table == table) {
            return language == Language::Dutch ? row.nl : row.en;
        }
    }
    return "(no expected exception)";
}

struct QuantityNames {
    std::string size, product, sizeUnit, productUnit;
};
// Piping sizes carry no unit and their product is in bar, matching sentences such as "DN > 350"
// and "PS·DN > 3500 bar".
QuantityNames quantitiesOf(int table) {
    return isVolumeTable(table) ? QuantityNames{"V", "PS·V", "L", "bar·L"}
                                : QuantityNames{"DN", "PS·DN", "", "bar"};
}

// ---------------------------------------------------------------------------------------------
// Sampled points of each table with the rule classify() lets decide and the rules that hold.

struct Sample {
    double ps;
    double size;
    double product;
    bool yes;
    // The rule classify() reports for this point.
    int decider;
    std::uint32_t holds; // bit r-1 set when rule r's conditions hold
};

// Candidate values for one axis: a log grid, plus every finite threshold of any rule on that axis
// with its two neighbouring doubles, so both sides of each bound get a sample.
std::vector<double> axisValues(const CategoryTable& table, Interval CategoryRule::*axis,
                               bool positiveOnly) {
    std::vector<double> values;
    // 161 values in all.
    for (int step = -60; step <= 100; ++step) {
        values.push_back(std::pow(10.0, step / 20.0)); // 0.001 to 100000, 20 a decade
    }
    for (const CategoryRule& rule : table.rules) {
        for (const double end : {(rule.*axis).low, (rule.*axis).high}) {
            if (std::isfinite(end)) {
                values.insert(values.end(),
                              {std::nextafter(end, -kInf), end, std::nextafter(end, kInf)});
            }
        }
    }
    // Pressure also gets -1 and 0, so non-positive inputs and the not-applicable side at 0.5 bar
    // or below are sampled.
    if (!positiveOnly) {
        values.insert(values.end(), {-1.0, 0.0});
    }
    // Sizes keep only positive values: a zero lower bound, as in 0 < V ≤ 0.1, adds 0 and the
    // negative double below it, and both are removed here.
    std::erase_if(values, [positiveOnly](double v) { return positiveOnly && !(v > 0); });
    std::sort(values.begin(), values.end());
    // Sorted first, so unique removes every duplicate, including thresholds that fall on the grid.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// The one yes/no answer fills both answer fields of the input, and the product is ps * size as
// rounded there, the same value classify() sees.
Sample sampleAt(int table, double ps, double size, bool yes) {
    const CategoryTable& data = *categoryTable(table);
    const ClassifyInput input{table, ps, size, ps * size, yes, yes};
    Sample sample{ps, size, ps * size, yes, classify(input).rule, 0};
    // Bit r-1 records rule r's conditions whichever rule classify() lets decide.
    for (int rule = 1; rule <= ruleCount(table); ++rule) {
        if (ruleHolds(data, ruleOf(table, rule), input)) {
            sample.holds |= 1U << (rule - 1);
        }
    }
    return sample;
}

// A grid of PS and size values (log-spaced, plus every threshold of the table and its neighbours
// one ulp away) and, for each PS, the sizes that put the product on and around every product
// threshold.
std::vector<Sample> makeSamples(int table) {
    const CategoryTable& data = *categoryTable(table);
    const std::vector<double> pressures = axisValues(data, &CategoryRule::ps, false);
    const std::vector<double> sizes = axisValues(data, &CategoryRule::size, true);
    // Only positive thresholds are kept, as they are reached by dividing by a positive pressure.
    std::vector<double> productThresholds;
    for (const CategoryRule& rule : data.rules) {
        for (const double end : {rule.product.low, rule.product.high}) {
            if (std::isfinite(end) && end > 0) {
                productThresholds.push_back(end);
            }
        }
    }
    // Every table is sampled with the answer no; yes is added only where the table asks a
    // question.
    std::vector<bool> answers{false};
    if (data.question != Question::None) {
        answers.push_back(true);
    }
    std::vector<Sample> samples;
    for (const bool yes : answers) {
        for (const double ps : pressures) {
            for (const double size : sizes) {
                samples.push_back(sampleAt(table, ps, size, yes));
            }
            // No size puts the product on a positive threshold when the pressure is zero or
            // negative.
            if (ps <= 0) {
                continue;
            }
            for (const double q : productThresholds) {
                // The quotient seldom multiplies back exactly, so it and its neighbours on both
                // sides are sampled; e.g. ps 3 and threshold 3000 give size 1000 and the doubles
                // on either side.
                const double size = q / ps;
                for (const double s :
                     {std::nextafter(size, 0.0), size, std::nextafter(size, kInf)}) {
                    samples.push_back(sampleAt(table, ps, s, yes));
                }
            }
        }
    }
    return samples;
}

const std::vector<Sample>& samplesOf(int table) {
    // Built once per table on first use; an empty entry marks one not yet built, which works
    // because the grid always yields samples. table must be 1 to 9.
    static std::array<std::vector<Sample>, 9> cache;
    auto& samples = cache[static_cast<std::size_t>(table - 1)];
    if (samples.empty()) {
        samples = makeSamples(table);
    }
    return samples;
}

bool holds(const Sample& sample, int rule) {
    // Reads bit rule-1 of the mask, so rule must be 1 to 32.
    return (sample.holds >> (rule - 1) & 1U) != 0;
}

// The sampled points rule `rule` decides.
const std::vector<Sample>& decidedBy(int table, int rule) {
    // try_emplace marks the pair as computed even when no sample is found, so a rule that never
    // decides is cached as empty; std::map keeps the returned reference valid as later pairs are
    // added.
    static std::map<std::pair<int, int>, std::vector<Sample>> cache;
    const auto [at, added] = cache.try_emplace({table, rule});
    if (added) {
        for (const Sample& sample : samplesOf(table)) {
            if (sample.decider == rule) {
                at->second.push_back(sample);
            }
        }
    }
    return at->second;
}

// What the sampled search sees of rule `rule`: whether it decides a point, and which earlier
// rules decide points where its conditions hold.
const RuleReach& sampledReach(int table, int rule) {
    static std::map<std::pair<int, int>, RuleReach> cache;
    const auto [at, added] = cache.try_emplace({table, rule});
    if (added) {
        std::set<int> earlier;
        for (const Sample& sample : samplesOf(table)) {
            // Points where this rule's conditions hold but a lower-numbered rule decides.
            if (holds(sample, rule) && sample.decider < rule) {
                earlier.insert(sample.decider);
            }
        }
        // True when at least one sampled point is decided by this rule.
        at->second.decides = !decidedBy(table, rule).empty();
        // Ascending, as collected in a std::set; the sentence's list is compared with it item by
        // item.
        at->second.earlier.assign(earlier.begin(), earlier.end());
    }
    return at->second;
}

// Any name other than PS, V or DN is a product.
double valueOf(const Sample& sample, const std::string& quantity) {
    if (quantity == "PS") {
        return sample.ps;
    }
    return quantity == "V" || quantity == "DN" ? sample.size : sample.product;
}

// True when the sample lies in every stated interval and, if the sentence names an answer, the
// sample's answer agrees with it.
bool insideStated(const Sample& sample, const ReadBack& read, Question question) {
    for (const auto& [quantity, bound] : read.bounds) {
        if (!bound.interval.contains(valueOf(sample, quantity))) {
            return false;
        }
    }
    if (read.answer.empty() || question == Question::None) {
        return true;
    }
    const std::string_view yesWords = expectedAnswerWords(question, Answer::Yes, Language::Dutch);
    const std::string_view yesWordsEn =
        expectedAnswerWords(question, Answer::Yes, Language::English);
    // The yes words in either language count as yes; any other words stand for no.
    return (read.answer == yesWords || read.answer == yesWordsEn) == sample.yes;
}

// ---------------------------------------------------------------------------------------------

struct Sentence {
    int table;
    int rule;
    Language language;
    NumberFormat format;
    DirectiveEdition edition;
    std::string text;
};

// Every rule of every table in 2 languages, 2 number formats and 2 editions: eight sentences per
// rule.
std::vector<Sentence> allSentences() {
    std::vector<Sentence> sentences;
    for (int table = 1; table <= 9; ++table) {
        for (int rule = 1; rule <= ruleCount(table); ++rule) {
            for (const Language language : kLanguages) {
                for (const NumberFormat& format : {NumberFormat::comma(), NumberFormat::dot()}) {
                    for (const DirectiveEdition edition : kEditions) {
                        sentences.push_back({table, rule, language, format, edition,
                                             ruleSentence(table, rule, language, format, edition)});
                    }
                }
            }
        }
    }
    return sentences;
}

// The trace shown with each failure: the sentence's table, rule, language, decimal sign and
// edition, then its full text.
testing::Message describe(const Sentence& s) {
    return testing::Message() << "table " << s.table << " rule " << s.rule
                              << (s.language == Language::Dutch ? " nl" : " en") << " decimal '"
                              << s.format.decimal << "' " << editionName(s.edition) << ": "
                              << s.text;
}

TEST(RuleSentence, EveryRuleStatesItsOwnIntervalsAnswerAndResult) {
    for (const Sentence& s : allSentences()) {
        SCOPED_TRACE(describe(s));
        const auto read = readBack(s.text, s.language, s.format);
        ASSERT_TRUE(read.has_value()) << "the sentence does not read back";
        // Table and rule numbers must come back from the head of the sentence.
        EXPECT_EQ(read->table, s.table);
        EXPECT_EQ(read->rule, s.rule);

        const CategoryRule& rule = ruleOf(s.table, s.rule);
        const QuantityNames names = quantitiesOf(s.table);
        // Each quantity with its rule interval and the unit the sentence must give it: V and PS·V
        // for volume tables, DN and PS·DN for piping.
        const std::tuple<std::string, const Interval&, std::string> quantities[] = {
            {"PS", rule.ps, "bar"},
            {names.size, rule.size, names.sizeUnit},
            {names.product, rule.product, names.productUnit}};
        std::size_t stated = 0;
        for (const auto& [quantity, interval, unit] : quantities) {
            // A quantity is stated exactly when its interval has a finite end; unbounded ones must
            // be absent from the sentence.
            const bool bounded = std::isfinite(interval.low) || std::isfinite(interval.high);
            const auto found = read->bounds.find(quantity);
            // ASSERT stops this sentence here, since found would otherwise be dereferenced as the
            // end iterator below.
            ASSERT_EQ(found != read->bounds.end(), bounded) << quantity;
            if (!bounded) {
                continue;
            }
            ++stated;
            // The bounds are compared exactly, so the parsed numbers must come back as the table's
            // own doubles.
            EXPECT_EQ(found->second.interval.low, interval.low) << quantity;
            EXPECT_EQ(found->second.interval.high, interval.high) << quantity;
            EXPECT_EQ(found->second.unit, unit) << quantity;
        }
        // Counting the stated quantities catches a sentence that names a quantity belonging to the
        // other kind of table.
        EXPECT_EQ(read->bounds.size(), stated) << "a quantity of another kind of table is named";
        EXPECT_EQ(read->answer,
                  expectedAnswerWords(categoryTable(s.table)->question, rule.answer, s.language));
        EXPECT_EQ(read->result, expectedCategoryWords(rule.result, s.language, s.edition));
        // Rules without the exception flag must carry no exception clause at all.
        EXPECT_EQ(read->exception, rule.exception ? expectedException(s.table, s.language) : "");
    }
}

TEST(RuleSentence, NumbersFollowTheFormatGiven) {
    // Table 5 rule 2 has a threshold with decimals (93.75), table 1 rule 11 the 0.5 bar bound.
    const struct {
        int table, rule;
        const char* comma;
        const char* dot;
    } cases[] = {
        {5, 2, "PS > 3 bar, V > 93,75 L, PS·V > 3000 bar·L",
         "PS > 3 bar, V > 93.75 L, PS·V > 3000 bar·L"},
        {1, 11, "0,5 < PS ≤ 200 bar, V ≤ 1 L", "0.5 < PS ≤ 200 bar, V ≤ 1 L"},
        {7, 10, "10 < PS ≤ 31,25 bar, 32 < DN ≤ 100, PS·DN > 1000 bar",
         "10 < PS ≤ 31.25 bar, 32 < DN ≤ 100, PS·DN > 1000 bar"},
    };
    // Each case is checked in both languages, with the same expected number text for Dutch and
    // English.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "table " << c.table << " rule " << c.rule);
        for (const Language language : kLanguages) {
            EXPECT_NE(ruleSentence(c.table, c.rule, language, NumberFormat::comma()).find(c.comma),
                      std::string::npos)
                << ruleSentence(c.table, c.rule, language, NumberFormat::comma());
            EXPECT_NE(ruleSentence(c.table, c.rule, language, NumberFormat::dot()).find(c.dot),
                      std::string::npos)
                << ruleSentence(c.table, c.rule, language, NumberFormat::dot());
        }
    }
}

// Whole sentences checked character for character, covering exception clauses, both editions of
// the Article words, and singular, plural and never-deciding precedence clauses.
TEST(RuleSentence, WholeSentencesInTheWordingOfTheProgram) {
    const struct {
        int table, rule;
        Language language;
        bool comma;
        DirectiveEdition edition;
        const char* text;
    } cases[] = {
        {1, 10, Language::Dutch, true, Ped97_23_EC,
         "Tabel 1, regel 10: PS > 0,5 bar, V > 1 L, 25 < PS·V ≤ 50 bar·L, geen onstabiel gas → "
         "categorie I"},
        {1, 10, Language::English, false, Ped97_23_EC,
         "Table 1, rule 10: PS > 0.5 bar, V > 1 L, 25 < PS·V ≤ 50 bar·L, no unstable gas → "
         "category I"},
        {1, 9, Language::English, false, Ped97_23_EC,
         "Table 1, rule 9: PS > 0.5 bar, V > 1 L, 25 < PS·V ≤ 50 bar·L, unstable gas → category "
         "III (exception — unstable gas: category III instead of I or II)"},
        {1, 12, Language::Dutch, true, Ped97_23_EC,
         "Tabel 1, regel 12: PS > 0,5 bar, V ≤ 50 L, PS·V ≤ 25 bar·L → Art. 3, par. 3 (goed "
         "vakmanschap); regels 3, 4, 6 en 11 gaan voor"},
        {1, 12, Language::English, false, Ped2014_68_EU,
         "Table 1, rule 12: PS > 0.5 bar, V ≤ 50 L, PS·V ≤ 25 bar·L → Art. 4, par. 3 (sound "
         "engineering practice); rules 3, 4, 6 and 11 come first"},
        {1, 3, Language::Dutch, true, Ped2014_68_EU,
         "Tabel 1, regel 3: PS > 1000 bar, V ≤ 0,1 L → N.v.t, zie PED 97/23/EC guideline 1/5; "
         "regel 2 gaat voor"},
        {1, 13, Language::English, false, Ped97_23_EC,
         "Table 1, rule 13: PS ≤ 0.5 bar → PED not applicable"},
        {4, 7, Language::Dutch, true, Ped97_23_EC,
         "Tabel 4, regel 7: 10 < PS ≤ 500 bar, V > 1000 L → categorie I; beslist nooit: regel 6 "
         "gaat altijd voor"},
        {4, 7, Language::English, false, Ped97_23_EC,
         "Table 4, rule 7: 10 < PS ≤ 500 bar, V > 1000 L → category I; never decides: rule 6 "
         "always comes first"},
        {6, 3, Language::English, false, Ped97_23_EC,
         "Table 6, rule 3: PS > 10 bar, DN > 100, PS·DN > 3500 bar → category III; rules 1 and 2 "
         "come first"},
        {7, 6, Language::Dutch, true, Ped97_23_EC,
         "Tabel 7, regel 6: 14 < PS ≤ 35 bar, 100 < DN ≤ 250, PS·DN > 3500 bar, TS > 350 °C → "
         "categorie III (uitzondering — TS > 350 °C: categorie III in plaats van II)"},
    };
    for (const auto& c : cases) {
        const NumberFormat format = c.comma ? NumberFormat::comma() : NumberFormat::dot();
        EXPECT_EQ(ruleSentence(c.table, c.rule, c.language, format, c.edition), c.text);
    }
}

TEST(RuleSentence, PrecedenceClauseNamesWhatTheSampledSearchFinds) {
    for (const Sentence& s : allSentences()) {
        SCOPED_TRACE(describe(s));
        const auto read = readBack(s.text, s.language, s.format);
        ASSERT_TRUE(read.has_value());
        // Both the list of earlier rules and the never flag must match what the sampled search
        // found.
        const RuleReach& found = sampledReach(s.table, s.rule);
        EXPECT_EQ(read->earlier, found.earlier);
        EXPECT_EQ(read->never, !found.decides);
        // The clause agrees in number with its list.
        const bool dutch = s.language == Language::Dutch;
        if (read->earlier.empty()) {
            EXPECT_EQ(read->precedence, "");
            continue;
        }
        // The wording follows the size of the list: one rule takes regel/rule with gaat/comes,
        // more take regels/rules with gaan/come.
        const bool one = read->earlier.size() == 1;
        EXPECT_TRUE(read->precedence.find(one ? (dutch ? "regel " : "rule ")
                                              : (dutch ? "regels " : "rules ")) !=
                    std::string::npos);
        const std::string ending = one ? (dutch ? "gaat " : "comes ") : (dutch ? "gaan " : "come ");
        EXPECT_NE(read->precedence.find(ending), std::string::npos);
        if (!one) {
            // With several rules, the last number is joined with en or and.
            const std::string last = std::to_string(read->earlier.back());
            EXPECT_NE(read->precedence.find((dutch ? " en " : " and ") + last), std::string::npos);
        }
    }
}

// Bounds a rule's decided region never reaches, so there is no decided point on them to move
// across: the rule's other bounds close its region before it gets there, or an earlier rule takes
// the points next to the bound. Every other bound of every deciding rule is crossed.
struct UnreachedBound {
    int table;
    int rule;
    std::string_view quantity;
    bool upper;
};
// Checked in both directions by the decided-points test: every bound found unreached must be
// listed here, and every listed bound must be found unreached.
constexpr UnreachedBound kUnreached[] = {
    // PS > 0.5 with the product bound ends the region before the size bound.
    {1, 12, "V", true},  // PS·V <= 25: V < 50
    {2, 6, "V", true},   // PS·V <= 3000: V < 6000
    {2, 9, "V", true},   // PS·V <= 1000: V < 2000
    {2, 10, "V", true},  // PS·V <= 200: V < 400
    {2, 12, "V", true},  // PS·V <= 50: V < 100
    {3, 10, "V", true},  // PS·V <= 200: V < 400
    {4, 9, "V", true},   // PS·V <= 10000: V < 20000
    {5, 5, "V", true},   // PS·V <= 200: V < 400
    {5, 6, "V", true},   // PS·V <= 50: V < 100
    {7, 7, "DN", true},  // PS·DN <= 5000: DN < 10000
    {7, 8, "DN", true},  // the same with TS > 350 °C
    {7, 11, "DN", true}, // PS·DN <= 3500: DN < 7000
    {7, 12, "DN", true}, // PS·DN <= 1000: DN < 2000
    {8, 7, "DN", true},  // PS·DN <= 2000: DN < 4000
    // The lower size bound with the product bound ends the region before the PS bound.
    {5, 6, "PS", true},  // V > 2, PS·V <= 50: PS < 25
    {6, 8, "PS", true},  // DN > 100, PS·DN <= 3500: PS < 35
    {6, 9, "PS", true},  // the same with unstable gas
    {6, 14, "PS", true}, // DN > 25, PS·DN <= 1000: PS < 40
    {6, 15, "PS", true}, // the same with unstable gas
    {7, 7, "PS", true},  // DN > 250, PS·DN <= 5000: PS < 20
    {7, 8, "PS", true},  // the same with TS > 350 °C
    {7, 11, "PS", true}, // DN > 100, PS·DN <= 3500: PS < 35
    {7, 12, "PS", true}, // DN > 32, PS·DN <= 1000: PS < 31.25
    {8, 7, "PS", true},  // DN > 25, PS·DN <= 2000: PS < 80
    {9, 5, "PS", true},  // DN > 200, PS·DN <= 5000: PS < 25
    // The lower PS bound with the product bound ends the region before the size bound.
    {6, 8, "DN", true},  // PS > 10, PS·DN <= 3500: DN < 350
    {6, 9, "DN", true},  // the same with unstable gas
    {6, 14, "DN", true}, // PS > 10, PS·DN <= 1000: DN < 100
    {6, 15, "DN", true}, // the same with unstable gas
    {9, 5, "DN", true},  // PS > 10, PS·DN <= 5000: DN < 500
    // An earlier rule takes the points next to the bound.
    {2, 2, "V", false},  // just above V = 0.1, PS·V > 3000 needs PS > 30000: rule 1
    {9, 7, "PS", false}, // just above PS = 0.5: rule 6 (0.5 < PS <= 10)
};

bool expectedUnreached(int table, int rule, const std::string& quantity, bool upper) {
    return std::any_of(std::begin(kUnreached), std::end(kUnreached), [&](const auto& u) {
        return u.table == table && u.rule == rule && u.quantity == quantity && u.upper == upper;
    });
}

// The same point moved just across one bound of one quantity: PS and the size directly, the
// product by moving the size until the product is across.
std::optional<Sample> across(const Sample& inside, int table, const std::string& quantity,
                             const Interval& interval, bool upper) {
    double ps = inside.ps;
    double size = inside.size;
    // For an upper bound the moved value is the next double above it; for a lower bound it is the
    // bound itself, the first value a > bound excludes.
    const double bound = upper ? interval.high : interval.low;
    // Across means beyond the upper bound, or at or below the lower bound.
    const auto isAcross = [&](double value) { return upper ? value > bound : value <= bound; };
    if (quantity == "PS") {
        ps = upper ? std::nextafter(bound, kInf) : bound;
    } else if (quantity == "V" || quantity == "DN") {
        size = upper ? std::nextafter(bound, kInf) : bound;
    } else {
        // The product cannot be set directly, so the size moves one ulp at a time, for at most 64
        // steps, until ps * size has crossed.
        for (int step = 0; step < 64 && !isAcross(ps * size); ++step) {
            size = std::nextafter(size, upper ? kInf : 0.0);
        }
    }
    // Nullopt when the move did not land across, for example when the product is still inside
    // after 64 steps.
    if (!isAcross(quantity == "PS" ? ps : quantity == "V" || quantity == "DN" ? size : ps * size)) {
        return std::nullopt;
    }
    // The point is sampled afresh, so classify() and every rule's conditions are evaluated at the
    // moved point.
    return sampleAt(table, ps, size, inside.yes);
}

// A decided point right on the inclusive side of a bound: on an upper bound, or one ulp above a
// lower bound (for the product, within a few ulps, as the product is rounded).
bool onInsideEdge(double value, double bound, bool upper) {
    if (upper) {
        return value == bound;
    }
    // For a lower bound of 25, the value 25 plus one ulp qualifies, and so does any value above 25
    // within 4 epsilon relative, which the rounded product of a threshold sample can reach.
    return value > bound && (value == std::nextafter(bound, kInf) ||
                             value <= bound * (1 + 4 * std::numeric_limits<double>::epsilon()));
}

TEST(RuleSentence,
     DecidedPointsLieInsideTheStatedBoundsAndJustAcrossEachBoundTheRuleDoesNotDecide) {
    // Collected over both language variants; the set merges the duplicates.
    std::set<std::tuple<int, int, std::string, bool>> unreached;
    const std::pair<Language, NumberFormat> variants[] = {{Language::Dutch, NumberFormat::comma()},
                                                          {Language::English, NumberFormat::dot()}};
    for (int table = 1; table <= 9; ++table) {
        const Question question = categoryTable(table)->question;
        for (int rule = 1; rule <= ruleCount(table); ++rule) {
            const std::vector<Sample>& decided = decidedBy(table, rule);
            for (const auto& [language, format] : variants) {
                const std::string sentence = ruleSentence(table, rule, language, format);
                SCOPED_TRACE(sentence);
                const auto read = readBack(sentence, language, format);
                ASSERT_TRUE(read.has_value());
                // A rule the search never sees deciding must say so in its sentence, and a rule
                // that decides must not.
                EXPECT_EQ(decided.empty(), read->never);
                for (const Sample& sample : decided) {
                    // Every decided point must satisfy the sentence's own bounds and answer.
                    ASSERT_TRUE(insideStated(sample, *read, question))
                        << "decided at PS " << sample.ps << " size " << sample.size;
                }
                for (const auto& [quantity, bound] : read->bounds) {
                    for (const bool upper : {false, true}) {
                        const double edge = upper ? bound.interval.high : bound.interval.low;
                        if (!std::isfinite(edge)) {
                            continue;
                        }
                        SCOPED_TRACE(testing::Message()
                                     << quantity << (upper ? " <= " : " > ") << edge);
                        int crossed = 0;
                        for (const Sample& sample : decided) {
                            // Only decided points on the inclusive edge of this bound are moved
                            // across it.
                            if (!onInsideEdge(valueOf(sample, quantity), edge, upper)) {
                                continue;
                            }
                            const auto moved =
                                across(sample, table, quantity, bound.interval, upper);
                            // across() must land across the bound for every edge point.
                            ASSERT_TRUE(moved.has_value());
                            // A point just across must not be decided by this rule, which shows
                            // that the stated bound is where the rule's region really ends.
                            EXPECT_NE(moved->decider, rule) << "still decided just across, at PS "
                                                            << moved->ps << " size " << moved->size;
                            ++crossed;
                        }
                        // A deciding rule with no decided point on this edge never reaches that
                        // bound; such bounds are checked against kUnreached afterwards.
                        if (crossed == 0 && !decided.empty()) {
                            unreached.insert({table, rule, quantity, upper});
                        }
                    }
                }
            }
        }
    }
    // Each bound found unreached must be listed in kUnreached.
    for (const auto& [table, rule, quantity, upper] : unreached) {
        EXPECT_TRUE(expectedUnreached(table, rule, quantity, upper))
            << "no decided point on the " << (upper ? "upper" : "lower") << " bound of " << quantity
            << " of table " << table << " rule " << rule;
    }
    // Each listed bound must actually have been found unreached.
    for (const auto& u : kUnreached) {
        EXPECT_TRUE(unreached.contains({u.table, u.rule, std::string(u.quantity), u.upper}))
            << "table " << u.table << " rule " << u.rule << " " << u.quantity
            << " is reached after all";
    }
}

// The engine's exact ruleReach must equal the sampled reach of every rule, both its earlier list
// and its decides flag.
TEST(RuleReach, ExactAnalysisAgreesWithTheSampledSearch) {
    for (int table = 1; table <= 9; ++table) {
        for (int rule = 1; rule <= ruleCount(table); ++rule) {
            SCOPED_TRACE(testing::Message() << "table " << table << " rule " << rule);
            const auto reach = ruleReach(table, rule);
            ASSERT_TRUE(reach.has_value());
            EXPECT_EQ(*reach, sampledReach(table, rule));
        }
    }
}

TEST(RuleReach, OverlapsTheProductAloneRulesOut) {
    // Table 4 rule 7 (10 < PS <= 500, V > 1000) lies wholly in rule 6 (V > 20, PS·V > 10000),
    // which the intervals of PS and V alone do not show.
    EXPECT_EQ(ruleReach(4, 7), (RuleReach{false, {6}}));
    // Table 1 rule 12 (PS·V <= 25) meets rule 4 (200 < PS <= 1000, 0.1 < V <= 1) only for V up to
    // 0.125; rules 1 (V > 0.1, PS > 1000) and 2 (PS·V > 1000) it never meets.
    EXPECT_EQ(ruleReach(1, 12), (RuleReach{true, {3, 4, 6, 11}}));
    // Table 2 rule 8 (V > 750, PS <= 4, PS·V > 3000) meets rule 7 (V > 6000) but not rule 6
    // (PS·V <= 3000) nor rule 2 (PS > 4).
    EXPECT_EQ(ruleReach(2, 8), (RuleReach{true, {7}}));
}

TEST(RuleReach, UnknownTablesAndRulesHaveNone) {
    // Tables 0, 10 and -1 do not exist, rule 0 lies below the 1-based numbering, and 1/14 and 9/9
    // lie one past the last rule of their table; all three queries must give nothing.
    for (const auto& [table, rule] :
         {std::pair{0, 1}, {10, 1}, {1, 0}, {1, 14}, {9, 9}, {-1, -1}}) {
        SCOPED_TRACE(testing::Message() << "table " << table << " rule " << rule);
        EXPECT_FALSE(ruleReach(table, rule).has_value());
        EXPECT_FALSE(ruleStatement(table, rule).has_value());
        EXPECT_EQ(ruleSentence(table, rule, Language::Dutch, NumberFormat::comma()), "");
    }
    ASSERT_TRUE(ruleStatement(9, 8).has_value()); // the last rule of the last table exists
    EXPECT_EQ(ruleStatement(9, 8)->conditions.result, NotApplicable);
    EXPECT_EQ(ruleStatement(6, 1)->sizeKind, SizeKind::NominalSize);
    EXPECT_EQ(ruleStatement(5, 1)->sizeKind, SizeKind::Volume);
}

TEST(RuleSentence, ExceptionOfEachTable) {
    // kExceptions also holds tables 0 and 10, so exceptionSentence must return empty text for
    // tables outside 1 to 9.
    for (const auto& c : kExceptions) {
        SCOPED_TRACE(testing::Message() << "table " << c.table);
        EXPECT_EQ(exceptionSentence(c.table, Language::Dutch), c.nl);
        EXPECT_EQ(exceptionSentence(c.table, Language::English), c.en);
    }
}

TEST(RuleSentence, CategoryWordsOfEveryCodeInBothEditions) {
    for (const auto& row : kCategoryWords) {
        SCOPED_TRACE(categoryCodeName(row.code));
        EXPECT_EQ(categoryWords(row.code, Language::Dutch, Ped97_23_EC), row.nl97);
        EXPECT_EQ(categoryWords(row.code, Language::English, Ped97_23_EC), row.en97);
        EXPECT_EQ(categoryWords(row.code, Language::Dutch, Ped2014_68_EU), row.nl2014);
        EXPECT_EQ(categoryWords(row.code, Language::English, Ped2014_68_EU), row.en2014);
    }
    // Undetermined has no row in kCategoryWords and must show as "?".
    EXPECT_EQ(categoryWords(Undetermined, Language::English), "?");
}

} // namespace
} // namespace keturo
