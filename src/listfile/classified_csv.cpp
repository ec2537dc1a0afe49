#include "classified_csv.h"

#include "writers/writers.h"

namespace keturo::listfile {

using namespace items; // the items a list holds

using namespace std::string_view_literals;
using writers::appendCsvField;

std::string_view boolText(bool value) {
    return value ? "true" : "false";
}

std::string_view csvHeader() {
    return "tag,table,category,exception,modules,product,rule,kvi_table,kvi_verdict,kvi_care_note,"
           "error,directive,group_reason";
}

void appendItemCsvRow(std::string& out, const ItemOutcome& item, Language language) {
    const Presentation p = presentationOf(item, language);
    appendCsvField(out, item.tag);
    out.push_back(',');
    if (p.table) {
        out.append(std::to_string(*p.table));
    }
    out.push_back(',');
    appendCsvField(out, p.categoryName());
    out.push_back(',');
    out.append(boolText(p.exception));
    out.push_back(',');
    appendCsvField(out, p.modulesText());
    out.push_back(',');
    if (p.classified) {
        out.append(p.productText);
        out.push_back(',');
        if (p.rule > 0) { // a safety accessory has no rule of a table
            out.append(std::to_string(p.rule));
        }
    } else {
        out.push_back(',');
    }
    out.push_back(',');
    if (item.kvi && p.classified) {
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
        appendCsvField(out, item.error->text(language));
    }
    out.push_back(',');
    out.append(editionName(p.edition));
    out.push_back(',');
    appendCsvField(out, item.groupReason);
}

} // namespace keturo::listfile
