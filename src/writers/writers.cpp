#include "writers/writers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace keturo::writers {

using namespace std::string_view_literals;

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD"; // U+FFFD

// True when one of the eight bytes of `word` needs a closer look in JSON: below 0x20, '"', '\\'
// or above 0x7F (the start or middle of a UTF-8 sequence, to be checked).
bool anyJsonEscape(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    const auto anyZeroByte = [&](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
    const std::uint64_t anyBelowSpace = (word - kOnes * 0x20) & ~word & kHighs;
    return (anyBelowSpace | anyZeroByte(word ^ (kOnes * '"')) | anyZeroByte(word ^ (kOnes * '\\')) |
            (word & kHighs)) != 0;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool startsFormula(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

} // namespace

bool needsFormulaGuard(std::string_view text) {
    const std::size_t first = text.find_first_not_of('\'');
    return first != std::string_view::npos && startsFormula(text[first]);
}

std::size_t utf8SequenceLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return 1;
    }
    // The second byte's range depends on the lead byte (no overlong forms, no surrogates, nothing
    // above U+10FFFF); the bytes after it are plain continuation bytes.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!isContinuation(static_cast<unsigned char>(text[k]))) {
            return 0;
        }
    }
    return length;
}

void appendJsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    std::size_t plainFrom = 0; // the run of characters copied as they are starts here
    std::size_t i = 0;
    while (i < text.size()) {
        if (i + 8 <= text.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, sizeof word);
            if (!anyJsonEscape(word)) {
                i += 8;
                continue;
            }
        }
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            if (const std::size_t length = utf8SequenceLength(text.substr(i)); length != 0) {
                i += length;
                continue;
            }
            out.append(text.substr(plainFrom, i - plainFrom));
            out.append(kReplacementCharacter);
            plainFrom = ++i;
            continue;
        }
        ++i;
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) {
            continue;
        }
        out.append(text.substr(plainFrom, i - 1 - plainFrom));
        plainFrom = i;
        switch (c) {
        case '"':
            out.append("\\\""sv);
            break;
        case '\\':
            out.append("\\\\"sv);
            break;
        case '\n':
            out.append("\\n"sv);
            break;
        case '\r':
            out.append("\\r"sv);
            break;
        case '\t':
            out.append("\\t"sv);
            break;
        default: {
            static constexpr std::string_view kHex = "0123456789abcdef";
            out.append("\\u00"sv);
            out.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
            out.push_back(kHex[static_cast<unsigned char>(c) & 0xF]);
        }
        }
    }
    out.append(text.substr(plainFrom));
    out.push_back('"');
}

void appendCsvField(std::string& out, std::string_view text) {
    // A plain loop: find_first_of searches the set once for every character of the text.
    const auto needsQuotes = [](char c) {
        return c == ',' || c == '"' || c == '\r' || c == '\n' || c == ';' || c == '\t';
    };
    const bool formula = needsFormulaGuard(text);
    if (!formula &&
        std::none_of(text.begin(), text.end(), [&](char c) { return needsQuotes(c) || c == 0; })) {
        out.append(text);
        return;
    }
    const bool quoted = std::any_of(text.begin(), text.end(), needsQuotes);
    if (quoted) {
        out.push_back('"');
    }
    if (formula) {
        out.push_back('\'');
    }
    for (const char c : text) {
        if (c == '"') {
            out.push_back('"');
        }
        if (c == 0) {
            out.append(kReplacementCharacter);
        } else {
            out.push_back(c);
        }
    }
    if (quoted) {
        out.push_back('"');
    }
}

namespace {

// The value with three decimals, rounded as std::to_chars rounds the exact value, when that
// rounding is plain from the scaled value: the twips of a chart are far below a million and
// seldom lie within a millionth of a tie. Nothing otherwise.
std::optional<std::string> fastFixed3(double value) {
    const double scaled = std::fabs(value) * 1000.0; // off by at most 1e-7 below 1e9
    if (!(scaled < 1e9)) {
        return std::nullopt;
    }
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-6) {
        return std::nullopt;
    }
    const auto thousandths = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1U : 0U);
    std::string text = std::signbit(value) ? "-" : "";
    text.append(std::to_string(thousandths / 1000));
    const auto decimals = static_cast<unsigned>(thousandths % 1000);
    text.push_back('.');
    text.push_back(static_cast<char>('0' + decimals / 100));
    text.push_back(static_cast<char>('0' + decimals / 10 % 10));
    text.push_back(static_cast<char>('0' + decimals % 10));
    return text;
}

} // namespace

std::string formatTwips(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    std::string text;
    if (auto fast = fastFixed3(value)) {
        text = std::move(*fast);
    } else {
        std::array<char, 400> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, 3);
        text.assign(buffer.data(), result.ptr);
    }
    while (text.size() > 1 && text.back() == '0' && text[text.size() - 2] != '.') {
        text.pop_back();
    }
    if (text == "-0.0") {
        text = "0.0";
    }
    return text;
}

} // namespace keturo::writers
