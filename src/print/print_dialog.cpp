#include "print/print_dialog.h"

#include "print/page_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace keturo::print {

namespace {

constexpr double kTwipsPerPixel = 15;

int px(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect twipsRect(double left, double top, double width, double height) {
    return {px(left), px(top), px(width), px(height)};
}

QFont dialogFont(double points) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    return font;
}

} // namespace

PrintDescriptionDialog::PrintDescriptionDialog(Language language, QWidget* owner)
    : QDialog(owner), language_(language), Label1_(new QLabel(this)),
      txtOmschrijving_(new QLineEdit(this)), Command1_(new QPushButton(this)) {
    const bool dutch = language == Language::Dutch;
    setObjectName(dutch ? QStringLiteral("frmDrukapp2") : QStringLiteral("frmDrukapp2Eng"));
    setWindowTitle(dutch ? QStringLiteral("Omschrijving drukapparatuur") : QString());
    setModal(false);
    setFixedSize(px(6870), px(1725));

    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setText(dutch ? QStringLiteral("Omschrijving drukapparatuur")
                           : QStringLiteral("Description pressure equipment"));
    Label1_->setFont(dialogFont(9.75));
    Label1_->move(px(240), px(240));
    Label1_->adjustSize();

    txtOmschrijving_->setObjectName(QStringLiteral("txtOmschrijving"));
    txtOmschrijving_->setFont(dialogFont(12));
    txtOmschrijving_->setMaxLength(maximumLength(language));
    txtOmschrijving_->setGeometry(twipsRect(240, 720, 6375, 375));
    // The caption names the box for assistive technology, in the dialog's language.
    Label1_->setBuddy(txtOmschrijving_);

    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setText(QStringLiteral("OK"));
    Command1_->setGeometry(twipsRect(5580, 1200, 1095, 375));
    // Only a click on OK prints; Enter in the box does not.
    Command1_->setAutoDefault(false);
    Command1_->setDefault(false);
    Command1_->setVisible(!dutch);
    connect(Command1_, &QPushButton::clicked, this, &PrintDescriptionDialog::okPressed);

    // Centred over the main screen.
    if (owner != nullptr) {
        const QRect area = owner->frameGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    txtOmschrijving_->setFocus();
}

QString PrintDescriptionDialog::description() const {
    return txtOmschrijving_->text();
}

void PrintDescriptionDialog::showOkButton() {
    Command1_->setVisible(true);
}

} // namespace keturo::print
