// Fuzzes the batch command's reading of an equipment list: the bytes after the first go through
// runBatch as the CSV file. The first byte picks the options: bit 0 JSON output, bit 1 Dutch,
// bit 2 decimal comma (otherwise the delimiter decides), bit 3 a record limit of 64 bytes instead
// of 1 MiB, so that overlong records are reached (seed files start with '0' to '7').
//
// Besides not crashing, the records must be the grammar's: the record count, where each record
// starts, how many fields it has and whether it is too long or its quote never closes are
// compared with a second, deliberately simple reading of the same bytes. Every record after the
// header gives exactly one output row; the CSV output has thirteen fields in every record and no
// NUL, the JSON output one line per row and only well-formed UTF-8.
#include "cli/batch.h"
#include "cli/output.h"
#include "listfile/csv_reader.h"
#include "writers/writers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct SimpleRecord {
    std::size_t line = 0;
    std::size_t fields = 1;
    std::size_t bytes = 0; // the line break that ends it not counted
    bool unclosed = false;
};

// The records of `text` by the CSV grammar, one byte at a time, nothing kept but the shape.
std::vector<SimpleRecord> simpleRecords(std::string_view text, char delimiter) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::vector<SimpleRecord> records;
    std::size_t i = 0;
    std::size_t line = 1;
    const auto at = [&text](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    while (i < text.size()) {
        if (text[i] == '\n' || text[i] == '\r') { // a blank line
            i += text[i] == '\r' && at(i + 1) == '\n' ? 2 : 1;
            ++line;
            continue;
        }
        SimpleRecord record;
        record.line = line;
        bool quoted = false;
        bool fieldStart = true;
        for (;;) {
            if (i == text.size()) {
                record.unclosed = quoted;
                break;
            }
            const char c = text[i];
            if (quoted) {
                if (c == '"') {
                    const bool doubled = at(i + 1) == '"' && i + 1 < text.size();
                    quoted = doubled;
                    record.bytes += doubled ? 2 : 1;
                    i += doubled ? 2 : 1;
                    continue;
                }
                if (c == '\n' || (c == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'))) {
                    ++line;
                }
                ++record.bytes;
                ++i;
                continue;
            }
            if (c == '\n' || c == '\r') {
                i += c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
                ++line;
                break;
            }
            if (c == delimiter) {
                ++record.fields;
                fieldStart = true;
            } else {
                quoted = c == '"' && fieldStart;
                fieldStart = false;
            }
            ++record.bytes;
            ++i;
        }
        records.push_back(record);
    }
    return records;
}

// The reader's records of the same bytes, compared with the simple reading.
void compareRecords(std::string_view text, std::size_t limit, char& delimiter,
                    std::vector<SimpleRecord>& expected) {
    std::FILE* input = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    check(input != nullptr);
    keturo::listfile::CsvReader reader(input, limit);
    delimiter = reader.detectDelimiter();
    expected = simpleRecords(text, delimiter);
    std::vector<std::string> fields;
    std::size_t count = 0;
    for (const SimpleRecord& record : expected) {
        const auto status = reader.next(fields, count);
        check(status != keturo::listfile::CsvReader::Status::End);
        check(reader.line() == record.line);
        using Problem = keturo::listfile::CsvReader::Problem;
        const Problem problem = record.unclosed        ? Problem::QuoteNotClosed
                                : record.bytes > limit ? Problem::TooLong
                                                       : Problem::None;
        check(reader.problem() == problem);
        check((status == keturo::listfile::CsvReader::Status::Record) ==
              (problem == Problem::None));
        if (problem == Problem::None) {
            check(count == record.fields);
        }
    }
    check(reader.next(fields, count) == keturo::listfile::CsvReader::Status::End);
    std::fclose(input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0; // fmemopen wants at least one byte
    }
    keturo::cli::BatchOptions options;
    options.json = (data[0] & 1U) != 0;
    options.language = (data[0] & 2U) != 0 ? keturo::Language::Dutch : keturo::Language::English;
    // Decimal commas as --decimal , gives them, or the separator the list's delimiter implies.
    if ((data[0] & 4U) != 0) {
        options.format = keturo::NumberFormat::comma();
    }
    const std::size_t limit =
        (data[0] & 8U) != 0 ? 64 : keturo::listfile::CsvReader::kMaxRecordBytes;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    char delimiter = ',';
    std::vector<SimpleRecord> records;
    compareRecords(text, limit, delimiter, records);

    std::FILE* input = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    check(input != nullptr);
    char* written = nullptr;
    std::size_t writtenSize = 0;
    std::FILE* sink = open_memstream(&written, &writtenSize);
    check(sink != nullptr);

    keturo::cli::BatchSummary summary;
    {
        keturo::cli::OutputBuffer output(sink);
        summary = keturo::cli::runBatch(input, output, options, {}, limit);
        check(output.flush());
    }
    std::fclose(input);
    std::fclose(sink);

    check(summary.failedRows <= summary.rows);
    const std::string_view out(written, writtenSize);
    if (summary.fatal.empty()) {
        // Rows in = rows out: every record after the header.
        check(!records.empty() && summary.rows == records.size() - 1);
        if (options.json) {
            check(static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')) ==
                  summary.rows);
            for (std::size_t i = 0; i < out.size();) {
                const std::size_t length = keturo::writers::utf8SequenceLength(out.substr(i));
                check(length != 0);
                i += length;
            }
        } else {
            check(out.starts_with("tag,table,category,"));
            check(out.find('\0') == std::string_view::npos);
            const auto rows = simpleRecords(out, ',');
            check(rows.size() == summary.rows + 1);
            for (const SimpleRecord& row : rows) {
                check(row.fields == 13 && !row.unclosed);
            }
        }
    } else {
        check(summary.rows == 0 && writtenSize == 0);
    }
    std::free(written);
    return 0;
}
