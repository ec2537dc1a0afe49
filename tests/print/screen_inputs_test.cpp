// Reading what a main screen shows by the names of its controls.

#include "print/screen_inputs.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace keturo::print {
namespace {

template <typename Control> Control* add(QWidget* parent, const char* name, const char* text = "") {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setText(QString::fromLatin1(text));
    return control;
}

TEST(ScreenInputs, ReadsTheShownTextsAndTheSelectedOptions) {
    QWidget screen;
    auto* result = new QFrame(&screen); // fraCatmod, hidden: the label keeps its own state
    add<QLabel>(&screen, "lblTabelbepaling", "6");
    add<QLabel>(result, "lblCat", "III");
    add<QLabel>(result, "lblUitzondering", "(uitzondering)");
    add<QLabel>(result, "lblMod", "B1+D, B1+F, B+E, B+C1, H");
    add<QLineEdit>(&screen, "txtDruk", "0,0");
    add<QLineEdit>(&screen, "txtDrukKVI", "12,50");
    add<QLineEdit>(&screen, "txtVolume", "80,00");
    add<QLabel>(&screen, "lblPxV", "1000");
    // Each option group in its own frame, as on the screen.
    auto* pressureRows = new QFrame(&screen);
    auto* unstableGas = new QFrame(&screen);
    auto* temperature = new QFrame(&screen);
    add<QRadioButton>(pressureRows, "optPS");
    auto* kvi = add<QRadioButton>(pressureRows, "optPSKVI");
    auto* unstable = add<QRadioButton>(unstableGas, "optJa");
    add<QRadioButton>(unstableGas, "optNee")->setChecked(true);
    add<QRadioButton>(temperature, "optTdJa");
    add<QRadioButton>(temperature, "optTdNee")->setChecked(true);
    kvi->setChecked(true);
    unstable->setChecked(true);
    result->hide();

    const PrintInputs inputs =
        inputsFromMainScreen(screen, Language::English, NumberFormat::comma());
    EXPECT_EQ(inputs.language, Language::English);
    EXPECT_EQ(inputs.table, QStringLiteral("6"));
    EXPECT_EQ(inputs.category, QStringLiteral("III"));
    EXPECT_TRUE(inputs.exceptionShown);
    EXPECT_EQ(inputs.modules, QStringLiteral("B1+D, B1+F, B+E, B+C1, H"));
    EXPECT_EQ(inputs.selectedPressure(), QStringLiteral("12,50"));
    EXPECT_EQ(inputs.designPressure, QStringLiteral("0,0"));
    EXPECT_EQ(inputs.size, QStringLiteral("80,00"));
    EXPECT_EQ(inputs.product, QStringLiteral("1000"));
    EXPECT_TRUE(inputs.unstableGas);
    EXPECT_FALSE(inputs.temperatureAbove350);

    screen.findChild<QLabel*>(QStringLiteral("lblUitzondering"))->hide();
    EXPECT_FALSE(
        inputsFromMainScreen(screen, Language::Dutch, NumberFormat::comma()).exceptionShown);
}

} // namespace
} // namespace keturo::print
