#include "widgets/app_context.h"

#include "widgets/qt_text.h"

namespace keturo::widgets {

NumberFormat numberFormatOf(const QLocale& locale) {
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

namespace {
const QString kOptionsSection = QStringLiteral("Options");
const QString kEditionKey = QStringLiteral("DirectiveEdition");
} // namespace

DirectiveEdition rememberedEdition(const platform::SettingsStore& settings) {
    const std::optional<QString> name = settings.read(kOptionsSection, kEditionKey);
    if (!name) {
        return DirectiveEdition::Ped97_23_EC;
    }
    return parseEdition(name->toStdString()).value_or(DirectiveEdition::Ped97_23_EC);
}

bool rememberEdition(platform::SettingsStore& settings, DirectiveEdition edition) {
    return settings.write(kOptionsSection, kEditionKey, qs(editionName(edition)));
}

} // namespace keturo::widgets
