#include "classify_command.h"

#include "classify_help.h"
#include "engine/blanks.h"
#include "messages.h"
#include "output.h"

#include <array>

namespace keturo::cli {
namespace {

constexpr std::array kClassifyOptions{
    OptionSpec{"type", true},
    OptionSpec{"state", true},
    OptionSpec{"group", true},
    OptionSpec{"ps", true},
    OptionSpec{"size", true},
    OptionSpec{"unstable", true},
    OptionSpec{"ts350", true},
    OptionSpec{"kvi", false},
    OptionSpec{"kvi-class", true},
    OptionSpec{"kvi-purpose", true},
    OptionSpec{"lang", true},
    OptionSpec{"format", true},
    OptionSpec{"decimal", true},
    OptionSpec{"tag", true},
    OptionSpec{"directive", true},
    OptionSpec{"hazards", true},
    OptionSpec{"ts", true},
    OptionSpec{"flashpoint", true},
    OptionSpec{"volume", true},
    OptionSpec{"dn", true},
    OptionSpec{"protected-category", true},
};

} // namespace

std::span<const OptionSpec> classifyOptions() {
    return kClassifyOptions;
}

std::string readClassifyItem(const ParsedOptions& options, ItemSpec& spec, Language language) {
    const auto missing = [language](std::string_view name) {
        return std::string(say(language, "optie '--", "missing option '--")) + std::string(name) +
               std::string(say(language, "' ontbreekt", "'"));
    };
    if (!options.has("type")) {
        return missing("type");
    }
    const auto type = parseEquipmentType(options.get("type"));
    // A safety accessory needs no PS, state or group; an accessory has no --size.
    const bool safety = type == EquipmentType::SafetyAccessory;
    const bool accessory = type && isAccessory(*type);
    if (!safety && !options.has("ps")) {
        return missing("ps");
    }
    if (!accessory && !options.has("size")) {
        return missing("size");
    }
    if (!type) {
        return std::string(say(language,
                               "--type moet vessel, piping, fired, pressure-accessory of "
                               "safety-accessory zijn",
                               "--type must be vessel, piping, fired, pressure-accessory or "
                               "safety-accessory"));
    }
    spec.record.type = *type;
    if (accessory && options.has("size")) {
        return std::string(say(language,
                               "--size geldt voor drukvaten en leidingen: geef --volume "
                               "en/of --dn",
                               "--size is for vessels and piping: give --volume and/or --dn"));
    }
    if (*type == EquipmentType::PressureAccessory && !options.has("volume") && !options.has("dn")) {
        return std::string(say(language, "optie '--volume' of '--dn' ontbreekt",
                               "missing option '--volume' or '--dn'"));
    }
    if (*type != EquipmentType::PressureAccessory && (options.has("volume") || options.has("dn"))) {
        return std::string(say(language, "--volume en --dn gelden voor een drukhoudende appendage",
                               "--volume and --dn are for a pressure accessory"));
    }
    spec.volumeText = options.get("volume");
    spec.dnText = options.get("dn");
    if (options.has("protected-category")) {
        if (!safety) {
            return std::string(say(language,
                                   "--protected-category geldt voor een veiligheidsappendage",
                                   "--protected-category is for a safety accessory"));
        }
        spec.protectedCategory = parseProtectedCategory(options.get("protected-category"));
        if (!spec.protectedCategory) {
            return std::string(say(language, "--protected-category moet I, II, III of IV zijn",
                                   "--protected-category must be I, II, III or IV"));
        }
    }
    const bool noFluid = *type == EquipmentType::Fired || safety;
    spec.stateGiven = options.has("state");
    if (!noFluid || options.has("state")) {
        const auto state = parseFluidState(options.get("state"));
        if (!state) {
            return options.has("state")
                       ? std::string(say(language, "--state moet gas of liquid zijn",
                                         "--state must be gas or liquid"))
                       : missing("state");
        }
        spec.record.state = *state;
    }
    // The fluid's data, from which the group is derived; the group is then optional.
    spec.hazardsText = options.get("hazards");
    spec.tsText = options.get("ts");
    spec.flashpointText = options.get("flashpoint");
    for (const std::string_view name : {"hazards", "ts", "flashpoint"}) {
        if (options.has(name) && isBlank(options.get(name))) {
            return "--" + std::string(name) +
                   std::string(say(language, " heeft geen waarde", " has no value"));
        }
    }
    spec.groupGiven = options.has("group");
    if (options.has("group") || (!noFluid && !spec.derivesGroup())) {
        const auto group = parseFluidGroup(options.get("group"));
        if (!group) {
            return options.has("group") ? std::string(say(language, "--group moet 1 of 2 zijn",
                                                          "--group must be 1 or 2"))
                                        : missing("group");
        }
        spec.record.group = *group;
    }
    spec.tag = options.get("tag");
    spec.setPressure(options.get("ps"));
    spec.record.sizeText = options.get("size");
    for (const std::string_view name : {"unstable", "ts350"}) {
        if (options.has(name)) {
            const auto value = parseYesNo(options.get(name));
            if (!value) {
                return "--" + std::string(name) +
                       std::string(say(language, " moet yes of no zijn", " must be yes or no"));
            }
            if (name == "unstable") {
                spec.setUnstable(value);
            } else {
                spec.setTs350(value);
            }
        }
    }
    spec.record.kviWanted =
        options.has("kvi") || options.has("kvi-class") || options.has("kvi-purpose");
    if (options.has("kvi-class")) {
        spec.kviClass = parseKviClass(options.get("kvi-class"));
        if (!spec.kviClass) {
            return std::string(
                say(language, "--kvi-class moet a of b zijn", "--kvi-class must be a or b"));
        }
    }
    if (options.has("kvi-purpose")) {
        spec.kviPurpose = parsePurpose(options.get("kvi-purpose"));
        if (!spec.kviPurpose) {
            return std::string(
                say(language, "--kvi-purpose moet 1 tot 4 (tabel 1b) of 1 tot 3 (tabel 2b) zijn",
                    "--kvi-purpose must be 1 to 4 (table 1b) or 1 to 3 (table 2b)"));
        }
    }
    return {};
}

std::optional<OptionItem> readOptionItem(const Command& command, const ParsedOptions& options) {
    const auto reading = command.readingOptions(options);
    if (!reading) {
        return std::nullopt;
    }
    OptionItem item{reading->language, reading->format, {}, {}};
    if (const std::string problem = readClassifyItem(options, item.spec, item.language);
        !problem.empty()) {
        command.usage(problem);
        return std::nullopt;
    }
    const auto edition = command.editionOption(options);
    if (!edition) {
        return std::nullopt;
    }
    item.outcome = evaluate(item.spec, item.format, item.language, *edition);
    // What the options say wrongly of the item, rather than of its numbers, is a usage error.
    if (item.outcome.error && (item.outcome.error->kind == ItemErrorKind::InvalidPurpose ||
                               item.outcome.error->kind == ItemErrorKind::InvalidHazards ||
                               item.outcome.error->kind == ItemErrorKind::GroupMismatch)) {
        command.usage(item.outcome.error->message);
        return std::nullopt;
    }
    return item;
}

int runClassifyCommand(std::span<const std::string_view> args, const Streams& streams) {
    const Command command(streams, args, "classify");
    ParsedOptions options;
    if (const auto done = command.readOptions(kClassifyOptions, kClassifyHelp, options)) {
        return *done;
    }
    const std::string_view outputFormat = options.has("format") ? options.get("format") : "text";
    // --lang and --decimal are checked before --format, as they always were.
    if (!command.readingOptions(options)) {
        return kExitUsage;
    }
    if (outputFormat != "text" && outputFormat != "json") {
        return command.usage("--format moet text of json zijn", "--format must be text or json");
    }
    const auto item = readOptionItem(command, options);
    if (!item) {
        return kExitUsage;
    }
    const int written =
        command.print(outputFormat == "json" ? itemJson(item->outcome, item->language) + "\n"
                                             : itemText(item->outcome, item->language));
    if (written != kExitOk) {
        return written;
    }
    return item->outcome.ok() ? kExitOk : kExitItemError;
}

} // namespace keturo::cli
