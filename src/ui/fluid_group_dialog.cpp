// The dialog that derives the fluid group from hazard statements: its boxes built from the classes
// the engine lists, and the group and its reason shown anew at every tick and keystroke.
#include "ui/fluid_group_dialog.h"

#include "widgets/app_state.h"
#include "widgets/look.h"
#include "widgets/qt_text.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <tuple>

namespace keturo::ui {

using widgets::qs;
using widgets::utf8;

namespace {

constexpr BiText kTitle{"Stofgroep bepalen", "Determine fluid group"};
constexpr BiText kClasses{"&Gevarenklassen van groep 1:", "&Hazard classes of group 1:"};
constexpr BiText kPasted{"Gevarenaanduidingen uit het veiligheidsinformatieblad (&plakken):",
                         "Hazard statements from the safety data &sheet (paste):"};
constexpr BiText kPastedName{"Gevarenaanduidingen uit het veiligheidsinformatieblad",
                             "Hazard statements from the safety data sheet"};
constexpr BiText kTs{"Maximaal toelaatbare temperatuur &TS (°C):",
                     "Maximum allowable temperature &TS (°C):"};
constexpr BiText kTsName{"Maximaal toelaatbare temperatuur TS in °C",
                         "Maximum allowable temperature TS in °C"};
constexpr BiText kFlashpoint{"&Vlampunt (°C):", "&Flashpoint (°C):"};
constexpr BiText kFlashpointName{"Vlampunt in °C", "Flashpoint in °C"};
constexpr BiText kOptional{"optioneel", "optional"};
constexpr BiText kGroup{"Stofgroep:", "Fluid group:"};
constexpr BiText kApply{"&Overnemen", "&Apply"};
constexpr BiText kCancel{"Annuleren", "Cancel"};
// With the 97/23/EC names the screens still speak of the old groups; this says what decides now
// (the date as guideline B-41 gives it: "As of 1 June 2015 classification of fluids is based on
// article 13 of PED 2014/68/EU").
constexpr BiText kEditionNote{
    "Sinds 1 juni 2015 volgt de stofgroep de CLP-gevarenklassen van Richtlijn 2014/68/EU, "
    "artikel 13.",
    "Since 1 June 2015 the fluid group has followed the CLP hazard classes of Directive "
    "2014/68/EU, Article 13."};
constexpr BiText kNotANumber{"geen getal", "not a number"};

// Classes that carry exactly the same statements (pyrophoric liquids and solids: H250) share one
// heading and one box per statement.
struct ClassGroup {
    std::vector<const DecidingClass*> classes;
    std::vector<std::string_view> codes;
};

std::vector<ClassGroup> classGroups() {
    std::vector<ClassGroup> groups;
    for (const DecidingClass& cls : decidingClasses()) {
        const auto same = std::find_if(groups.begin(), groups.end(), [&cls](const ClassGroup& g) {
            return g.codes == cls.codes;
        });
        if (same != groups.end()) {
            same->classes.push_back(&cls);
        } else {
            groups.push_back({{&cls}, cls.codes});
        }
    }
    return groups;
}

// A number box's value: nothing when it is blank; `bad` when its text is no number.
struct NumberField {
    std::optional<double> value;
    bool bad = false;
};

NumberField readNumber(const QLineEdit* box, const NumberFormat& format) {
    const QString typed = box->text().trimmed();
    if (typed.isEmpty()) {
        return {};
    }
    const std::optional<double> value = parseLocaleNumber(utf8(typed), format);
    return {value, !value};
}

// The colour of a problem: a red that stands out on the window's own colour, light or dark.
QColor problemColour(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128 ? QColor(255, 128, 128)
                                                             : QColor(176, 0, 0);
}

} // namespace

FluidGroupDialog::FluidGroupDialog(Language language, NumberFormat format, DirectiveEdition edition,
                                   QWidget* owner)
    : QDialog(owner), language_(language), format_(std::move(format)) {
    setObjectName(screenName());
    setWindowTitle(text(kTitle));
    setModal(true);
    setFont(widgets::screenFont(widgets::kArial, 8.25));

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* classesLabel = widgets::makeLabel(this, QStringLiteral("lblClasses"), text(kClasses));
    left->addWidget(classesLabel);
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scaClasses"));
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    area->setMinimumWidth(430);
    buildClasses(area);
    left->addWidget(area);
    classesLabel->setBuddy(codeBoxes_.front());
    columns->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    // The inputs and the result on the right, in the order Tab visits them; the buttons below.
    auto* pastedLabel = widgets::makeLabel(this, QStringLiteral("lblPasted"), text(kPasted));
    right->addWidget(pastedLabel);
    buildInputs();
    pastedLabel->setBuddy(txtPasted_);
    right->addWidget(txtPasted_, 1);
    auto* numbers = new QFormLayout;
    auto* tsLabel = widgets::makeLabel(this, QStringLiteral("lblTs"), text(kTs));
    tsLabel->setBuddy(txtTs_);
    numbers->addRow(tsLabel, txtTs_);
    auto* flashLabel = widgets::makeLabel(this, QStringLiteral("lblFlashpoint"), text(kFlashpoint));
    flashLabel->setBuddy(txtFlashpoint_);
    numbers->addRow(flashLabel, txtFlashpoint_);
    right->addLayout(numbers);

    auto* groupCaption = widgets::makeLabel(this, QStringLiteral("lblGroupCaption"), text(kGroup));
    groupCaption->setFont(widgets::screenFont(widgets::kArial, 8.25, widgets::Bold));
    right->addWidget(groupCaption);
    lblGroupReason_ = widgets::makeLabel(this, QStringLiteral("lblGroupReason"), QString());
    lblGroupReason_->setWordWrap(true);
    lblGroupReason_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblGroupReason_->setMinimumHeight(lblGroupReason_->fontMetrics().lineSpacing() * 4);
    lblGroupReason_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widgets::exposeValue(lblGroupReason_, text(kGroup));
    right->addWidget(lblGroupReason_);
    auto* note = widgets::makeLabel(this, QStringLiteral("lblEditionNote"), text(kEditionNote));
    note->setWordWrap(true);
    note->setFont(widgets::screenFont(widgets::kArial, 8.25, widgets::Italic));
    note->setVisible(edition == DirectiveEdition::Ped97_23_EC);
    right->addWidget(note);
    right->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdApply_);
    buttons->addWidget(cmdCancel_);
    layout->addLayout(buttons);

