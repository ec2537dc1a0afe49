// What the main screens do: the events of the number boxes and pressure rows, the four steps of
// the wizard with the one determination of step 4, the drawing of the screen from its state, the
// hand-over to the KVI screen, and the exit and language commands.
#include "ui/main_screen.h"

#include "charts/chart_widget.h"
#include "engine/chart_geometry.h"
#include "engine/determination.h"
#include "engine/directive_edition.h"
#include "engine/kvi.h"
#include "engine/presentation.h"
#include "engine/rule_text.h"
#include "engine/table_selection.h"
#include "ui/fluid_group_dialog.h"
#include "ui/main_screen_texts.h"
#include "widgets/look.h"
#include "widgets/qt_text.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace keturo::ui {

using namespace widgets;
using namespace main_texts;

// ---- Events of the number boxes ------------------------------------------------------------

bool MainScreen::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr) {
        return ClosingWindow::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            break; // moving on is not an edit
        }
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter) {
            rewriteFixed(box);
        }
        invalidate(true);
        if (enter) {
            // Enter acts as Tab: the same focus move, and the character is not typed.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &tab);
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only leaving the box counts, not another window taking the focus for a while.
        if (box != txtDrukKVI_ && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            rewriteFixed(box);
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (box == txtDruk_) {
            selectPressureRow(PressureSource::Design);
        } else if (box == txtDrukKVI_) {
            selectPressureRow(PressureSource::Kvi);
        }
        break;
    default:
        break;
    }
    return ClosingWindow::eventFilter(watched, event);
}

void MainScreen::rewriteFixed(QLineEdit* box) {
    const int caret = box->cursorPosition();
    box->setText(qs(formatFixed(utf8(box->text()), context_.numberFormat)));
    box->setCursorPosition(std::min(caret, static_cast<int>(box->text().size())));
}

// Where the program itself puts the focus into a number box, its whole text is selected, as a
// Tab into it selects it: what the user types then replaces "0,0" instead of joining it.
void MainScreen::focusNumberBox(QLineEdit* box) {
    box->setFocus();
    box->selectAll();
}

void MainScreen::invalidate(bool productToo) {
    if (state_.step == WizardStep::Classified) {
        state_.step = WizardStep::Designed;
    }
    if (productToo) {
        state_.productShown = false;
    }
    present();
}

void MainScreen::selectPressureRow(PressureSource source) {
    QRadioButton* option = source == PressureSource::Design ? optPS_ : optPSKVI_;
    if (option->isChecked()) {
        onPressureRowSelected(source); // chosen again: the same effect
    } else {
        option->setChecked(true);
    }
}

void MainScreen::onPressureRowSelected(PressureSource source) {
    invalidate(true);
    const bool design = source == PressureSource::Design;
    for (QWidget* widget : {static_cast<QWidget*>(txtDruk_), static_cast<QWidget*>(optPS_),
                            static_cast<QWidget*>(lblBar_)}) {
        setBold(widget, design);
    }
    for (QWidget* widget : {static_cast<QWidget*>(txtDrukKVI_), static_cast<QWidget*>(optPSKVI_),
                            static_cast<QWidget*>(lblBarKVI_), static_cast<QWidget*>(lblKVI_)}) {
        setBold(widget, !design);
    }
    focusNumberBox(design ? txtDruk_ : txtDrukKVI_);
}

void MainScreen::onKviChecked(bool checked) {
    cmdCat_->setText(text(checked ? kStep4Kvi : kStep4Plain));
    cmdCat_->setAccessibleName(cmdCat_->text());
    txtDrukKVI_->setEnabled(checked);
    optPSKVI_->setEnabled(checked);
    if (checked) {
        lblBarKVI_->setEnabled(true);
    } else {
        selectPressureRow(PressureSource::Design);
    }
}

// ---- The wizard ----------------------------------------------------------------------------

void MainScreen::backToDefine() {
    state_.step = WizardStep::Define;
    present();
}

