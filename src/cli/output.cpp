#include "output.h"

#include "messages.h"
#include "writers/writers.h"

namespace keturo::cli {

using namespace std::string_view_literals;
using writers::appendJsonString;
using writers::formatTwips;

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

} // namespace

std::string itemJson(const ItemOutcome& item, Language language) {
    std::string out;
    out.reserve(512);
    appendItemJson(out, item, language);
    return out;
}

void appendItemJson(std::string& out, const ItemOutcome& item, Language language) {
    const Presentation p = presentationOf(item, language);
    out.append("{\"tag\": "sv);
    appendJsonString(out, item.tag);
    out.append(", \"table\": "sv);
    out.append(p.table ? std::to_string(*p.table) : "null");
    out.append(", \"category\": "sv);
    appendJsonString(out, p.categoryName());
    out.append(", \"category_code\": "sv);
    appendJsonString(out, categoryCodeName(p.category));
    out.append(", \"exception\": "sv).append(boolText(p.exception));
    out.append(", \"modules\": "sv);
    appendJsonString(out, p.modulesText());
    out.append(", \"product\": "sv);
    if (p.classified) {
        // A safety accessory has no table: no product, rule or marker.
        if (p.productText.empty()) {
            out.append("null"sv);
        } else {
            appendJsonString(out, p.productText);
        }
        out.append(", \"rule\": "sv).append(p.rule > 0 ? std::to_string(p.rule) : "null");
        out.append(", \"rule_text\": "sv);
        appendJsonString(out, ruleText(item, p));
        if (p.table) {
            out.append(", \"marker\": {\"left\": "sv).append(formatTwips(p.marker.left));
            out.append(", \"top\": "sv).append(formatTwips(p.marker.top)).append("}"sv);
        } else {
            out.append(", \"marker\": null"sv);
        }
    } else {
        out.append("null, \"rule\": null, \"rule_text\": null, \"marker\": null"sv);
    }
    out.append(", \"directive\": "sv);
    appendJsonString(out, editionName(p.edition));
    out.append(", \"group\": "sv);
    out.append(item.group ? std::to_string(static_cast<int>(*item.group)) : "null");
    out.append(", \"group_reason\": "sv);
    if (item.groupReason.empty()) {
        out.append("null"sv);
    } else {
        appendJsonString(out, item.groupReason);
    }
    out.append(", \"kvi\": "sv);
    if (item.kvi && p.classified) {
        appendKviJson(out, *item.kvi, language);
    } else {
        out.append("null"sv);
    }
    out.append(", \"error\": "sv);
    if (item.error) {
        out.append("{\"code\": "sv);
        appendJsonString(out, errorCode(item.error->kind));
        out.append(", \"message\": "sv);
        appendJsonString(out, item.error->text(language));
        out.append("}"sv);
    } else {
        out.append("null"sv);
    }
    out.append("}"sv);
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
    const Presentation p = presentationOf(item, language);
    if (!item.groupReason.empty()) {
        // "1: H220 (flammable gas, category 1)": the reason without its "group ".
        const std::size_t number = item.groupReason.find(' ') + 1;
        line(dutch ? "Stofgroep:  " : "Group:      ",
             std::string_view(item.groupReason).substr(number));
    }
    if (p.table) {
        line(dutch ? "Tabel:      " : "Table:      ", std::to_string(*p.table));
    }
    if (!p.classified) {
        line(dutch ? "Categorie:  " : "Category:   ", p.categoryName());
        line(dutch ? "Fout:       " : "Error:      ", escapeControls(item.error->text(language)));
        return out;
    }
    std::string category = p.categoryWithException();
    if (p.table) {
        category.append(dutch ? "  (regel " : "  (rule ");
        category.append(std::to_string(p.rule));
        category.append(dutch ? " van tabel " : " of table ");
        category.append(std::to_string(*p.table));
        category.append(")"sv);
    }
    line(dutch ? "Categorie:  " : "Category:   ", category);
    line(dutch ? "Waarom:     " : "Why:        ", ruleText(item, p));
    line("Modules:    ", p.modulesText());
    // The product named as the screens name it ("PS * V"), its label as wide as the others.
    if (!p.productText.empty()) {
        std::string product(sizeCaptionsFor(p.size).product);
        product.append(":");
        product.resize(std::max<std::size_t>(product.size() + 1, 12), ' ');
        line(product, p.productText);
    }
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
        line(dutch ? "Fout:       " : "Error:      ", escapeControls(item.error->text(language)));
    }
    return out;
}

} // namespace keturo::cli
