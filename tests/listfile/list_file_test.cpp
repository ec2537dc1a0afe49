// The equipment list as a file: the guard against spreadsheet formulas comes off exactly as it was
// put on, a list written in either number format reads back as the same items, and a number that
// reads two ways is never written as if it read one way.
#include "listfile/list_file.h"
#include "writers/writers.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace keturo::listfile {
namespace {

using namespace items;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The problem of a row as the list's file names it, or "" when the row is an item.
std::string problemOf(const ListRow& row) {
    return row.problem ? row.problem->text(Language::English) : std::string();
}

// The rows of `text` read as a list (the header's problem, when it has one, as the only row's).
std::vector<ListRow> readList(const std::string& text, char* delimiter = nullptr) {
    std::unique_ptr<std::FILE, FileCloser> file(std::tmpfile());
    std::fwrite(text.data(), 1, text.size(), file.get());
    std::rewind(file.get());
    ListReader reader(file.get(), Language::English);
    std::vector<ListRow> rows;
    if (std::string problem = reader.start(); !problem.empty()) {
        rows.emplace_back().problem = ItemError{ItemErrorKind::InvalidRow, problem};
        return rows;
    }
    if (delimiter != nullptr) {
        *delimiter = reader.delimiter();
    }
    ListRow row;
    while (reader.next(row, true)) {
        rows.push_back(row);
    }
    return rows;
}

TEST(FormulaGuard, ComesOffExactlyAsItWasPutOn) {
    for (const std::string tag :
         {"=A", "-P1", "+1", "@x", "'=A", "''-5", "'abc", "'", "plain", "", "\tTAB", "a=b"}) {
        SCOPED_TRACE(tag);
        std::string field;
        writers::appendCsvField(field, tag);
        // The field as a CSV reader gives it: without its quotes, when it had any.
        if (field.size() >= 2 && field.front() == '"') {
            field = field.substr(1, field.size() - 2);
        }
        EXPECT_EQ(withoutFormulaGuard(field), tag);
    }
    // A "'" a person typed before a text that needs no guard is no guard.
    EXPECT_EQ(withoutFormulaGuard("'abc"), "'abc");
    EXPECT_EQ(withoutFormulaGuard("'5"), "'5");
}

TEST(ListFile, RoundTripsInBothNumberFormats) {
    ItemSpec vessel;
    vessel.tag = "-P1";
    vessel.record.type = EquipmentType::Vessel;
    vessel.record.state = FluidState::Liquid;
    vessel.record.group = FluidGroup::Other;
    vessel.setPressure("-12,5");
    vessel.record.sizeText = "0,25";
    vessel.record.kviWanted = true;
    vessel.kviClass = KviClass::B;
    vessel.kviPurpose = 2;
    ItemSpec piping;
    piping.tag = "=SUM(A1); \"x\"";
    piping.record.type = EquipmentType::Piping;
    piping.setPressure("1.500"); // reads two ways: kept as typed, the row's error
    piping.record.sizeText = "100";
    piping.setTs350(true);

    for (const NumberFormat& fileFormat : {NumberFormat::comma(), NumberFormat::dot()}) {
        SCOPED_TRACE(fileFormat.decimal);
        std::string text;
        appendListHeader(text, delimiterFor(fileFormat));
        text.push_back('\n');
        for (const ItemSpec& spec : {vessel, piping}) {
            appendListRecord(text, spec, NumberFormat::comma(), fileFormat);
            text.push_back('\n');
        }
        char delimiter = 0;
        const std::vector<ListRow> rows = readList(text, &delimiter);
        ASSERT_EQ(rows.size(), 2U) << text;
        EXPECT_EQ(delimiter, delimiterFor(fileFormat));
        const NumberFormat read = numberFormatForDelimiter(delimiter);
        EXPECT_EQ(read.decimal, fileFormat.decimal);
        const ListRow& first = rows[0];
        ASSERT_EQ(problemOf(first), "") << text;
        EXPECT_EQ(first.spec.tag, "-P1");
        EXPECT_EQ(first.spec.record.state, FluidState::Liquid);
        EXPECT_EQ(first.spec.record.group, FluidGroup::Other);
        EXPECT_EQ(first.spec.record.designPressureText, read.decimal == "," ? "-12,5" : "-12.5");
        EXPECT_EQ(parseLocaleNumber(first.spec.record.sizeText, read), 0.25);
        EXPECT_EQ(first.spec.kviClass, KviClass::B);
        EXPECT_EQ(first.spec.kviPurpose, 2);
        EXPECT_TRUE(first.spec.record.kviWanted);
        const ListRow& second = rows[1];
        ASSERT_EQ(problemOf(second), "");
        EXPECT_EQ(second.spec.tag, "=SUM(A1); \"x\"");
        EXPECT_TRUE(second.spec.record.designTempAbove350);
        // Still a number that reads two ways, in the file's own format.
        EXPECT_EQ(checkGrouping(second.spec.record.designPressureText, read), Grouping::Ambiguous)
            << second.spec.record.designPressureText;
    }
}

TEST(ListFile, NumbersWithoutGroupsInTheFilesFormat) {
    struct Case {
        const char* text;
        NumberFormat from;
        NumberFormat to;
        const char* written; // nullptr: does not read
    };
    const Case cases[] = {
        {"1.500,25", NumberFormat::comma(), NumberFormat::dot(), "1500.25"},
        {"1,000,000", NumberFormat::dot(), NumberFormat::comma(), "1000000"},
        {"0,1", NumberFormat::comma(), NumberFormat::comma(), "0,1"},
        {"1e-7", NumberFormat::dot(), NumberFormat::comma(), "0,0000001"},
        {"2.5e300", NumberFormat::dot(), NumberFormat::dot(), "2.5e+300"},
        {"-0", NumberFormat::dot(), NumberFormat::dot(), "0"},
        {"1,500", NumberFormat::dot(), NumberFormat::comma(), nullptr},
        {"abc", NumberFormat::dot(), NumberFormat::dot(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto written = rewriteNumber(c.text, c.from, c.to);
        ASSERT_EQ(written.has_value(), c.written != nullptr);
        if (written) {
            EXPECT_EQ(*written, c.written);
            EXPECT_EQ(parseLocaleNumber(*written, c.to), parseLocaleNumber(c.text, c.from));
        }
    }
}

TEST(ListFile, RowsThatAreNoItemKeepTheirFields) {
    const std::vector<ListRow> rows = readList("tag;type;state;group;ps;size\n"
                                               "'=T1;tank;gas;1;10;5\n"
                                               "T2;vessel;gas;1;10\n"
                                               "T3;vessel;gas;1;2,5;5\n");
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(problemOf(rows[0]), "line 2, column type: unknown equipment type 'tank'");
    ASSERT_TRUE(rows[0].mapped);
    EXPECT_EQ(rows[0].cells[Tag], "=T1");
    EXPECT_EQ(rows[0].cells[Size], "5");
    EXPECT_EQ(problemOf(rows[1]), "line 3: 5 fields, the header has 6");
    EXPECT_FALSE(rows[1].mapped);
    EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"T2", "vessel", "gas", "1", "10"}));
    EXPECT_EQ(problemOf(rows[2]), "");
    EXPECT_EQ(rows[2].spec.record.designPressureText, "2,5");
    EXPECT_EQ(problemOf(readList("tag,type\nx,vessel\n").front()),
              "the header row has no column 'state'");
}