    QWidget* previous = nullptr;
    for (QWidget* next : std::initializer_list<QWidget*>{txtPasted_, txtTs_, txtFlashpoint_,
                                                         cmdApply_, cmdCancel_}) {
        QWidget::setTabOrder(previous != nullptr ? previous : codeBoxes_.back(), next);
        previous = next;
    }
    showGroup();
    resize(920, 620);
    codeBoxes_.front()->setFocus();
}

QString FluidGroupDialog::text(const BiText& pair) const {
    return qs(pair.in(language_));
}

void FluidGroupDialog::buildClasses(QScrollArea* area) {
    auto* page = new QWidget(area);
    page->setObjectName(QStringLiteral("pnlClasses"));
    auto* rows = new QVBoxLayout(page);
    for (const ClassGroup& group : classGroups()) {
        QStringList names;
        for (const DecidingClass* cls : group.classes) {
            names << QStringLiteral("(%1) %2").arg(qs(cls->item), qs(cls->name.in(language_)));
        }
        auto* heading =
            widgets::makeLabel(page, QStringLiteral("lblClass_") + qs(group.classes.front()->item),
                               names.join(QStringLiteral("; ")));
        heading->setWordWrap(true);
        heading->setFont(widgets::screenFont(widgets::kArial, 8.25, widgets::Bold));
        rows->addWidget(heading);
        auto* codes = new QHBoxLayout;
        codes->setContentsMargins(16, 0, 0, 6);
        for (const std::string_view code : group.codes) {
            auto* box = new QCheckBox(qs(code), page);
            box->setObjectName(QStringLiteral("chk") + qs(code));
            // Heard and shown with what the statement classifies: "H220 (flammable gas, ...)".
            if (const auto meaning = statementMeaning(code)) {
                const QString named =
                    qs(reasonName(GroupReason{std::string(code), meaning->what, {}}, language_));
                box->setAccessibleName(named);
                box->setToolTip(named);
            }
            connect(box, &QCheckBox::toggled, this, &FluidGroupDialog::showGroup);
            codes->addWidget(box);
            codeBoxes_.push_back(box);
        }
        codes->addStretch();
        rows->addLayout(codes);
    }
    rows->addStretch();
    area->setWidget(page);
}