EquipmentRecord MainScreen::record() const {
    EquipmentRecord record;
    record.type = optLeiding_->isChecked() ? EquipmentType::Piping
                  : optStoom_->isChecked() ? EquipmentType::Fired
                                           : EquipmentType::Vessel;
    record.state = optVloeistof_->isChecked() ? FluidState::Liquid : FluidState::Gas;
    record.group = optOverig_->isChecked() ? FluidGroup::Other : FluidGroup::Dangerous;
    record.kviWanted = chkKVI_->isChecked();
    record.designPressureText = utf8(txtDruk_->text());
    record.kviPressureText = utf8(txtDrukKVI_->text());
    record.pressureSource = optPSKVI_->isChecked() ? PressureSource::Kvi : PressureSource::Design;
    record.sizeText = utf8(txtVolume_->text());
    record.unstableGas = optJa_->isChecked();
    record.designTempAbove350 = optTdJa_->isChecked();
    return record;
}

charts::ChartWidget* MainScreen::chart(int table) const {
    if (table < 1 || table > 9) {
        return nullptr;
    }
    return charts_.at(static_cast<std::size_t>(table - 1));
}

void MainScreen::determineTable() {
    // The markers go back to their parking place until step 4 places them again.
    state_.placed.reset();
    const EquipmentRecord current = record();
    if (const auto table = selectTable(current.type, current.state, current.group)) {
        state_.table = table;
    }
    state_.tableBox = true;
    if (state_.step == WizardStep::Define) {
        state_.step = WizardStep::Designed; // a shown result stays until an edit hides it
    }
    present();
    focusNumberBox(optPS_->isChecked() ? txtDruk_ : txtDrukKVI_);
}

void MainScreen::determineCategory() {
    const Determination determination =
        determine(record(), context_.numberFormat, NumberReading::UserLocale, context_.edition());
    state_.step = WizardStep::Classified;
    state_.productShown = true;
    state_.result = determination;
    if (determination.ok()) {
        state_.placed = determination;
        state_.markersShown = true;
    }
    present();
    if (!determination.ok()) {
        context_.platform.dialogs.show(this, platform::okMessage(text(determination.message)));
        focusNumberBox(determination.field == FocusField::Size ? txtVolume_ : txtDruk_);
        return;
    }
    if (determination.kviCheck) {
        offerKvi(*determination.kviCheck);
    }
}

void MainScreen::offerKvi(const KviPreCheckResult& check) {
    auto& dialogs = context_.platform.dialogs;
    if (!dialogs.show(this, platform::yesNoQuestion(text(kviQuestion())))) {
        return;
    }
    if (check.outcome != KviPreCheck::Passed) {
        dialogs.show(this, platform::informationMessage(text(check.message)));
        return;
    }
    context_.ways().openKvi(kviHandover(), *this);
}

// ---- What the screen shows -------------------------------------------------------------------

SizeCaptions MainScreen::sizeCaptions() const {
    return state_.table ? sizeCaptionsFor(*state_.table) : designSizeCaptions();
}

QString MainScreen::tableText() const {
    return state_.table ? QString::number(*state_.table) : QString();
}

std::optional<Presentation> MainScreen::shownResult() const {
    if (!state_.result) {
        return std::nullopt;
    }
    // In the names the View menu chooses now, whichever it chose when step 4 ran.
    return keturo::present(*state_.result, language_, context_.numberFormat, context_.edition());
}

