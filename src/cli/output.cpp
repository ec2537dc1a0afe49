#include "output.h"

#include <array>
#include <charconv>
#include <cmath>

namespace keturo::cli {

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

void appendJsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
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
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr std::string_view kHex = "0123456789abcdef";
                out.append("\\u00");
                out.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
                out.push_back(kHex[static_cast<unsigned char>(c) & 0xF]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}

void appendCsvField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n;\t") == std::string_view::npos) {
        out.append(text);
        return;
    }
    out.push_back('"');
    for (const char c : text) {
        if (c == '"') {
            out.push_back('"');
        }
        out.push_back(c);
    }
    out.push_back('"');
}

std::string formatTwips(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 3);
    std::string text(buffer.data(), result.ptr);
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
        out.append("{\"applicable\": false, \"message\": ");
        appendJsonString(out, kvi.message);
        out.append("}");
        return;
    }
    const KviResult& r = kvi.result;
    out.append("{\"applicable\": true, \"table\": ");
    appendJsonString(out, r.table);
    out.append(", \"class_text\": ");
    appendJsonString(out, r.classText.in(language));
    out.append(", \"category_shown\": ");
    appendJsonString(out, r.categoryShown.in(language));
    out.append(", \"verdict\": ");
    appendJsonString(out, verdictCodeName(r.verdict));
    out.append(", \"verdict_text\": ");
    appendJsonString(out, r.verdictText(language));
    out.append(", \"care_note\": ").append(boolText(r.careNote));
    out.append(", \"additional_data\": ");
    appendJsonString(out, additionalDataName(r.additionalData));
    out.append(", \"unstable_marker\": ").append(boolText(r.unstableMarker));
    out.append(", \"temperature_marker\": ").append(boolText(r.temperatureMarker));
    out.append(", \"reclassification_note\": ").append(boolText(r.reclassificationNote));
    out.append(", \"exception_line\": ").append(boolText(r.exceptionLine6b));
    out.append("}");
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
    const bool done = classified(item);
    const CategoryCode code = done ? item.classification.category : CategoryCode::Undetermined;
    out.append("{\"tag\": ");
    appendJsonString(out, item.tag);
    out.append(", \"table\": ");
    out.append(item.table ? std::to_string(*item.table) : "null");
    out.append(", \"category\": ");
    appendJsonString(out, categoryShownText(item, language));
    out.append(", \"category_code\": ");
    appendJsonString(out, categoryCodeName(code));
    out.append(", \"exception\": ").append(boolText(done && item.classification.exception));
    out.append(", \"modules\": ");
    appendJsonString(out, modulesFor(code).text.in(language));
    out.append(", \"product\": ");
    if (done) {
        appendJsonString(out, item.product);
        out.append(", \"rule\": ").append(std::to_string(item.classification.rule));
        out.append(", \"marker\": {\"left\": ").append(formatTwips(item.marker.left));
        out.append(", \"top\": ").append(formatTwips(item.marker.top)).append("}");
    } else {
        out.append("null, \"rule\": null, \"marker\": null");
    }
    out.append(", \"kvi\": ");
    if (item.kvi && done) {
        appendKviJson(out, *item.kvi, language);
    } else {
        out.append("null");
    }
    out.append(", \"error\": ");
    if (item.error) {
        out.append("{\"code\": ");
        appendJsonString(out, item.error->code);
        out.append(", \"message\": ");
        appendJsonString(out, item.error->message);
        out.append("}");
    } else {
        out.append("null");
    }
    out.append("}");
    return out;
}

std::string_view csvHeader() {
    return "tag,table,category,exception,modules,product,rule,kvi_table,kvi_verdict,kvi_care_note,"
           "error";
}

std::string itemCsvRow(const ItemOutcome& item, Language language) {
    std::string out;
    out.reserve(256);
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
            out.append(",not_applicable,false");
        }
    } else {
        out.append(",,");
    }
    out.push_back(',');
    if (item.error) {
        appendCsvField(out, item.error->message);
    }
    return out;
}

std::string itemText(const ItemOutcome& item, Language language) {
    const bool dutch = language == Language::Dutch;
    std::string out;
    const auto line = [&out](std::string_view label, std::string_view value) {
        out.append(label);
        out.append(value);
        out.push_back('\n');
    };
    if (!item.tag.empty()) {
        line(dutch ? "Kenmerk:    " : "Tag:        ", item.tag);
    }
    if (item.table) {
        line(dutch ? "Tabel:      " : "Table:      ", std::to_string(*item.table));
    }
    if (!classified(item)) {
        line(dutch ? "Categorie:  " : "Category:   ", "?");
        line(dutch ? "Fout:       " : "Error:      ", item.error->message);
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
    category.append(")");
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
                    .append(")");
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
        line(dutch ? "Fout:       " : "Error:      ", item.error->message);
    }
    return out;
}

} // namespace keturo::cli