void FluidGroupDialog::buildInputs() {
    txtPasted_ = new QPlainTextEdit(this);
    txtPasted_->setObjectName(QStringLiteral("txtPasted"));
    txtPasted_->setAccessibleName(text(kPastedName));
    txtPasted_->setTabChangesFocus(true);
    connect(txtPasted_, &QPlainTextEdit::textChanged, this, &FluidGroupDialog::showGroup);
    const auto numberBox = [this](const QString& name, const BiText& accessible) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setAccessibleName(text(accessible));
        box->setPlaceholderText(text(kOptional));
        connect(box, &QLineEdit::textChanged, this, &FluidGroupDialog::showGroup);
        return box;
    };
    txtTs_ = numberBox(QStringLiteral("txtTs"), kTsName);
    txtFlashpoint_ = numberBox(QStringLiteral("txtFlashpoint"), kFlashpointName);

    cmdApply_ = new QPushButton(text(kApply), this);
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));
    cmdApply_->setAccessibleName(text(kApply).remove(QLatin1Char('&')));
    cmdApply_->setDefault(true);
    connect(cmdApply_, &QPushButton::clicked, this, &FluidGroupDialog::apply);
    cmdCancel_ = new QPushButton(text(kCancel), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setAccessibleName(text(kCancel));
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

StatementList FluidGroupDialog::statements() const {
    StatementList list;
    for (const QCheckBox* box : codeBoxes_) {
        if (box->isChecked()) {
            list.codes.push_back(utf8(box->text()));
        }
    }
    StatementList pasted =
        readStatements(utf8(txtPasted_->toPlainText()), StatementReading::Pasted);
    for (std::string& code : pasted.codes) {
        if (std::find(list.codes.begin(), list.codes.end(), code) == list.codes.end()) {
            list.codes.push_back(std::move(code));
        }
    }
    list.unknown = std::move(pasted.unknown);
    list.unknownIsCode = pasted.unknownIsCode;
    return list;
}

void FluidGroupDialog::showGroup() {
    const NumberField ts = readNumber(txtTs_, format_);
    const NumberField flashpoint = readNumber(txtFlashpoint_, format_);
    QStringList numberProblems;
    for (const auto& [field, box, caption] :
         {std::tuple{ts, txtTs_, BiText{"TS", "TS"}},
          std::tuple{flashpoint, txtFlashpoint_, BiText{"Vlampunt", "Flashpoint"}}}) {
        if (field.bad) {
            numberProblems << QStringLiteral("%1: %2: '%3'")
                                  .arg(text(caption), text(kNotANumber), box->text().trimmed());
        }
    }
    QString shown;
    group_.reset();
    if (!numberProblems.isEmpty()) {
        shown = numberProblems.join(QStringLiteral("; "));
    } else {
        const FluidGroupResult result = fluidGroup(statements(), ts.value, flashpoint.value);
        group_ = result.group;
        shown = qs(result.group
                       ? groupReasonText(result, language_, ts.value, flashpoint.value, format_)
                       : groupProblemText(result, language_));
    }
    lblGroupReason_->setText(shown);
    QPalette palette = lblGroupReason_->palette();
    palette.setColor(QPalette::WindowText, group_ ? this->palette().color(QPalette::WindowText)
                                                  : problemColour(this->palette()));
    lblGroupReason_->setPalette(palette);
    cmdApply_->setEnabled(group_.has_value());
}

void FluidGroupDialog::setInput(const FluidGroupInput& input) {
    // A text the boxes cannot hold whole goes to the paste box as it stands.
    const StatementList read = readStatements(utf8(input.statements), StatementReading::Codes);
    QStringList rest;
    for (QCheckBox* box : codeBoxes_) {
        box->setChecked(false);
    }
    if (read.unknown) {
        rest << input.statements;
    } else {
        for (const std::string& code : read.codes) {
            const auto box = std::find_if(codeBoxes_.begin(), codeBoxes_.end(),
                                          [&code](auto* b) { return utf8(b->text()) == code; });
            if (box != codeBoxes_.end()) {
                (*box)->setChecked(true);
            } else {
                rest << qs(code);
            }
        }
    }
    txtPasted_->setPlainText(rest.join(QLatin1Char(' ')));
    txtTs_->setText(input.ts);
    txtFlashpoint_->setText(input.flashpoint);
    showGroup();
}

void FluidGroupDialog::apply() {
    showGroup();
    if (!group_) {
        return;
    }
    QStringList codes;
    for (const std::string& code : statements().codes) {
        codes << qs(code);
    }
    choice_ = FluidGroupChoice{*group_, codes.join(QLatin1Char(' ')), txtTs_->text().trimmed(),
                               txtFlashpoint_->text().trimmed()};
    accept();
}

std::optional<FluidGroupChoice> chooseFluidGroup(Language language, widgets::AppState& context,
                                                 QWidget* owner, const FluidGroupInput& input) {
    auto* dialog = new FluidGroupDialog(language, context.numberFormat, context.edition(), owner);
    dialog->setInput(input);
    QPointer<FluidGroupDialog> guard(dialog);
    context.platform.dialogs.runModal(dialog);
    std::optional<FluidGroupChoice> chosen;
    if (guard) {
        chosen = guard->choice();
        delete guard.data();
    }
    return chosen;
}

} // namespace keturo::ui
