#pragma once
// frmStofgroepKVI (Dutch) and frmStofgroepKVIEng (English): the user refines the fluid group of
// the equipment into one of its two property classes for the KVI. Built anew at every opening,
// modal, owned by and centred on the KVI screen.

#include "engine/kvi.h"
#include "engine/texts.h"

#include <QDialog>
#include <functional>

class QRadioButton;

namespace keturo::widgets {
class ScreenOpener;
}

namespace keturo::kvi {

class RefinementDialog : public QDialog {
    Q_OBJECT
public:
    // `confirmed` runs with the chosen class when OK is pressed, before the dialog closes.
    RefinementDialog(Language language, int pedTable, bool group1, widgets::ScreenOpener& opener,
                     std::function<void(KviClass)> confirmed, QWidget* owner);

    static QString screenName(Language language);

private:
    void confirm();

    QRadioButton* optA_ = nullptr;
    QRadioButton* optB_ = nullptr;
    std::function<void(KviClass)> confirmed_;
};

} // namespace keturo::kvi