void MainScreen::present() {
    const bool designed = state_.step != WizardStep::Define;
    const bool classified = state_.step == WizardStep::Classified;
    const int table = state_.table.value_or(0);

    // Step 1: fired equipment asks neither phase nor group.
    const bool fired = optStoom_->isChecked();
    fraFase_->setVisible(!fired);
    fraStofgroep_->setVisible(!fired);

    // Step 2 and 3: the table, the design data with the size captions of the table, the question
    // the table asks, and its chart in place of the overview.
    fraTabel_->setVisible(state_.tableBox);
    lblTabelbepaling_->setText(tableText());
    lblTabelbepaling_->setVisible(designed);
    const SizeCaptions captions = sizeCaptions();
    lblVolume_->setText(qs(captions.size));
    lblVolume1_->setText(qs(captions.unit));
    lblPSxV_->setText(qs(captions.product));
    txtVolume_->setAccessibleName(inputName(qs(captions.size), qs(captions.unit)));
    exposeValue(lblPxV_, qs(captions.product));
    fraOntwerpgegevens_->setVisible(designed);
    cmdCat_->setVisible(designed);
    const Question asked = questionOf(table);
    fraInstabielgas_->setVisible(designed && asked == Question::UnstableGas);
    fraOntwerptemperatuur_->setVisible(designed && asked == Question::TemperatureAbove350);
    for (int k = 1; k <= 9; ++k) {
        chartFrames_.at(static_cast<std::size_t>(k - 1))->setVisible(designed && k == table);
        if (charts::ChartWidget* chart = this->chart(k)) {
            chart->setMarker(state_.placed ? state_.placed->markerOn(k) : parkMarker());
            chart->setMarkerVisible(state_.markersShown);
        }
    }
    fraTabelalg_->setVisible(!designed);

    // Step 4: the result panel and the product.
    const std::optional<Presentation> result = shownResult();
    fraCatmod_->setVisible(classified);
    mnuAddToList_->setEnabled(classified && result && result->classified);
    cmdPrint_->setVisible(classified);
    lblPxV_->setVisible(state_.productShown);
    lblUitzondering_->setVisible(result && result->exception);
    if (!result) {
        return;
    }
    // A category that no rule decided (which the tables rule out for inputs that pass) shows as
    // "?" in the sizes of a fresh step 4.
    lblCat_->setText(qs(result->categoryName()));
    lblCat_->setFont(
        screenFont(kTimes, result->decided ? result->categoryText.fontSize : 15, Bold));
    lblMod_->setText(qs(result->modulesText()));
    lblMod_->setFont(screenFont(kArial, result->decided ? result->modules.fontSize : 14, Bold));
    // Why: the deciding rule in words, for the pointer and for assistive technology; the label's
    // own text stays its value. Nothing after inputs that failed.
    const QString why = qs(result->ruleSentence());
    lblCat_->setToolTip(why);
    lblCat_->setAccessibleDescription(why);
    // No product of an earlier run beside a "?": the KVI screen and the print page take the
    // label as it stands.
    lblPxV_->setText(qs(result->product));
}

KviHandover MainScreen::kviHandover() const {
    // The texts as the screen shows them, and beside them what the KVI rules read: the
    // determination's KVI inputs (its product as shown, which decides the starred categories).
    KviHandover handover;
    handover.language = language_;
    handover.table = utf8(lblTabelbepaling_->text());
    handover.category = utf8(lblCat_->text());
    handover.pressure = utf8(optPS_->isChecked() ? txtDruk_->text() : txtDrukKVI_->text());
    handover.size = utf8(txtVolume_->text());
    handover.product = utf8(lblPxV_->text());
    const SizeCaptions captions = sizeCaptions();
    handover.sizeCaption = captions.size;
    handover.unitCaption = captions.unit;
    handover.productCaption = captions.product;
    handover.group1 = optGevaarlijk_->isChecked();
    handover.gas = optGas_->isChecked();
    handover.unstableGas = optJa_->isChecked();
    handover.temperatureAbove350 = optTdJa_->isChecked();
    handover.edition = context_.edition();
    if (state_.result && state_.result->kvi) {
        handover.inputs = *state_.result->kvi;
        handover.inputs->edition = context_.edition();
        handover.marker = state_.result->marker;
    }
    return handover;
}

print::PrintInputs MainScreen::printInputs() const {
    // The texts as the screen shows them at the moment of printing, and beside them the table
    // they are of.
    print::PrintInputs inputs;
    inputs.language = language_;
    inputs.numberFormat = context_.numberFormat;
    inputs.edition = context_.edition();
    inputs.table = lblTabelbepaling_->text();
    inputs.tableNumber = state_.table;
    inputs.category = lblCat_->text();
    inputs.exceptionShown = !lblUitzondering_->isHidden(); // its own state, whatever its frame does
    inputs.modules = lblMod_->text();
    inputs.designPressure = txtDruk_->text();
    inputs.kviPressure = txtDrukKVI_->text();
    inputs.pressureSource = optPSKVI_->isChecked() ? PressureSource::Kvi : PressureSource::Design;
    inputs.size = txtVolume_->text();
    inputs.product = lblPxV_->text();
    inputs.unstableGas = optJa_->isChecked();
    inputs.temperatureAbove350 = optTdJa_->isChecked();
    return inputs;
}

