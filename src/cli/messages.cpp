#include "messages.h"

#include "writers/writers.h"

namespace keturo::cli {

bool parseLanguage(std::string_view word, Language& language) {
    if (word.empty() || word == "en") {
        language = Language::English;
        return true;
    }
    if (word == "nl") {
        language = Language::Dutch;
        return true;
    }
    return false;
}

Language requestedLanguage(std::span<const std::string_view> args) {
    constexpr std::string_view kInline = "--lang=";
    Language language = Language::English;
    for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        std::string_view word;
        if (args[i].starts_with(kInline)) {
            word = args[i].substr(kInline.size());
        } else if (args[i] == "--lang" && i + 1 < args.size()) {
            word = args[i + 1];
        } else {
            continue;
        }
        // Any --lang nl on the line makes the messages Dutch, even one the options refuse.
        Language named = Language::English;
        if (parseLanguage(word, named) && named == Language::Dutch) {
            language = Language::Dutch;
        }
    }
    return language;
}

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    static constexpr std::string_view kHex = "0123456789abcdef";
    const auto hexByte = [&out](unsigned char byte) {
        out.append("\\x");
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 0xF]);
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            switch (byte) {
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    hexByte(byte);
                } else {
                    out.push_back(static_cast<char>(byte));
                }
            }
            ++i;
            continue;
        }
        const std::size_t length = writers::utf8SequenceLength(text.substr(i));
        // C1 controls (U+0080 to U+009F) are two bytes, C2 80 to C2 9F.
        const bool c1 =
            length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (length == 0 || c1) {
            hexByte(byte);
            if (c1) {
                hexByte(static_cast<unsigned char>(text[i + 1]));
            }
            i += c1 ? 2 : 1;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

} // namespace keturo::cli
