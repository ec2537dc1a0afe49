#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace keturo {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A number taken apart into the pieces std::from_chars wants, plus what tells an overflow from
// an underflow when the value is out of the range of a double.
struct Scanned {
    std::string ascii;             // "-123.45e-6": separators normalised
    std::int64_t exponent = 0;     // saturated exponent value
    std::int64_t leadingPlace = 0; // decimal place of the first significant digit, exponent aside
    bool anySignificantDigit = false;
};

class Scanner {
public:
    Scanner(std::string_view text, const NumberFormat& format) : text_(text), format_(format) {}

    std::optional<Scanned> scan() {
        if (!text_.empty() && (text_.front() == '+' || text_.front() == '-')) {
            if (text_.front() == '-') {
                out_.ascii.push_back('-');
            }
            text_.remove_prefix(1);
        }
        if (!scanInteger()) {
            return std::nullopt;
        }
        if (!format_.decimal.empty() && text_.starts_with(format_.decimal)) {
            text_.remove_prefix(format_.decimal.size());
            out_.ascii.push_back('.');
            scanFraction();
        }
        if (digits_ == 0) {
            return std::nullopt;
        }
        if (!text_.empty() && (text_.front() == 'e' || text_.front() == 'E')) {
            text_.remove_prefix(1);
            if (!scanExponent()) {
                return std::nullopt;
            }
        }
        if (!text_.empty()) {
            return std::nullopt;
        }
        return out_;
    }

private:
    bool groupingAllowed() const {
        return !format_.group.empty() && format_.group != format_.decimal;
    }

    void takeDigit(char c) {
        out_.ascii.push_back(c);
        ++digits_;
    }

    // Integer digits; group separators only between groups of three, the first group 1 to 3.
    bool scanInteger() {
        int groupLength = 0;
        bool grouped = false;
        std::int64_t integerDigits = 0;
        bool seenSignificant = false;
        while (!text_.empty()) {
            const char c = text_.front();
            if (isDigit(c)) {
                takeDigit(c);
                ++groupLength;
                if (c != '0' || seenSignificant) {
                    seenSignificant = true;
                    ++integerDigits;
                }
                text_.remove_prefix(1);
                continue;
            }
            if (groupingAllowed() && text_.starts_with(format_.group)) {
                if (groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3)) {
                    return false;
                }
                grouped = true;
                groupLength = 0;
                text_.remove_prefix(format_.group.size());
                if (text_.empty() || !isDigit(text_.front())) {
                    return false;
                }
                continue;
            }
            break;
        }
        if (grouped && groupLength != 3) {
            return false;
        }
        if (seenSignificant) {
            out_.anySignificantDigit = true;
            out_.leadingPlace = integerDigits - 1;
        }
        return true;
    }

    void scanFraction() {
        std::int64_t place = -1;
        while (!text_.empty() && isDigit(text_.front())) {
            const char c = text_.front();
            takeDigit(c);
            if (c != '0' && !out_.anySignificantDigit) {
                out_.anySignificantDigit = true;
                out_.leadingPlace = place;
            }
            --place;
            text_.remove_prefix(1);
        }
    }

    bool scanExponent() {
        bool negative = false;
        if (!text_.empty() && (text_.front() == '+' || text_.front() == '-')) {
            negative = text_.front() == '-';
            text_.remove_prefix(1);
        }
        if (text_.empty() || !isDigit(text_.front())) {
            return false;
        }
        out_.ascii.push_back('e');
        if (negative) {
            out_.ascii.push_back('-');
        }
        constexpr std::int64_t kSaturation = 1'000'000'000;
        std::int64_t value = 0;
        while (!text_.empty() && isDigit(text_.front())) {
            out_.ascii.push_back(text_.front());
            value = std::min(kSaturation, value * 10 + (text_.front() - '0'));
            text_.remove_prefix(1);
        }
        out_.exponent = negative ? -value : value;
        return true;
    }

    std::string_view text_;
    const NumberFormat& format_;
    Scanned out_;
    int digits_ = 0;
};

std::string withDecimal(std::string ascii, const NumberFormat& format) {
    const auto dot = ascii.find('.');
    if (dot != std::string::npos) {
        ascii.replace(dot, 1, format.decimal);
    }
    return ascii;
}

} // namespace

std::optional<double> parseLocaleNumber(std::string_view text, const NumberFormat& format) {
    auto scanned = Scanner(trimmed(text), format).scan();
    if (!scanned) {
        return std::nullopt;
    }
    const std::string& ascii = scanned->ascii;
    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Beyond the range of a double: too large is not a number we can work with; too small
        // is zero for every purpose here (no threshold lies near 1e-308).
        const std::int64_t magnitude = scanned->leadingPlace + scanned->exponent;
        if (scanned->anySignificantDigit && magnitude < 0) {
            return ascii.front() == '-' ? -0.0 : 0.0;
        }
        return std::nullopt;
    }
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string formatFixed(std::string_view text, const NumberFormat& format) {
    const auto value = parseLocaleNumber(text, format);
    if (!value) {
        return std::string(text);
    }
    // 309 integer digits at most for a finite double, plus sign, point and two decimals.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *value,
                                      std::chars_format::fixed, 2);
    std::string ascii(buffer.data(), result.ptr);
    if (ascii == "-0.00") {
        ascii = "0.00"; // a tiny negative value rounds to zero; a signed zero only confuses
    }
    return withDecimal(std::move(ascii), format);
}

std::string formatGeneral(double value, const NumberFormat& format) {
    if (!std::isfinite(value)) {
        return "?";
    }
    if (value == 0.0) {
        return "0";
    }
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    std::string ascii(buffer.data(), result.ptr);
    for (char& c : ascii) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return withDecimal(std::move(ascii), format);
}

} // namespace keturo