TEST(ListFile, ColumnsNamedAsTheOptionsAndColumnsItDoesNotKnow) {
    const std::string text = "Tag;TYPE;state;group;ps;size;remarks;KVI-Class;kvi-Purpose;\n"
                             "A;vessel;gas;2;10;400;see drawing;b;1;\n"
                             "B;vessel;gas;2;10;400\n";
    std::unique_ptr<std::FILE, FileCloser> file(std::tmpfile());
    std::fwrite(text.data(), 1, text.size(), file.get());
    std::rewind(file.get());
    ListReader reader(file.get(), Language::Dutch);
    ASSERT_EQ(reader.start(), "");
    EXPECT_EQ(reader.ignoredColumnNames(), (std::vector<std::string>{"remarks", ""}));
    EXPECT_EQ(
        reader.ignoredColumnNotes(),
        (std::vector<std::string>{"kolom 'remarks' genegeerd", "kolom 10 zonder naam genegeerd"}));
    ListRow row;
    ASSERT_TRUE(reader.next(row, true));
    EXPECT_EQ(problemOf(row), "");
    EXPECT_EQ(row.spec.kviClass, KviClass::B);
    EXPECT_EQ(row.spec.kviPurpose, 1);
    EXPECT_EQ(row.extra, (std::vector<std::string>{"see drawing", ""}));
    // A row with the wrong number of fields keeps them all, and says so.
    ASSERT_TRUE(reader.next(row, true));
    EXPECT_TRUE(row.fieldCountWrong);
    EXPECT_EQ(row.problem->text(Language::Dutch), "regel 3: 6 velden, de kopregel heeft er 10");
    EXPECT_EQ(fieldCountNote(row.fields.size(), Language::English),
              "6 fields, not as many as the header's columns");
    // Two spellings of one column are one column named twice.
    EXPECT_EQ(problemOf(readList("tag,type,state,group,ps,size,kvi_class,KVI-CLASS\n").front()),
              "the header row names a column twice: 'kvi_class'");
}

TEST(ListFile, KeptColumnsAndUnansweredQuestionsGoThroughAWrite) {
    ItemSpec item;
    item.tag = "V1";
    item.setPressure("10");
    item.record.sizeText = "400";
    item.setTs350(false); // answered No; the unstable-gas question left unanswered
    std::string text;
    appendListHeader(text, ',', {"remarks", "owner"});
    text.push_back('\n');
    const std::vector<std::string> extra{"=cell", "plant 2"};
    appendListRecord(text, item, NumberFormat::dot(), NumberFormat::dot(), extra);
    text.push_back('\n');
    EXPECT_EQ(text, "tag,type,state,group,ps,size,unstable,ts350,kvi,kvi_class,kvi_purpose,"
                    "hazards,ts,flashpoint,volume,dn,protected_category,assembly,protects,remarks,"
                    "owner\nV1,vessel,gas,1,10,400,,no,no,,,,,,,,,,,'=cell,plant 2\n");
    const std::vector<ListRow> rows = readList(text);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].extra, extra);
    EXPECT_FALSE(rows[0].spec.unstableAnswered);
    EXPECT_TRUE(rows[0].spec.ts350Answered);
    EXPECT_FALSE(rows[0].spec.record.designTempAbove350);
}

} // namespace
} // namespace keturo::listfile
