#pragma once
// A streaming reader for CSV (RFC 4180 quoting, any of ',', ';' or tab as delimiter). It holds
// one record at a time, so memory stays flat however long the file is, and a malformed record
// is reported without stopping the records after it.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace keturo::cli {

class CsvReader {
public:
    // Records longer than this are reported as malformed and skipped to the next line.
    static constexpr std::size_t kMaxRecordBytes = 1 << 20;

    explicit CsvReader(std::FILE* file);

    // The delimiter that occurs most often in the first line outside quotes (',' when none or a
    // tie). Call before the first next(); it does not consume anything.
    char detectDelimiter();
    void setDelimiter(char delimiter) { delimiter_ = delimiter; }

    enum class Status { Record, Malformed, End };

    // Reads the next non-blank record into `fields` (the first `count` entries are valid; the
    // vector's strings are reused between calls). Malformed: `problem` says why; the caller may
    // go on reading. `line` is the file line the record started on.
    Status next(std::vector<std::string>& fields, std::size_t& count, std::string& problem);

    [[nodiscard]] std::size_t line() const { return recordLine_; }
    [[nodiscard]] bool readFailed() const { return readFailed_; }

private:
    int peek();
    int get();
    bool fill();
    void skipRestOfLine();

    std::FILE* file_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    bool readFailed_ = false;
    bool atStart_ = true;
    char delimiter_ = ',';
    std::size_t currentLine_ = 1;
    std::size_t recordLine_ = 0;
};

} // namespace keturo::cli
