#pragma once
// The dialog "Stofgroep bepalen" / "Determine fluid group" (one class for both languages): the
// fluid group of a fluid from its hazard statements, ticked by class or pasted from a safety data
// sheet, with the maximum allowable temperature TS and the flashpoint where they are known. The
// group and why are shown as the user ticks and types; "Overnemen" / "Apply" hands the group back
// to whoever opened it (the main screen's group option, a row of the equipment list).

#include "engine/directive_edition.h"
#include "engine/equipment.h"
#include "engine/fluid_group.h"
#include "engine/number_text.h"
#include "engine/texts.h"

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace keturo::widgets {
class AppState;
}

namespace keturo::ui {

// What the dialog starts with: the fluid's statements as a list cell or an option holds them
// ("H225 H319", "H225, EUH066"), TS and the flashpoint as typed (in the screen's number format).
struct FluidGroupInput {
    QString statements;
    QString ts;
    QString flashpoint;
};

// What the user applied: the group, the statements as codes separated by spaces ("H225 H319"),
// TS and the flashpoint as typed (blank ones as "").
struct FluidGroupChoice {
    FluidGroup group = FluidGroup::Dangerous;
    QString statements;
    QString ts;
    QString flashpoint;
};

class FluidGroupDialog : public QDialog {
    Q_OBJECT
public:
    // `format` reads TS and the flashpoint as the screen reads its numbers; with the 97/23/EC
    // names (`edition`) a line says which rule the group follows now.
    FluidGroupDialog(Language language, NumberFormat format, DirectiveEdition edition,
                     QWidget* owner = nullptr);

    static QString screenName() { return QStringLiteral("fluidGroupDialog"); }

    // Starts from `input`: statements that have a box are ticked, the others stand in the paste
    // box; a text with something that is no statement stands in the paste box as it is, so the
    // user sees what is wrong with it and nothing is dropped.
    void setInput(const FluidGroupInput& input);
    // The choice the user applied; nothing before "Overnemen" / "Apply" (or after cancelling).
    [[nodiscard]] const std::optional<FluidGroupChoice>& choice() const { return choice_; }

private:
    [[nodiscard]] QString text(const BiText& pair) const;
    void buildClasses(QScrollArea* area);
    void buildInputs();
    // The group and why, or what keeps it undecided, for what the inputs hold now.
    void showGroup();
    void apply();
    // The statements ticked (in the order of the boxes) and pasted, each once.
    [[nodiscard]] StatementList statements() const;

    Language language_;
    NumberFormat format_;
    std::vector<QCheckBox*> codeBoxes_;
    QPlainTextEdit* txtPasted_ = nullptr;
    QLineEdit* txtTs_ = nullptr;
    QLineEdit* txtFlashpoint_ = nullptr;
    QLabel* lblGroupReason_ = nullptr;
    QPushButton* cmdApply_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    std::optional<FluidGroup> group_; // the group shown now
    std::optional<FluidGroupChoice> choice_;
};

// Opens the dialog modal over `owner` (through the Dialogs seam, in the screen's number format and
// the edition chosen now) and gives what the user applied; nothing when the user cancelled.
std::optional<FluidGroupChoice> chooseFluidGroup(Language language, widgets::AppState& context,
                                                 QWidget* owner, const FluidGroupInput& input = {});

} // namespace keturo::ui
