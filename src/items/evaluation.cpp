#include "evaluation.h"

#include "engine/accessories.h"
#include "engine/classification.h"
#include "engine/fluid_group.h"
#include "engine/rule_text.h"
#include "engine/table_selection.h"
#include "words.h"

#include <algorithm>
#include <array>
#include <utility>
#include <variant>

namespace keturo::items {
namespace {

// Runs the storage-purpose step of KVI table 1b or 2b for the chosen option.
std::optional<ItemError> decidePurpose(KviResult& result, const KviInputs& inputs, int purpose,
                                       Language language) {
    if (result.additionalData == AdditionalData::Table1b) {
        clearTable1b(result, purpose);
        decideTable1b(result, inputs);
    } else if (result.additionalData == AdditionalData::Table2b) {
        if (purpose > kDefaultPurpose2b) {
            return ItemError{ItemErrorKind::InvalidPurpose,
                             std::string(say(language, "opslagdoel van tabel 2b moet 1 tot 3 zijn",
                                             "storage purpose of table 2b must be 1 to 3"))};
        }
        clearTable2b(result, purpose);
        decideTable2b(result, inputs);
    }
    return std::nullopt;
}

} // namespace

namespace {

// The two readings of a number text that reads two ways: the grouped one without its separator,
// and the decimal one without trailing zeros, its separator still the group separator.
struct Readings {
    std::string shown;
    std::string whole;
    std::string decimal;
    std::size_t separator = 0;
};

Readings readingsOf(std::string_view text, const NumberFormat& format) {
    Readings r;
    r.shown = trimmed(text);
    r.decimal = r.shown;
    r.separator = r.shown.find(format.group);
    r.whole.append(r.shown.substr(0, r.separator))
        .append(r.shown.substr(r.separator + format.group.size()));
    const std::size_t exponent = r.decimal.find_first_of("eE");
    const std::size_t digitsEnd = exponent == std::string::npos ? r.decimal.size() : exponent;
    std::size_t cut = digitsEnd;
    while (cut > r.separator + format.group.size() + 1 && r.decimal[cut - 1] == '0') {
        --cut;
    }
    r.decimal.erase(cut, digitsEnd - cut);
    return r;
}

} // namespace

std::string ambiguousNumberMessage(std::string_view text, const NumberFormat& format,
                                   Language language, bool decimalOption) {
    Readings r = readingsOf(text, format);
    if (!decimalOption) {
        r.decimal.replace(r.separator, format.group.size(), format.decimal); // no other separator
    }
    std::string message(say(language, "dubbelzinnig getal '", "ambiguous number '"));
    message.append(r.shown).append(say(language, "': schrijf ", "': write ")).append(r.whole);
    if (decimalOption) {
        message.append(say(language, ", of ", ", or "))
            .append(r.decimal)
            .append(say(language, " met --decimal ", " with --decimal "))
            .append(format.group);
    } else {
        message.append(say(language, " of ", " or ")).append(r.decimal);
    }
    return message;
}

std::string ambiguousNumberScreenMessage(std::string_view text, const NumberFormat& format,
                                         const NumberFormat& screenFormat, Language language) {
    Readings r = readingsOf(text, format);
    r.decimal.replace(r.separator, format.group.size(), screenFormat.decimal);
    const std::string readings = r.whole + std::string(say(language, " of ", " or ")) + r.decimal;
    std::string message(r.shown);
    message.append(say(language, " kan ", " can be "))
        .append(readings)
        .append(say(language, " zijn: schrijf ", ": write "))
        .append(readings);
    return message;
}

std::string_view errorCode(ItemErrorKind kind) {
    switch (kind) {
    case ItemErrorKind::NotNumeric:
        return "not_numeric";
    case ItemErrorKind::AmbiguousNumber:
        return "ambiguous_number";
    case ItemErrorKind::SizeNotPositive:
        return "size_not_positive";
    case ItemErrorKind::InvalidRow:
        return "invalid_row";
    case ItemErrorKind::InvalidPurpose:
        return "invalid_purpose";
    case ItemErrorKind::InvalidHazards:
        return "invalid_hazards";
    case ItemErrorKind::GroupMismatch:
        return "group_mismatch";
    }
    return "invalid_row";
}

Presentation presentationOf(const ItemOutcome& item, Language language) {
    return presentationOf(item, language, item.determination.edition);
}

Presentation presentationOf(const ItemOutcome& item, Language language, DirectiveEdition edition) {
    if (!item.classified()) {
        // Its table, when its words read, and "?": nothing a failed item does not have.
        Determination failed;
        failed.table = item.determination.table;
        failed.failure = ValidationFailure::NotNumeric;
        return present(failed, language, item.format, edition);
    }
    return present(item.determination, language, item.format, edition);
}

std::string ruleText(const ItemOutcome& item, const Presentation& shown) {
    return item.accessoryRule.empty() ? std::string(shown.ruleSentence()) : item.accessoryRule;
}

namespace {

std::string quotedText(std::string_view before, std::string_view text) {
    std::string out(before);
    out.append(": '").append(text).append("'");
    return out;
}

// The error of an item whose inputs did not pass, as a list row says it: the column and what is
// wrong with its text.
ItemError listRowError(const ItemSpec& spec, const Determination& d, const NumberFormat& format,
                       Language language, Wording wording, const NumberFormat& screenFormat) {
    const EquipmentRecord& record = spec.record;
    const auto doubtful = [&](std::string_view text) {
        return checkGrouping(text, format) != Grouping::Plain || !isNumeric(text, format);
    };
    // The field at fault: a list row has one pressure, in its ps column.
    const bool sizeAtFault =
        d.field == FocusField::Size ||
        (d.failure == ValidationFailure::NotNumeric && !doubtful(record.designPressureText) &&
         !doubtful(record.kviPressureText));
    const Column column = sizeAtFault ? Size : Ps;
    const std::string& text = sizeAtFault                          ? record.sizeText
                              : d.field == FocusField::KviPressure ? record.kviPressureText
                                                                   : record.designPressureText;
    switch (d.failure) {
    case ValidationFailure::AmbiguousNumber:
        return {ItemErrorKind::AmbiguousNumber,
                wording == Wording::Screen
                    ? ambiguousNumberScreenMessage(text, format, screenFormat, language)
                    : ambiguousNumberMessage(text, format, language, true),
                columnName(column)};
    case ValidationFailure::SizeNotPositive:
        return {ItemErrorKind::SizeNotPositive, quotedText(d.message.in(language), trimmed(text)),
                columnName(Size)};
    case ValidationFailure::NotNumeric:
    case ValidationFailure::None:
        break;
    }
    if (!doubtful(record.designPressureText) && !doubtful(record.sizeText) &&
        !doubtful(record.kviPressureText)) {
        // Every text reads, but their product is beyond the range of a number.
        return {ItemErrorKind::NotNumeric,
                std::string(say(language, "het product van ps en size is te groot voor een getal",
                                "the product of ps and size is too large for a number"))};
    }
    return {ItemErrorKind::NotNumeric,
            trimmed(text).empty()
                ? std::string(say(language, "geen waarde", "no value"))
                : quotedText(say(language, "geen getal", "not a number"), trimmed(text)),
            columnName(column)};
}

} // namespace

std::string ItemError::text(Language language) const {
    std::string out;
    if (line != 0) {
        out.append(say(language, "regel ", "line ")).append(std::to_string(line));
    }
    if (!column.empty()) {
        out.append(line != 0 ? ", " : "").append(say(language, "kolom ", "column ")).append(column);
    }
    if (!out.empty()) {
        out.append(": ");
    }
    out.append(message);
    return out;
}

ItemOutcome unreadOutcome(std::string tag, ItemError problem, const NumberFormat& format,
                          DirectiveEdition edition) {
    ItemOutcome bad;
    bad.tag = std::move(tag);
    bad.determination.edition = edition;
    bad.error = std::move(problem);
    bad.format = format;
    return bad;
}

namespace {

// The group derived from the item's hazard statements, TS and flashpoint, with its reason; or the
// error that stops it: a temperature that does not read, statements from which no group follows,
// a group given that is not the one derived.
struct DerivedGroup {
    FluidGroup group = FluidGroup::Dangerous;
    std::string reason;
};
std::variant<DerivedGroup, ItemError> deriveGroup(const ItemSpec& spec, const NumberFormat& format,
                                                  Language language, Wording wording,
                                                  const NumberFormat& screenFormat) {
    // Where the error lies: a list row names its column, an option its name.
    const auto fault = [&](ItemErrorKind kind, Column column, std::string message) {
        if (wording == Wording::Options) {
            if (column != Group) {
                message.insert(0, "--" + std::string(columnName(column)) + ": ");
            }
            return ItemError{kind, std::move(message)};
        }
        return ItemError{kind, std::move(message), columnName(column)};
    };
    std::optional<double> temperatures[2];
    const std::pair<Column, const std::string*> texts[2] = {{Ts, &spec.tsText},
                                                            {Flashpoint, &spec.flashpointText}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto [column, text] = texts[i];
        if (isBlank(*text)) {
            continue;
        }
        const Grouping grouping = checkGrouping(*text, format);
        if (grouping == Grouping::Ambiguous) {
            return fault(ItemErrorKind::AmbiguousNumber, column,
                         wording == Wording::Screen
                             ? ambiguousNumberScreenMessage(*text, format, screenFormat, language)
                             : ambiguousNumberMessage(*text, format, language, true));
        }
        temperatures[i] =
            grouping == Grouping::Plain ? parseLocaleNumber(*text, format) : std::nullopt;
        if (!temperatures[i]) {
            return fault(ItemErrorKind::NotNumeric, column,
                         quotedText(say(language, "geen getal", "not a number"), trimmed(*text)));
        }
    }
    const FluidGroupResult result =
        fluidGroup(readStatements(spec.hazardsText, StatementReading::Codes), temperatures[0],
                   temperatures[1]);
    if (!result.group) {
        return fault(ItemErrorKind::InvalidHazards, Hazards, groupProblemText(result, language));
    }
    DerivedGroup derived{*result.group, groupReasonText(result, language, temperatures[0],
                                                        temperatures[1], screenFormat)};
    if (spec.groupGiven && spec.record.group != derived.group) {
        const bool dutch = language == Language::Dutch;
        std::string message(dutch ? "groep " : "group ");
        message.append(spec.record.group == FluidGroup::Dangerous ? "1" : "2");
        message.append(dutch ? " gegeven, maar " : " given, but ");
        if (derived.group == FluidGroup::Dangerous) {
            const GroupReason& first = result.reasons.front();
            message.append(
                first.code.empty() // the TS/flashpoint rule
                    ? tsRuleText(true, *temperatures[0], *temperatures[1], language, screenFormat)
                    : reasonName(first, language));
            message.append(dutch ? " maakt het groep 1" : " makes it group 1");
        } else {
            message.append(dutch ? "de gegevens van de stof maken het "
                                 : "the fluid's data make it ");
            message.append(derived.reason);
        }
        return fault(ItemErrorKind::GroupMismatch, Group, std::move(message));
    }
    return derived;
}

} // namespace

ItemOutcome evaluate(const ItemSpec& spec, const NumberFormat& format, Language language,
                     DirectiveEdition edition, Wording wording, const NumberFormat* screenFormat) {
    const NumberFormat& shownFormat = screenFormat != nullptr ? *screenFormat : format;
    EquipmentRecord record = spec.record;
    std::optional<FluidGroup> group;
    std::string groupReason;
    if (spec.groupGiven) {
        group = record.group;
    }
    if (spec.derivesGroup()) {
        auto derived = deriveGroup(spec, format, language, wording, shownFormat);
        if (auto* problem = std::get_if<ItemError>(&derived)) {
            // No table either: it depends on the group.
            ItemOutcome bad = unreadOutcome(spec.tag, std::move(*problem), format, edition);
            if (spec.groupGiven) {
                bad.group = record.group;
            }
            return bad;
        }
        auto& found = std::get<DerivedGroup>(derived);
        record.group = found.group;
        group = found.group;
        groupReason = std::move(found.reason);
    }
    // An accessory has rules of its own; the side of a pressure accessory that decided stands
    // for it (its table, rule, product and the numbers at fault).
    std::optional<Determination> accessory;
    std::string accessoryRule;
    ItemSpec side;
    const ItemSpec* measured = &spec;
    Column sizeColumn = Size;
    const auto notRead = [&](Column column, std::string_view nl, std::string_view en) {
        ItemError problem{ItemErrorKind::InvalidRow, std::string(say(language, nl, en))};
        if (wording != Wording::Options) {
            problem.column = columnName(column);
        }
        ItemOutcome bad = unreadOutcome(spec.tag, std::move(problem), format, edition);
        bad.group = group;
        return bad;
    };
    if (record.type == EquipmentType::SafetyAccessory) {
        const SafetyAccessoryResult safety = classifySafetyAccessory(spec.protectedCategory);
        accessory.emplace();
        accessory->edition = edition;
        accessory->classification = {safety.category, safety.exception, 0};
        accessoryRule = safetyAccessorySentence(safety, language, edition);
    } else if (record.type == EquipmentType::PressureAccessory) {
        if (!isBlank(record.sizeText)) {
            return notRead(Size, "een drukhoudende appendage neemt volume en/of dn, geen size",
                           "a pressure accessory takes volume and/or dn, not size");
        }
        const PressureAccessoryInputs inputs{record.state,
                                             record.group,
                                             record.designPressureText,
                                             std::string(trimmed(spec.volumeText)),
                                             std::string(trimmed(spec.dnText)),
                                             record.unstableGas,
                                             record.designTempAbove350};
        const auto result =
            classifyPressureAccessory(inputs, format, NumberReading::NoLocale, edition);
        if (!result) {
            return notRead(Volume, "een drukhoudende appendage heeft volume of dn nodig",
                           "a pressure accessory needs volume or dn");
        }
        accessory = result->decided();
        accessoryRule = pressureAccessorySentence(*result, language, edition);
        side = spec;
        side.record = record;
        side.record.type = result->dnDecided ? EquipmentType::Piping : EquipmentType::Vessel;
        side.record.sizeText = result->dnDecided ? inputs.dnText : inputs.volumeText;
        measured = &side;
        sizeColumn = result->dnDecided ? Dn : Volume;
    }
    const EquipmentRecord& texts = measured->record;
    ItemOutcome out{.tag = spec.tag,
                    .determination =
                        accessory ? std::move(*accessory)
                                  : determine(record, format, NumberReading::NoLocale, edition),
                    .kvi = std::nullopt,
                    .error = std::nullopt,
                    .format = format,
                    .group = group,
                    .groupReason = std::move(groupReason),
                    .accessoryRule = {}};
    const Determination& d = out.determination;
    if (!d.ok()) {
        if (wording != Wording::Options) {
            out.error = listRowError(*measured, d, format, language, wording,
                                     screenFormat != nullptr ? *screenFormat : format);
            if (out.error->column == columnName(Size)) {
                out.error->column = columnName(sizeColumn);
            }
        } else if (d.failure == ValidationFailure::AmbiguousNumber) {
            const std::string& text = d.field == FocusField::Size ? texts.sizeText
                                      : d.field == FocusField::KviPressure
                                          ? texts.kviPressureText
                                          : texts.designPressureText;
            out.error = ItemError{ItemErrorKind::AmbiguousNumber,
                                  ambiguousNumberMessage(text, format, language, true)};
        } else {
            out.error = ItemError{d.failure == ValidationFailure::NotNumeric
                                      ? ItemErrorKind::NotNumeric
                                      : ItemErrorKind::SizeNotPositive,
                                  std::string(d.message.in(language))};
        }
        return out;
    }
    out.accessoryRule = std::move(accessoryRule);
    if (isAccessory(record.type)) {
        if (record.kviWanted) {
            KviOutcome none;
            none.message = std::string(say(language, "de KVI wordt niet bepaald voor appendages",
                                           "the KVI is not determined for accessories"));
            out.kvi = std::move(none);
        }
        return out;
    }
    if (!d.kviCheck) {
        return out; // no KVI asked for
    }
    KviOutcome kvi;
    if (!d.kvi) {
        kvi.message = std::string(d.kviCheck->message.in(language));
        out.kvi = std::move(kvi);
        return out;
    }
    kvi.applicable = true;
    kvi.result = openKvi(*d.kvi);
    if (spec.kviClass) {
        applyRefinement(kvi.result, *d.kvi, *spec.kviClass);
        if (spec.kviPurpose) {
            if (auto problem = decidePurpose(kvi.result, *d.kvi, *spec.kviPurpose, language)) {
                if (wording != Wording::Options) {
                    problem->column = columnName(KviPurpose);
                }
                out.error = std::move(problem);
            }
        }
    }
    out.kvi = std::move(kvi);
    return out;
}

} // namespace keturo::items
