// Fuzzes the number reader with the separators of the locales users have: the first byte picks
// the format (seed files start with '0' to '4'), the rest is the text typed in. For the
// command line's two formats, a text holding the group separator that checkGrouping lets pass
// must not read as another number with that separator taken for the decimal one: no number is
// read a thousand times off.
#include "engine/number_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const std::array<keturo::NumberFormat, 5> kFormats{
    keturo::NumberFormat::dot(),           keturo::NumberFormat::comma(),
    keturo::NumberFormat{".", ""},         // no grouping
    keturo::NumberFormat{",", "\xC2\xA0"}, // a no-break space groups digits (French)
    keturo::NumberFormat{".", "'"},        // Swiss
};

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const keturo::NumberFormat& format =
        kFormats[static_cast<std::uint8_t>(data[0] - '0') % kFormats.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto value = keturo::parseLocaleNumber(text, format);
    const bool commandLineFormat = format.decimal != format.group && format.group.size() == 1 &&
                                   (format.group == "," || format.group == ".");
    if (commandLineFormat && value && text.find(format.group) != std::string_view::npos &&
        keturo::checkGrouping(text, format) == keturo::Grouping::Plain) {
        const keturo::NumberFormat swapped{format.group, format.decimal};
        const auto other = keturo::parseLocaleNumber(text, swapped);
        check(!other || *other == *value);
    }
    const std::string fixed = keturo::formatFixed(text, format);
    if (!value) {
        check(fixed == text); // a text that is not numeric comes back as is
        return 0;
    }
    check(std::isfinite(*value));
    // What the program writes back must read again, in the same format.
    const auto reread = keturo::parseLocaleNumber(fixed, format);
    check(reread.has_value());
    check(std::fabs(*reread - *value) <= 0.005 * (1.0 + std::fabs(*value) * 1e-12));
    const std::string general = keturo::formatGeneral(*value, format);
    const auto generalValue = keturo::parseLocaleNumber(general, format);
    check(generalValue.has_value());
    check(std::fabs(*generalValue - *value) <= std::fabs(*value) * 1e-14);
    return 0;
}
