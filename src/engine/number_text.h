#pragma once
// Reading and writing the numbers the user types (PS, V or DN) and the product shown.
// The separators are a parameter: the GUI takes them from the user's locale, the command
// line uses '.' unless told otherwise.

#include <optional>
#include <string>
#include <string_view>

namespace keturo {

struct NumberFormat {
    std::string decimal = ".";
    std::string group = ",";

    static NumberFormat dot() { return {".", ","}; }
    static NumberFormat comma() { return {",", "."}; }
};

// The value of a number text, or nothing when the text is not numeric.
// Accepted: surrounding blanks, an optional sign, digits with the decimal separator, group
// separators between the integer digits only in groups of three (so "1.5" on a Dutch locale is
// rejected rather than read as 15), and an exponent (e or E, optional sign).
// Never numeric: empty text, "inf", "nan", and values beyond the range of a double.
// Values too small for a double read as zero.
std::optional<double> parseLocaleNumber(std::string_view text, const NumberFormat& format);

[[nodiscard]] inline bool isNumeric(std::string_view text, const NumberFormat& format) {
    return parseLocaleNumber(text, format).has_value();
}

// Where a number is typed without the user's own locale to go by (the options of keturo-cli and
// the equipment lists it reads), a group separator may well be the decimal separator of another
// locale. Such a text is checked before it is read; the screens read with the user's locale and
// need no such check.
enum class Grouping {
    Plain,     // nothing to doubt: parseLocaleNumber reads it
    Ambiguous, // the only separator is one group separator followed by exactly three digits
               // ("1,500" with '.' decimals, "1.500" with ','): 1500 or 1.5, so neither is taken
    ZeroGroup, // a first group of 0 ("0,010" with '.' decimals) is never a grouped number
};
Grouping checkGrouping(std::string_view text, const NumberFormat& format);

// A numeric text rewritten with exactly two decimals, at least one integer digit and no group
// separators (12.5 -> "12,50" on a Dutch locale). A text that is not numeric comes back as is.
std::string formatFixed(std::string_view text, const NumberFormat& format);

// The shortest text of a value with up to 15 significant digits; exponent notation ("1E+20")
// from 1E+15 up and below 1E-4, as general number text does.
std::string formatGeneral(double value, const NumberFormat& format);

// A text that formatFixed or formatGeneral wrote with '.' (NumberFormat::dot()), as they write it
// in `format`: the decimal point replaced by the format's separator.
std::string withDecimal(std::string dotText, const NumberFormat& format);

} // namespace keturo
