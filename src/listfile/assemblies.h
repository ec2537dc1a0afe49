#pragma once
// The assemblies of an equipment list: the items that name the same assembly, and the three parts
// of its assessment (engine/accessories.h), as keturo-cli assemblies writes them and the desktop
// list shows them.

#include "engine/accessories.h"
#include "items/evaluation.h"

#include <string>
#include <vector>

namespace keturo::listfile {

struct AssemblyRow {
    std::string name;
    std::vector<std::string> tags; // its items, in the list's order
    AssemblyResult result;
};

// Gathers the items that name an assembly, row by row; the assemblies come out in the order they
// were first named.
class AssemblyGatherer {
public:
    void add(const items::ItemSpec& spec, const items::ItemOutcome& item, Language language);
    // An item of `assembly` as assemblyItem made it (nothing when `assembly` is empty).
    void add(const std::string& assembly, AssemblyItem member);
    [[nodiscard]] std::vector<AssemblyRow> assemblies() const;

private:
    struct Group {
        std::string name;
        std::vector<AssemblyItem> items;
    };
    std::vector<Group> groups_;
};

// An item as its assembly sees it: its tag, whether it is a safety accessory, its category or its
// error (in `language`), and the tags it protects.
AssemblyItem assemblyItem(const items::ItemSpec& spec, const items::ItemOutcome& item,
                          Language language);

// assembly,items,integration_category,integration_modules,protection_category,protection_modules,
// error
std::string_view assembliesCsvHeader();
void appendAssemblyCsvRow(std::string& out, const AssemblyRow& row, Language language,
                          DirectiveEdition edition);
void appendAssemblyJson(std::string& out, const AssemblyRow& row, Language language,
                        DirectiveEdition edition);
// The tags, `separator` between them ("V-1 P-1", "V-1, P-1").
std::string joinedTags(const std::vector<std::string>& tags, std::string_view separator);
// A part's category as a list names it ("III", "Art. 3, par. 3"); empty when it has none.
std::string partCategory(const AssemblyPart& part, Language language, DirectiveEdition edition);
std::string partModules(const AssemblyPart& part, Language language, DirectiveEdition edition);

} // namespace keturo::listfile
