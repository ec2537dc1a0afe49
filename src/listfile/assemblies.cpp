#include "assemblies.h"

#include "writers/writers.h"

#include <algorithm>

namespace keturo::listfile {

using namespace std::string_view_literals;

AssemblyItem assemblyItem(const items::ItemSpec& spec, const items::ItemOutcome& item,
                          Language language) {
    AssemblyItem member;
    member.tag = spec.tag;
    member.safetyAccessory = spec.record.type == EquipmentType::SafetyAccessory;
    if (item.classified()) {
        member.category = item.determination.classification.category;
    } else {
        member.error = item.error ? item.error->text(language) : std::string();
    }
    // The tags it protects, separated by blanks.
    std::string_view rest = spec.protects;
    while (!rest.empty()) {
        const std::size_t start = rest.find_first_not_of(" \t");
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = rest.find_first_of(" \t", start);
        member.protects.emplace_back(rest.substr(start, end - start));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    return member;
}

void AssemblyGatherer::add(const items::ItemSpec& spec, const items::ItemOutcome& item,
                           Language language) {
    if (!spec.assembly.empty()) {
        add(spec.assembly, assemblyItem(spec, item, language));
    }
}

void AssemblyGatherer::add(const std::string& assembly, AssemblyItem member) {
    if (assembly.empty()) {
        return;
    }
    auto group = std::find_if(groups_.begin(), groups_.end(),
                              [&assembly](const Group& g) { return g.name == assembly; });
    if (group == groups_.end()) {
        groups_.push_back({assembly, {}});
        group = groups_.end() - 1;
    }
    group->items.push_back(std::move(member));
}

std::vector<AssemblyRow> AssemblyGatherer::assemblies() const {
    std::vector<AssemblyRow> rows;
    rows.reserve(groups_.size());
    for (const Group& group : groups_) {
        AssemblyRow row{group.name, {}, evaluateAssembly(group.items)};
        for (const AssemblyItem& item : group.items) {
            row.tags.push_back(item.tag);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string partCategory(const AssemblyPart& part, Language language, DirectiveEdition edition) {
    return part.category ? std::string(categoryText(*part.category, edition).text.in(language))
                         : std::string();
}

std::string partModules(const AssemblyPart& part, Language language, DirectiveEdition edition) {
    return part.category ? std::string(modulesFor(*part.category, edition).text.in(language))
                         : std::string();
}

std::string joinedTags(const std::vector<std::string>& tags, std::string_view separator) {
    std::string out;
    for (const std::string& tag : tags) {
        out.append(out.empty() ? "" : separator).append(tag);
    }
    return out;
}

std::string_view assembliesCsvHeader() {
    return "assembly,items,integration_category,integration_modules,protection_category,"
           "protection_modules,error";
}

namespace {

void appendJsonList(std::string& out, const std::vector<std::string>& texts) {
    out.push_back('[');
    for (std::size_t i = 0; i < texts.size(); ++i) {
        out.append(i == 0 ? "" : ", ");
        writers::appendJsonString(out, texts[i]);
    }
    out.push_back(']');
}

void appendJsonText(std::string& out, const std::string& text) {
    if (text.empty()) {
        out.append("null"sv);
    } else {
        writers::appendJsonString(out, text);
    }
}

} // namespace

void appendAssemblyCsvRow(std::string& out, const AssemblyRow& row, Language language,
                          DirectiveEdition edition) {
    const AssemblyResult& r = row.result;
    bool first = true;
    for (const std::string& field :
         {row.name, joinedTags(row.tags, " "), partCategory(r.integration, language, edition),
          partModules(r.integration, language, edition),
          partCategory(r.protection, language, edition),
          partModules(r.protection, language, edition), assemblyErrorText(r, language)}) {
        if (!first) {
            out.push_back(',');
        }
        first = false;
        writers::appendCsvField(out, field);
    }
}

void appendAssemblyJson(std::string& out, const AssemblyRow& row, Language language,
                        DirectiveEdition edition) {
    const AssemblyResult& r = row.result;
    out.append("{\"assembly\": "sv);
    writers::appendJsonString(out, row.name);
    out.append(", \"items\": "sv);
    appendJsonList(out, row.tags);
    for (const auto& [name, part] :
         {std::pair{"integration"sv, &r.integration}, std::pair{"protection"sv, &r.protection}}) {
        out.append(", \""sv).append(name).append("_category\": "sv);
        appendJsonText(out, partCategory(*part, language, edition));
        out.append(", \""sv).append(name).append("_modules\": "sv);
        appendJsonText(out, partModules(*part, language, edition));
        out.append(", \""sv).append(name).append("_deciding\": "sv);
        appendJsonList(out, part->deciding);
        out.append(", \""sv).append(name).append("_covers\": "sv);
        appendJsonList(out, part->covered);
    }
    out.append(", \"error\": "sv);
    appendJsonText(out, assemblyErrorText(r, language));
    out.append("}"sv);
}

} // namespace keturo::listfile
