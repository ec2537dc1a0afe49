#include "cli/csv_reader.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace keturo::cli {
namespace {

struct Read {
    CsvReader::Status status;
    std::vector<std::string> fields;
    std::size_t line;
};

// Reads all records of `text`, with the delimiter detected from the first line.
std::vector<Read> readAll(const std::string& text, char* detected = nullptr) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    std::fwrite(text.data(), 1, text.size(), file.get());
    std::rewind(file.get());
    CsvReader reader(file.get());
    const char delimiter = reader.detectDelimiter();
    if (detected != nullptr) {
        *detected = delimiter;
    }
    std::vector<Read> out;
    std::vector<std::string> fields;
    std::size_t count = 0;
    std::string problem;
    for (;;) {
        const auto status = reader.next(fields, count, problem);
        if (status == CsvReader::Status::End) {
            return out;
        }
        out.push_back(
            {status, {fields.begin(), fields.begin() + static_cast<long>(count)}, reader.line()});
    }
}

using Fields = std::vector<std::string>;

TEST(CsvReader, QuotingLineEndsAndBlankLines) {
    const auto records = readAll("a,b,c\r\n"
                                 "\"x, y\",\"say \"\"hi\"\"\",\n"
                                 "\n"
                                 "\"two\nlines\",2,3\r"
                                 "last,row,here");
    ASSERT_EQ(records.size(), 4U);
    EXPECT_EQ(records[0].fields, (Fields{"a", "b", "c"}));
    EXPECT_EQ(records[1].fields, (Fields{"x, y", "say \"hi\"", ""}));
    EXPECT_EQ(records[2].fields, (Fields{"two\nlines", "2", "3"}));
    EXPECT_EQ(records[2].line, 4U);
    EXPECT_EQ(records[3].fields, (Fields{"last", "row", "here"}));
    EXPECT_EQ(records[3].line, 6U);
}

TEST(CsvReader, DetectsTheDelimiterFromTheHeader) {
    struct Case {
        std::string text;
        char delimiter;
        Fields second;
    };
    const Case cases[] = {
        {"tag;type;ps\nA;vessel;1,5\n", ';', {"A", "vessel", "1,5"}},
        {"tag\ttype\tps\nA\tvessel\t1.5\n", '\t', {"A", "vessel", "1.5"}},
        {"tag,type,ps\nA,vessel,\"1,5\"\n", ',', {"A", "vessel", "1,5"}},
        {"\"a;b\",c\n1,2\n", ',', {"1", "2"}}, // the quoted ';' does not count
        {"single\nvalue\n", ',', {"value"}},
        {"\xEF\xBB\xBFtag;ps\nB;2\n", ';', {"B", "2"}}, // byte-order mark dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char delimiter = 0;
        const auto records = readAll(c.text, &delimiter);
        EXPECT_EQ(delimiter, c.delimiter);
        ASSERT_EQ(records.size(), 2U);
        EXPECT_EQ(records[1].fields, c.second);
    }
    EXPECT_EQ(readAll("\xEF\xBB\xBFtag;ps\n")[0].fields.front(), "tag");
}

TEST(CsvReader, UnclosedQuoteIsReportedNotSwallowedSilently) {
    const auto records = readAll("a,b\n1,\"open\n2,3\n");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[1].status, CsvReader::Status::Malformed);
}

TEST(CsvReader, OverlongRowIsSkippedAndReadingGoesOn) {
    std::string text = "a,b\n";
    text += std::string(CsvReader::kMaxRecordBytes + 10, 'x') + ",1\n";
    text += "ok,2\n";
    const auto records = readAll(text);
    ASSERT_EQ(records.size(), 3U);
    EXPECT_EQ(records[1].status, CsvReader::Status::Malformed);
    EXPECT_EQ(records[2].status, CsvReader::Status::Record);
    EXPECT_EQ(records[2].fields, (Fields{"ok", "2"}));
    EXPECT_EQ(records[2].line, 3U);
}

TEST(CsvReader, RecordsLongerThanTheReadBufferStayWhole) {
    const std::string longField(200000, 'q');
    const auto records = readAll("a,b\n" + longField + ",\"" + longField + "\"\n");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[1].fields, (Fields{longField, longField}));
}

TEST(CsvReader, EmptyInputHasNoRecords) {
    EXPECT_TRUE(readAll("").empty());
    EXPECT_TRUE(readAll("\n\r\n\n").empty());
}

} // namespace
} // namespace keturo::cli
