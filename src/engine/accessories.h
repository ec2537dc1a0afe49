#pragma once
// Pressure accessories, safety accessories and assemblies.
//
// A pressure accessory (a valve, a filter, an expansion joint) is classified by its PS, its own
// volume V or its nominal size DN as appropriate, and the fluid group it is intended for, with
// the table for vessels (by V) or for piping (by DN); where both V and DN are appropriate it is
// in the higher of the two categories. A safety accessory (a safety valve, a bursting disc) is in
// category IV, except that one manufactured for specific equipment may be classified in the
// category of the equipment it protects. An assembly's global conformity assessment has three
// parts: each item by its own category, the integration of the items by the highest category of
// the items other than safety accessories, and the protection against exceeding the permissible
// operating limits by the highest category of the items to be protected.
//
// Where the table used asks a question (unstable gas, TS above 350 degrees C), it is asked of the
// accessory as of a vessel or a pipe of that table: that is this program's reading, and the rule
// in words says so.

#include "classification.h"
#include "determination.h"
#include "directive_edition.h"
#include "equipment.h"
#include "number_text.h"
#include "texts.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keturo {

// Where the rules were read.
struct AccessorySources {
    std::string_view safety;     // the category of a safety accessory and its exception
    std::string_view pressure;   // the classification of a pressure accessory
    std::string_view assemblies; // the three parts of an assembly's assessment
};
const AccessorySources& accessorySources();

// How high an outcome stands when two are compared: PED not applicable < Art. 3, par. 3 < I <
// II < III < IV. The guideline note and "?" stand below all of them.
int categoryRank(CategoryCode code);

// The inputs of a pressure accessory: the fluid's state and group, PS, and V and/or DN (number
// texts, empty when not appropriate), with the answers to the questions of the tables used.
struct PressureAccessoryInputs {
    FluidState state = FluidState::Gas;
    FluidGroup group = FluidGroup::Dangerous;
    std::string psText;
    std::string volumeText; // V in litres: the vessel side
    std::string dnText;     // DN: the piping side
    bool unstableGas = false;
    bool designTempAbove350 = false;
};

struct PressureAccessoryResult {
    // Each side that was appropriate, determined as a vessel (by V) or as piping (by DN).
    std::optional<Determination> byVolume;
    std::optional<Determination> byDn;
    bool dnDecided = false; // the piping side is higher (the vessel side decides a tie)
    // One side gave the guideline note and the other a category: the category stands, the note
    // beside it.
    bool guidelineNoteBeside = false;

    // The side that decided: its table, rule, product and category are the accessory's. Its
    // failure, when a side could not be determined, is the accessory's.
    [[nodiscard]] const Determination& decided() const {
        return dnDecided || !byVolume ? *byDn : *byVolume;
    }
    [[nodiscard]] bool ok() const { return (!byVolume || byVolume->ok()) && (!byDn || byDn->ok()); }
};

// Nothing when neither V nor DN is given (the caller says so). A side whose numbers do not read
// fails the accessory; `decided()` is then that side.
std::optional<PressureAccessoryResult>
classifyPressureAccessory(const PressureAccessoryInputs& inputs, const NumberFormat& format,
                          NumberReading reading, DirectiveEdition edition);

// "drukhoudende appendage: volume → tabel 1, categorie II; DN → tabel 6, categorie III; de
// hoogste geldt → categorie III"; one side alone: "pressure accessory: DN → table 6, category
// III". A question a table asked is named as asked as for a vessel or a pipe: the program's
// reading.
std::string pressureAccessorySentence(const PressureAccessoryResult& result, Language language,
                                      DirectiveEdition edition);

struct SafetyAccessoryResult {
    CategoryCode category = CategoryCode::CatIV;
    bool exception = false; // classified in the category of the equipment it protects
};
// Category IV; with `protectedCategory` (the category of the specific equipment it was made for),
// that category, by way of exception.
SafetyAccessoryResult classifySafetyAccessory(std::optional<CategoryCode> protectedCategory);
// "veiligheidsappendage: categorie IV" / "safety accessory made for specific equipment: category
// II, that of the equipment it protects (exception)".
std::string safetyAccessorySentence(const SafetyAccessoryResult& result, Language language,
                                    DirectiveEdition edition);

// One item of an assembly as the assembly sees it.
struct AssemblyItem {
    std::string tag;
    bool safetyAccessory = false;
    // Its category; nothing when the item could not be classified (its error is `error`).
    std::optional<CategoryCode> category;
    std::string error;
    std::vector<std::string> protects; // a safety accessory's: the tags of the items it protects
};

struct AssemblyPart {
    std::optional<CategoryCode> category; // nothing: no item to judge
    std::vector<std::string> deciding;    // the tags of the items of that category
    std::vector<std::string> covered;     // the tags of the items the part covers
};

enum class AssemblyProblem {
    None,
    ItemError,          // an item could not be classified
    UnknownProtected,   // a tag named in protects is not in the assembly
    AmbiguousProtected, // a tag named in protects belongs to more than one item
    NoItems,            // no item other than safety accessories
};

struct AssemblyResult {
    // (b) the integration of the items: the highest category of the items other than safety
    // accessories.
    AssemblyPart integration;
    // (c) the protection against exceeding the permissible operating limits: the highest
    // category of the items to be protected (those the safety accessories name; every item other
    // than a safety accessory when none names any).
    AssemblyPart protection;
    // Why the assembly has no result, and the item (and the tag it names in protects) concerned.
    AssemblyProblem problem = AssemblyProblem::None;
    std::string item;
    std::string named;
    std::string itemError; // the item's own error, for ItemError
    [[nodiscard]] bool ok() const { return problem == AssemblyProblem::None; }
};

AssemblyResult evaluateAssembly(std::span<const AssemblyItem> items);
// The assembly's error in words: "item 'V-1' has an error: ...", "'X' named in protects of 'PSV-1'
// is not in the assembly". Empty when it has none.
std::string assemblyErrorText(const AssemblyResult& result, Language language);

} // namespace keturo
