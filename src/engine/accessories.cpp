#include "accessories.h"

#include "rule_text.h"
#include "table_selection.h"

#include <algorithm>

namespace keturo {
namespace {

EquipmentRecord sideRecord(const PressureAccessoryInputs& inputs, EquipmentType type,
                           const std::string& size) {
    EquipmentRecord record;
    record.type = type;
    record.state = inputs.state;
    record.group = inputs.group;
    record.kviWanted = false;
    record.designPressureText = inputs.psText;
    record.kviPressureText = inputs.psText;
    record.sizeText = size;
    record.unstableGas = inputs.unstableGas;
    record.designTempAbove350 = inputs.designTempAbove350;
    return record;
}

// "volume → tabel 1, categorie II", with the table's question named as this program asks it.
std::string sideWords(const Determination& d, bool volume, Language language,
                      DirectiveEdition edition) {
    std::string out(volume ? say(language, "volume", "volume") : "DN");
    out.append(" \u2192 ").append(say(language, "tabel ", "table "));
    out.append(std::to_string(d.table.value_or(0))).append(", ");
    out.append(categoryWords(d.classification.category, language, edition));
    if (d.table && questionOf(*d.table) != Question::None) {
        out.append(volume ? say(language,
                                " (vraag van de tabel gesteld als voor een drukvat: de "
                                "lezing van dit programma)",
                                " (the table's question asked as of a vessel: this program's "
                                "reading)")
                          : say(language,
                                " (vraag van de tabel gesteld als voor een leiding: de "
                                "lezing van dit programma)",
                                " (the table's question asked as of piping: this program's "
                                "reading)"));
    }
    return out;
}

bool hasTag(const std::vector<std::string>& tags, const std::string& tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// The highest category of `members` (indexes into `items`), the items of that category, and
// every member's tag.
AssemblyPart highest(std::span<const AssemblyItem> items, const std::vector<std::size_t>& members) {
    AssemblyPart part;
    for (const std::size_t i : members) {
        const AssemblyItem& item = items[i];
        part.covered.push_back(item.tag);
        if (!part.category || categoryRank(*item.category) > categoryRank(*part.category)) {
            part.category = item.category;
            part.deciding.clear();
        }
        if (item.category == part.category) {
            part.deciding.push_back(item.tag);
        }
    }
    return part;
}

} // namespace

const AccessorySources& accessorySources() {
    // Read in the Dutch text of Directive 2014/68/EU (OJ L 189, 27.6.2014), Annex II, points 2
    // and 3; Article 14(6)(a) to (c) as the Commission's guidelines C-07 and C-15 name its parts,
    // and its predecessor, Directive 97/23/EC, Article 10(2)(a) to (c), as transposed word for
    // word.
    static const AccessorySources kSources{
        "Directive 2014/68/EU, Annex II, point 2 (97/23/EC: Annex II, point 2)",
        "Directive 2014/68/EU, Annex II, point 3 (97/23/EC: Annex II, point 3)",
        "Directive 2014/68/EU, Article 14(6)(a) to (c) (97/23/EC: Article 10(2)(a) to (c))",
    };
    return kSources;
}

int categoryRank(CategoryCode code) {
    switch (code) {
    case CategoryCode::NotApplicable:
        return 0;
    case CategoryCode::Article3:
        return 1;
    case CategoryCode::CatI:
        return 2;
    case CategoryCode::CatII:
        return 3;
    case CategoryCode::CatIII:
        return 4;
    case CategoryCode::CatIV:
        return 5;
    case CategoryCode::GuidelineNote:
    case CategoryCode::Undetermined:
        break;
    }
    return -1;
}

std::optional<PressureAccessoryResult>
classifyPressureAccessory(const PressureAccessoryInputs& inputs, const NumberFormat& format,
                          NumberReading reading, DirectiveEdition edition) {
    const bool volume = !inputs.volumeText.empty();
    const bool dn = !inputs.dnText.empty();
    if (!volume && !dn) {
        return std::nullopt;
    }
    PressureAccessoryResult result;
    if (volume) {
        result.byVolume = determine(sideRecord(inputs, EquipmentType::Vessel, inputs.volumeText),
                                    format, reading, edition);
    }
    if (dn) {
        result.byDn = determine(sideRecord(inputs, EquipmentType::Piping, inputs.dnText), format,
                                reading, edition);
    }
    if (!volume || !dn) {
        result.dnDecided = dn;
        return result;
    }
    // A side that failed is the accessory's: the vessel side first.
    if (!result.byVolume->ok() || !result.byDn->ok()) {
        result.dnDecided = result.byVolume->ok();
        return result;
    }
    const CategoryCode v = result.byVolume->classification.category;
    const CategoryCode d = result.byDn->classification.category;
    result.dnDecided = categoryRank(d) > categoryRank(v);
    result.guidelineNoteBeside =
        (v == CategoryCode::GuidelineNote) != (d == CategoryCode::GuidelineNote);
    return result;
}

std::string pressureAccessorySentence(const PressureAccessoryResult& result, Language language,
                                      DirectiveEdition edition) {
    if (!result.ok()) {
        return {};
    }
    std::string out(say(language, "drukhoudende appendage: ", "pressure accessory: "));
    if (result.byVolume) {
        out.append(sideWords(*result.byVolume, true, language, edition));
    }
    if (result.byVolume && result.byDn) {
        out.append("; ");
    }
    if (result.byDn) {
        out.append(sideWords(*result.byDn, false, language, edition));
    }
    if (result.byVolume && result.byDn) {
        out.append(say(language, "; de hoogste geldt \u2192 ", "; the higher applies \u2192 "));
        out.append(categoryWords(result.decided().classification.category, language, edition));
        if (result.guidelineNoteBeside) {
            out.append(" (").append(
                categoryText(CategoryCode::GuidelineNote, edition).text.in(language));
            out.append(")");
        }
    }
    return out;
}

SafetyAccessoryResult classifySafetyAccessory(std::optional<CategoryCode> protectedCategory) {
    if (protectedCategory) {
        return {*protectedCategory, true};
    }
    return {CategoryCode::CatIV, false};
}

std::string safetyAccessorySentence(const SafetyAccessoryResult& result, Language language,
                                    DirectiveEdition edition) {
    if (!result.exception) {
        return std::string(say(language, "veiligheidsappendage: ", "safety accessory: ")) +
               categoryWords(result.category, language, edition);
    }
    return std::string(say(language,
                           "veiligheidsappendage vervaardigd voor specifieke apparatuur: ",
                           "safety accessory manufactured for specific equipment: ")) +
           categoryWords(result.category, language, edition) +
           std::string(say(language, ", die van de te beveiligen apparatuur (uitzondering)",
                           ", that of the equipment it protects (exception)"));
}

AssemblyResult evaluateAssembly(std::span<const AssemblyItem> items) {
    AssemblyResult result;
    std::vector<std::size_t> others;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].category) {
            result.problem = AssemblyProblem::ItemError;
            result.item = items[i].tag;
            result.itemError = items[i].error;
            return result;
        }
        if (!items[i].safetyAccessory) {
            others.push_back(i);
        }
    }
    if (others.empty()) {
        result.problem = AssemblyProblem::NoItems;
        return result;
    }
    // The items the safety accessories name, each once, in the assembly's order.
    std::vector<std::string> named;
    for (const AssemblyItem& item : items) {
        for (const std::string& tag : item.protects) {
            const auto count = std::count_if(
                items.begin(), items.end(), [&tag](const AssemblyItem& i) { return i.tag == tag; });
            if (count != 1) {
                result.problem = count == 0 ? AssemblyProblem::UnknownProtected
                                            : AssemblyProblem::AmbiguousProtected;
                result.item = item.tag;
                result.named = tag;
                return result;
            }
            if (!hasTag(named, tag)) {
                named.push_back(tag);
            }
        }
    }
    result.integration = highest(items, others);
    std::vector<std::size_t> protectedItems;
    if (named.empty()) {
        protectedItems = others;
    } else {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (hasTag(named, items[i].tag)) {
                protectedItems.push_back(i);
            }
        }
    }
    result.protection = highest(items, protectedItems);
    return result;
}

std::string assemblyErrorText(const AssemblyResult& result, Language language) {
    const auto quoted = [](const std::string& text) { return "'" + text + "'"; };
    switch (result.problem) {
    case AssemblyProblem::None:
        return {};
    case AssemblyProblem::ItemError:
        return std::string(say(language, "item ", "item ")) + quoted(result.item) +
               std::string(say(language, " heeft een fout: ", " has an error: ")) +
               result.itemError;
    case AssemblyProblem::UnknownProtected:
    case AssemblyProblem::AmbiguousProtected:
        return quoted(result.named) +
               std::string(say(language, ", genoemd in protects van ", ", named in protects of ")) +
               quoted(result.item) +
               std::string(
                   result.problem == AssemblyProblem::UnknownProtected
                       ? say(language, ", staat niet in het samenstel", ", is not in the assembly")
                       : say(language, ", is het kenmerk van meer dan één item",
                             ", is the tag of more than one item"));
    case AssemblyProblem::NoItems:
        return std::string(say(language,
                               "het samenstel heeft geen item behalve veiligheidsappendages",
                               "the assembly has no item other than safety accessories"));
    }
    return {};
}

} // namespace keturo