// ---- Frame and menu commands ---------------------------------------------------------------

void MainScreen::askExit(const BiText& question) {
    if (!context_.platform.dialogs.show(this, platform::okCancelQuestion(text(question)))) {
        return;
    }
    close();
}

void MainScreen::switchLanguage() {
    if (!context_.platform.dialogs.show(this, platform::okCancelQuestion(text(kSwitchQuestion)))) {
        return;
    }
    const Language other = language_ == Language::Dutch ? Language::English : Language::Dutch;
    if (!close()) {
        return; // the equipment list was kept open
    }
    context_.ways().loadMainScreen(other);
}

void MainScreen::chooseEdition(bool names2014) {
    context_.setEdition(names2014 ? DirectiveEdition::Ped2014_68_EU
                                  : DirectiveEdition::Ped97_23_EC);
    rememberEdition(context_.platform.settings, context_.edition());
    // A shown result takes the names at once (present() shows it in them); its category and
    // rule stay what they were.
    showEditionTexts();
    present();
}

void MainScreen::showEditionTexts() {
    const DirectiveEdition edition = context_.edition();
    mnuNamen2014_->setChecked(edition == DirectiveEdition::Ped2014_68_EU);
    const QString accordingTo = qs(withDirectiveOf(kAccordingTo.in(language_), edition));
    for (const char* name : {"lblBannerSub", "lblTabelalg2"}) {
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(name))) {
            label->setText(accordingTo);
        }
    }
    if (auto* heading = findChild<QLabel*>(QStringLiteral("lblArtikel3"))) {
        heading->setText(text(editionTexts(edition).technicalRequirementsArticle));
    }
    // Each chart makes itself in these names when next painted or asked for.
    for (int table = 1; table <= 9; ++table) {
        if (charts::ChartWidget* shown = chart(table)) {
            shown->setDefinition(charts::annexChartSource(table, language_, edition));
        }
    }
}

void MainScreen::closeEvent(QCloseEvent* event) {
    // The equipment list goes with the main screen; unsaved changes are asked about first.
    if (!context_.ways().closeEquipmentList()) {
        event->ignore();
        return;
    }
    ClosingWindow::closeEvent(event);
}

void MainScreen::showItem(const EquipmentRecord& item) {
    (item.type == EquipmentType::Piping  ? optLeiding_
     : item.type == EquipmentType::Fired ? optStoom_
                                         : optDrukvat_)
        ->setChecked(true);
    (item.state == FluidState::Liquid ? optVloeistof_ : optGas_)->setChecked(true);
    (item.group == FluidGroup::Other ? optOverig_ : optGevaarlijk_)->setChecked(true);
    if (chkKVI_->isChecked() != item.kviWanted) {
        chkKVI_->click(); // with the effects of a click on the box
    }
    selectPressureRow(PressureSource::Design);
    txtDruk_->setText(qs(item.designPressureText));
    txtVolume_->setText(qs(item.sizeText));
    (item.unstableGas ? optJa_ : optNee_)->setChecked(true);
    (item.designTempAbove350 ? optTdJa_ : optTdNee_)->setChecked(true);
    cmdBepaaltabel_->click();
    cmdCat_->click();
}

void openPrintDialog(QWidget& screen, const print::PrintSeams& seams) {
    if (auto* main = qobject_cast<MainScreen*>(&screen)) {
        print::openPrintDialog(
            *main, [main] { return main->printInputs(); }, seams);
    }
}

void MainScreen::openScreen(std::string_view name) {
    context_.opener.openModal(name, this);
}

void MainScreen::determineFluidGroup() {
    const std::optional<FluidGroupChoice> chosen = chooseFluidGroup(language_, context_, this);
    if (!chosen) {
        return;
    }
    // A click on a chosen option changes nothing; on the other it sends the wizard back to step 2.
    (chosen->group == FluidGroup::Other ? optOverig_ : optGevaarlijk_)->click();
}

} // namespace keturo::ui
