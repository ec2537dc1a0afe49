#include "csv_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace keturo::cli {

CsvReader::CsvReader(std::FILE* file) : file_(file), buffer_(1 << 16) {}

bool CsvReader::fill() {
    if (eof_) {
        return false;
    }
    if (pos_ < end_) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
    }
    end_ -= pos_;
    pos_ = 0;
    const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    if (got == 0) {
        eof_ = true;
        if (std::ferror(file_)) {
            readFailed_ = true;
        }
        return false;
    }
    end_ += got;
    if (atStart_) {
        atStart_ = false;
        if (end_ >= 3 && std::memcmp(buffer_.data(), "\xEF\xBB\xBF", 3) == 0) {
            pos_ = 3; // a byte-order mark from a spreadsheet
        }
    }
    return true;
}

int CsvReader::peek() {
    if (pos_ >= end_ && !fill()) {
        return EOF;
    }
    return static_cast<unsigned char>(buffer_[pos_]);
}

int CsvReader::get() {
    const int c = peek();
    if (c != EOF) {
        ++pos_;
    }
    return c;
}

char CsvReader::detectDelimiter() {
    // Make sure the first line is in the buffer, as far as the buffer allows.
    while (!eof_ && std::memchr(buffer_.data() + pos_, '\n', end_ - pos_) == nullptr &&
           end_ < buffer_.size()) {
        if (!fill()) {
            break;
        }
    }
    std::array<std::size_t, 3> counts{};
    constexpr std::array<char, 3> kCandidates{',', ';', '\t'};
    bool quoted = false;
    for (std::size_t i = pos_; i < end_; ++i) {
        const char c = buffer_[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            break;
        } else if (!quoted) {
            for (std::size_t k = 0; k < kCandidates.size(); ++k) {
                counts[k] += c == kCandidates[k] ? 1U : 0U;
            }
        }
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < kCandidates.size(); ++k) {
        if (counts[k] > counts[best]) {
            best = k;
        }
    }
    delimiter_ = kCandidates[best];
    return delimiter_;
}

void CsvReader::skipRestOfLine() {
    for (int c = get(); c != EOF; c = get()) {
        if (c == '\n') {
            ++currentLine_;
            return;
        }
        if (c == '\r') {
            if (peek() == '\n') {
                get();
            }
            ++currentLine_;
            return;
        }
    }
}

CsvReader::Status CsvReader::next(std::vector<std::string>& fields, std::size_t& count,
                                  std::string& problem) {
    for (;;) {
        count = 0;
        problem.clear();
        if (peek() == EOF) {
            return Status::End;
        }
        recordLine_ = currentLine_;
        std::size_t bytes = 0;
        bool fieldStarted = false;
        bool quoted = false;
        bool lineHasContent = false;
        const auto isSpecial = [this](char c) {
            return c == delimiter_ || c == '"' || c == '\n' || c == '\r';
        };
        const auto field = [&]() -> std::string& {
            if (!fieldStarted) {
                if (fields.size() <= count) {
                    fields.emplace_back();
                }
                fields[count].clear();
                fieldStarted = true;
            }
            return fields[count];
        };
        for (;;) {
            if (!quoted) {
                // Characters with no meaning of their own go into the field as one run, no more
                // than the record's byte limit allows (that limit is checked character by
                // character below).
                const std::size_t limit = std::min(end_, pos_ + (kMaxRecordBytes - bytes));
                std::size_t run = pos_;
                while (run < limit && !isSpecial(buffer_[run])) {
                    ++run;
                }
                if (run > pos_) {
                    field().append(buffer_.data() + pos_, run - pos_);
                    bytes += run - pos_;
                    pos_ = run;
                    lineHasContent = true;
                }
            }
            int c = get();
            if (++bytes > kMaxRecordBytes) {
                problem = "row longer than 1 MiB";
                if (quoted || (c != '\n' && c != '\r' && c != EOF)) {
                    skipRestOfLine();
                } else if (c != EOF) {
                    if (c == '\r' && peek() == '\n') {
                        get();
                    }
                    ++currentLine_;
                }
                return Status::Malformed;
            }
            if (quoted) {
                if (c == EOF) {
                    field();
                    ++count;
                    problem = "quoted field not closed before the end of the file";
                    return Status::Malformed;
                }
                if (c == '"') {
                    if (peek() == '"') {
                        get();
                        field().push_back('"');
                    } else {
                        quoted = false;
                    }
                    continue;
                }
                if (c == '\n') {
                    ++currentLine_;
                }
                field().push_back(static_cast<char>(c));
                continue;
            }
            if (c == EOF || c == '\n' || c == '\r') {
                if (c == '\r' && peek() == '\n') {
                    get();
                }
                if (c != EOF) {
                    ++currentLine_;
                }
                if (!lineHasContent) {
                    break; // a blank line is no record
                }
                field();
                ++count;
                return Status::Record;
            }
            lineHasContent = true;
            if (c == static_cast<unsigned char>(delimiter_)) {
                field();
                ++count;
                fieldStarted = false;
                continue;
            }
            if (c == '"' && !fieldStarted) {
                field();
                quoted = true;
                continue;
            }
            field().push_back(static_cast<char>(c));
        }
        if (peek() == EOF) {
            return Status::End;
        }
    }
}

} // namespace keturo::cli
