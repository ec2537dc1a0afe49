#include "print/screen_inputs.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace keturo::print {

namespace {

QString labelText(const QWidget& screen, const QString& name) {
    const auto* label = screen.findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QString();
}

QString boxText(const QWidget& screen, const QString& name) {
    const auto* box = screen.findChild<QLineEdit*>(name);
    return box != nullptr ? box->text() : QString();
}

bool isChecked(const QWidget& screen, const QString& name) {
    const auto* option = screen.findChild<QAbstractButton*>(name);
    return option != nullptr && option->isChecked();
}

} // namespace

PrintInputs inputsFromMainScreen(const QWidget& screen, Language language,
                                 const NumberFormat& numberFormat) {
    PrintInputs inputs;
    inputs.language = language;
    inputs.numberFormat = numberFormat;
    inputs.table = labelText(screen, QStringLiteral("lblTabelbepaling"));
    inputs.category = labelText(screen, QStringLiteral("lblCat"));
    // Shown as the label's own state says, whatever its frame does.
    const auto* exception = screen.findChild<QLabel*>(QStringLiteral("lblUitzondering"));
    inputs.exceptionShown = exception != nullptr && !exception->isHidden();
    inputs.modules = labelText(screen, QStringLiteral("lblMod"));
    inputs.designPressure = boxText(screen, QStringLiteral("txtDruk"));
    inputs.kviPressure = boxText(screen, QStringLiteral("txtDrukKVI"));
    inputs.pressureSource = isChecked(screen, QStringLiteral("optPSKVI")) ? PressureSource::Kvi
                                                                          : PressureSource::Design;
    inputs.size = boxText(screen, QStringLiteral("txtVolume"));
    inputs.product = labelText(screen, QStringLiteral("lblPxV"));
    inputs.unstableGas = isChecked(screen, QStringLiteral("optJa"));
    inputs.temperatureAbove350 = isChecked(screen, QStringLiteral("optTdJa"));
    // The names the screen shows now, as its View menu says.
    const auto* names2014 = screen.findChild<QAction*>(QStringLiteral("mnuNamen2014"));
    inputs.edition = names2014 != nullptr && names2014->isChecked()
                         ? DirectiveEdition::Ped2014_68_EU
                         : DirectiveEdition::Ped97_23_EC;
    return inputs;
}

} // namespace keturo::print
