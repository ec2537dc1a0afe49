#pragma once
// The print-description dialog, frmDrukapp2 (Dutch) and frmDrukapp2Eng (English): one line of
// description (at most 35 characters in Dutch, 45 in English) and an OK button that prints.
// Not modal: the main screen stays usable while it is open. Closing it abandons the print.

#include "engine/texts.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace keturo::print {

class PrintDescriptionDialog : public QDialog {
    Q_OBJECT
public:
    PrintDescriptionDialog(Language language, QWidget* owner);

    [[nodiscard]] Language language() const { return language_; }
    [[nodiscard]] QString description() const;
    [[nodiscard]] QLineEdit* descriptionBox() const { return txtOmschrijving_; }
    [[nodiscard]] QPushButton* okButton() const { return Command1_; }

    // The Dutch layout hides OK; the main screen shows it each time it opens the dialog.
    void showOkButton();

    static int maximumLength(Language language) { return language == Language::Dutch ? 35 : 45; }

signals:
    void okPressed();

private:
    Language language_;
    QLabel* Label1_;
    QLineEdit* txtOmschrijving_;
    QPushButton* Command1_;
};

} // namespace keturo::print
