#pragma once
// Texts that results carry exist in Dutch and English; both live side by side so a result can be
// shown on either screen set without asking the engine again.

#include <string_view>

namespace keturo {

enum class Language { Dutch, English };

struct BiText {
    std::string_view nl;
    std::string_view en;

    [[nodiscard]] constexpr std::string_view in(Language language) const {
        return language == Language::Dutch ? nl : en;
    }
    [[nodiscard]] constexpr bool empty() const { return nl.empty() && en.empty(); }
    friend constexpr bool operator==(const BiText&, const BiText&) = default;
};

// The same text in both languages.
constexpr BiText both(std::string_view text) {
    return {text, text};
}

// The Dutch or the English text.
constexpr std::string_view say(Language language, std::string_view nl, std::string_view en) {
    return language == Language::Dutch ? nl : en;
}

} // namespace keturo
