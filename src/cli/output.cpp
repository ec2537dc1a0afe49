#include "output.h"

#include "messages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace keturo::cli {

using namespace std::string_view_literals;

bool OutputBuffer::flush() {
    if (!text_.empty()) {
        if (std::fwrite(text_.data(), 1, text_.size(), file_) != text_.size()) {
            failed_ = true;
        }
        text_.clear();
    }
    if (std::fflush(file_) != 0) {
        failed_ = true;
    }
    return !failed_;
}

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
    const bool formula = !text.empty() && startsFormula(text.front());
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

namespace {

std::string_view boolText(bool value) {
    return value ? "true" : "false";
}

void appendKviJson(std::string& out, const KviOutcome& kvi, Language language) {
    if (!kvi.applicable) {
        out.append("{\"applicable\": false, \"message\": "sv);
        appendJsonString(out, kvi.message);
        out.append("}"sv);
        return;
    }
    const KviResult& r = kvi.result;
    out.append("{\"applicable\": true, \"table\": "sv);
    appendJsonString(out, r.table);
    out.append(", \"class_text\": "sv);
    appendJsonString(out, r.classText.in(language));
    out.append(", \"category_shown\": "sv);
    appendJsonString(out, r.categoryShown.in(language));
    out.append(", \"verdict\": "sv);
    appendJsonString(out, verdictCodeName(r.verdict));
    out.append(", \"verdict_text\": "sv);
    appendJsonString(out, r.verdictText(language));
    out.append(", \"care_note\": "sv).append(boolText(r.careNote));
    out.append(", \"additional_data\": "sv);
    appendJsonString(out, additionalDataName(r.additionalData));
    out.append(", \"unstable_marker\": "sv).append(boolText(r.unstableMarker));
    out.append(", \"temperature_marker\": "sv).append(boolText(r.temperatureMarker));
    out.append(", \"reclassification_note\": "sv).append(boolText(r.reclassificationNote));
    out.append(", \"exception_line\": "sv).append(boolText(r.exceptionLine6b));
    out.append("}"sv);
}

std::string_view categoryShownText(const ItemOutcome& item, Language language) {
    const CategoryCode code = item.error && item.error->code != "invalid_purpose"
                                  ? CategoryCode::Undetermined
                                  : item.classification.category;
    return categoryText(code).text.in(language);
}

bool classified(const ItemOutcome& item) {
    return !item.error || item.error->code == "invalid_purpose";
}

} // namespace

std::string itemJson(const ItemOutcome& item, Language language) {
    std::string out;
    out.reserve(512);
    appendItemJson(out, item, language);
    return out;
}

void appendItemJson(std::string& out, const ItemOutcome& item, Language language) {
    const bool done = classified(item);
    const CategoryCode code = done ? item.classification.category : CategoryCode::Undetermined;
    out.append("{\"tag\": "sv);
    appendJsonString(out, item.tag);
    out.append(", \"table\": "sv);
    out.append(item.table ? std::to_string(*item.table) : "null");
    out.append(", \"category\": "sv);
    appendJsonString(out, categoryShownText(item, language));
    out.append(", \"category_code\": "sv);
    appendJsonString(out, categoryCodeName(code));
    out.append(", \"exception\": "sv).append(boolText(done && item.classification.exception));
    out.append(", \"modules\": "sv);
    appendJsonString(out, modulesFor(code).text.in(language));
    out.append(", \"product\": "sv);
    if (done) {
        appendJsonString(out, item.product);
        out.append(", \"rule\": "sv).append(std::to_string(item.classification.rule));
        out.append(", \"marker\": {\"left\": "sv).append(formatTwips(item.marker.left));
        out.append(", \"top\": "sv).append(formatTwips(item.marker.top)).append("}"sv);
    } else {
        out.append("null, \"rule\": null, \"marker\": null"sv);
    }
    out.append(", \"kvi\": "sv);
    if (item.kvi && done) {
        appendKviJson(out, *item.kvi, language);
    } else {
        out.append("null"sv);
    }
    out.append(", \"error\": "sv);
    if (item.error) {
        out.append("{\"code\": "sv);
        appendJsonString(out, item.error->code);
        out.append(", \"message\": "sv);
        appendJsonString(out, item.error->message);
        out.append("}"sv);
    } else {
        out.append("null"sv);
    }
    out.append("}"sv);
}

std::string_view csvHeader() {
    return "tag,table,category,exception,modules,product,rule,kvi_table,kvi_verdict,kvi_care_note,"
           "error";
}

std::string itemCsvRow(const ItemOutcome& item, Language language) {
    std::string out;
    out.reserve(256);
    appendItemCsvRow(out, item, language);
    return out;
}

void appendItemCsvRow(std::string& out, const ItemOutcome& item, Language language) {
    const bool done = classified(item);
    const CategoryCode code = done ? item.classification.category : CategoryCode::Undetermined;
    appendCsvField(out, item.tag);
    out.push_back(',');
    if (item.table) {
        out.append(std::to_string(*item.table));
    }
    out.push_back(',');
    appendCsvField(out, categoryShownText(item, language));
    out.push_back(',');
    out.append(boolText(done && item.classification.exception));
    out.push_back(',');
    appendCsvField(out, modulesFor(code).text.in(language));
    out.push_back(',');
    if (done) {
        out.append(item.product);
        out.push_back(',');
        out.append(std::to_string(item.classification.rule));
    } else {
        out.push_back(',');
    }
    out.push_back(',');
    if (item.kvi && done) {
        if (item.kvi->applicable) {
            out.append(item.kvi->result.table);
            out.push_back(',');
            out.append(verdictCodeName(item.kvi->result.verdict));
            out.push_back(',');
            out.append(boolText(item.kvi->result.careNote));
        } else {
            out.append(",not_applicable,false"sv);
        }
    } else {
        out.append(",,"sv);
    }
    out.push_back(',');
    if (item.error) {
        appendCsvField(out, item.error->message);
    }
}

std::string itemText(const ItemOutcome& item, Language language) {
    const bool dutch = language == Language::Dutch;
    std::string out;
    const auto line = [&out](std::string_view label, std::string_view value) {
        out.append(label);
        out.append(value);
        out.push_back('\n');
    };
    // The tag and an error message may echo the input: escaped, so that they stay on their line.
    if (!item.tag.empty()) {
        line(dutch ? "Kenmerk:    " : "Tag:        ", escapeControls(item.tag));
    }
    if (item.table) {
        line(dutch ? "Tabel:      " : "Table:      ", std::to_string(*item.table));
    }
    if (!classified(item)) {
        line(dutch ? "Categorie:  " : "Category:   ", "?");
        line(dutch ? "Fout:       " : "Error:      ", escapeControls(item.error->message));
        return out;
    }
    const CategoryCode code = item.classification.category;
    std::string category(categoryText(code).text.in(language));
    if (item.classification.exception) {
        category.append(dutch ? " (uitzondering)" : " (exception)");
    }
    category.append(dutch ? "  (regel " : "  (rule ");
    category.append(std::to_string(item.classification.rule));
    category.append(dutch ? " van tabel " : " of table ");
    category.append(std::to_string(item.table.value_or(0)));
    category.append(")"sv);
    line(dutch ? "Categorie:  " : "Category:   ", category);
    line("Modules:    ", modulesFor(code).text.in(language));
    const bool piping = item.table.value_or(0) >= 6;
    line(piping ? "PS * DN:    " : "PS * V:     ", item.product);
    if (item.kvi) {
        if (!item.kvi->applicable) {
            line("KVI:        ", item.kvi->message);
        } else {
            const KviResult& r = item.kvi->result;
            std::string verdict(r.verdictText(language));
            if (!r.table.empty()) {
                verdict.append(dutch ? "  (KVI tabel " : "  (KVI table ")
                    .append(r.table)
                    .append(")"sv);
            }
            if (r.additionalData != AdditionalData::None) {
                verdict.append(dutch ? "  opslagdoel nodig voor tabel "
                                     : "  storage purpose needed for table ");
                verdict.append(additionalDataName(r.additionalData));
            } else if (r.table.empty()) {
                verdict.append(dutch ? "  (stofgroep nog te verfijnen)"
                                     : "  (refine the group with --kvi-class)");
            }
            line("KVI:        ", verdict);
            if (!r.classText.empty()) {
                line(dutch ? "Klasse:     " : "Class:      ", r.classText.in(language));
            }
            if (r.careNote) {
                std::string note(careNoteText());
                while (!note.empty() && (note.back() == '\n' || note.back() == '\r')) {
                    note.pop_back();
                }
                line("            ", note);
            }
        }
    }
    if (item.error) {
        line(dutch ? "Fout:       " : "Error:      ", escapeControls(item.error->message));
    }
    return out;
}

} // namespace keturo::cli
