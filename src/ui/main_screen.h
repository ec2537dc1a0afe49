#pragma once
// The main wizard screen, frmMain (Dutch) and frmMainEng2 (English): the equipment record in its
// controls, the four steps (define the equipment, determine the Annex II table, design data,
// category and modules), the chart of the table and the hand-over to the KVI determination.

#include "engine/determination.h"
#include "engine/equipment.h"
#include "engine/kvi.h"
#include "engine/presentation.h"
#include "engine/table_selection.h"
#include "engine/texts.h"
#include "print/print_controller.h"
#include "print/print_inputs.h"
#include "widgets/app_state.h"
#include "widgets/closing_window.h"

#include <array>
#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace keturo::charts {
class ChartWidget;
} // namespace keturo::charts

namespace keturo::ui {

class MainScreen : public widgets::ClosingWindow {
    Q_OBJECT
public:
    MainScreen(Language language, widgets::AppState& context);

    [[nodiscard]] Language language() const { return language_; }
    // The record as the controls hold it now.
    [[nodiscard]] EquipmentRecord record() const;
    // What the KVI screen reads from this screen when it opens: the texts and options as shown,
    // and the KVI inputs of the determination they show.
    [[nodiscard]] KviHandover kviHandover() const;
    // What the print page takes from this screen: its texts as they stand, and the table.
    [[nodiscard]] print::PrintInputs printInputs() const;
    // Fills the steps with an item (type, state, group, the design pressure, the size, the
    // answers, the KVI box) and runs steps 2 and 4 as their buttons do.
    void showItem(const EquipmentRecord& item);
    // The chart of table 1 to 9 (nullptr otherwise).
    [[nodiscard]] charts::ChartWidget* chart(int table) const;

    // Whose names the screen shows: the View menu's "Names per 2014/68/EU".
    [[nodiscard]] DirectiveEdition edition() const { return context_.edition(); }

    // The object names of the screens that differ per language.
    static QString screenName(Language language);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    [[nodiscard]] QString text(const BiText& pair) const;
    [[nodiscard]] bool isDutch() const { return language_ == Language::Dutch; }

    // Building, in the order the screen is put together (main_screen_build.cpp).
    void buildHeader(QWidget* client);
    void buildStep1(QWidget* client);
    void buildOverview(QWidget* client);
    void buildCharts(QWidget* client);
    void buildTablePanel(QWidget* client);
    void buildDesignData(QWidget* client);
    void buildQuestions(QWidget* client);
    void buildResultPanel(QWidget* client);
    void buildButtons(QWidget* client);
    void buildMenus();
    void setTabOrder();
    void connectEvents();

    // The wizard (main_screen.cpp).
    void backToDefine();
    void determineTable();
    void determineCategory();
    void offerKvi(const KviPreCheckResult& check);
    void invalidate(bool productToo);
    void selectPressureRow(PressureSource source);
    void onPressureRowSelected(PressureSource source);
    void onKviChecked(bool checked);
    void rewriteFixed(QLineEdit* box);
    void focusNumberBox(QLineEdit* box);

    // What the screen shows, drawn from the state.
    void present();
    [[nodiscard]] SizeCaptions sizeCaptions() const;
    [[nodiscard]] QString tableText() const;
    // The determination of step 4 as the screen shows it now; nothing before step 4.
    [[nodiscard]] std::optional<Presentation> shownResult() const;

    // Frame and menu commands.
    void askExit(const BiText& question);
    void switchLanguage();
    // The View menu's choice: shown at once and remembered for the next run.
    void chooseEdition(bool names2014);
    // The texts that name the directive: the banner, the overview heading and the charts.
    void showEditionTexts();
    void openScreen(std::string_view name);
    // The Info menu's "Stofgroep bepalen": the group the dialog derives, chosen as a click on its
    // option chooses it.
    void determineFluidGroup();
    void addWebLinks(QWidget* frame, std::string_view frameName);
    void addChartLinks(QFrame* frame, int table);

    // Define: after loading or a change of type, state or group; Designed: after step 2;
    // Classified: after step 4, until an edit hides the result.
    enum class WizardStep { Define, Designed, Classified };
    // What the steps and the edits leave on the screen; present() draws it. The record itself is
    // what the input controls hold.
    struct State {
        WizardStep step = WizardStep::Define;
        bool tableBox = false;               // fraTabel: from the first step 2 on
        std::optional<int> table;            // lblTabelbepaling: the table of the last step 2
        std::optional<Determination> result; // the result panel: the last step 4
        bool productShown = true;            // lblPxV (hidden by an edit of a number)
        std::optional<Determination> placed; // the step 4 whose markers stand; none: parked
        bool markersShown = false;           // every marker, from the first step 4 that placed them
    };

    Language language_;
    widgets::AppState& context_;
    State state_;

    QRadioButton* optDrukvat_ = nullptr;
    QRadioButton* optLeiding_ = nullptr;
    QRadioButton* optStoom_ = nullptr;
    QCheckBox* chkKVI_ = nullptr;
    QGroupBox* fraStofgroep_ = nullptr;
    QRadioButton* optGevaarlijk_ = nullptr;
    QRadioButton* optOverig_ = nullptr;
    QGroupBox* fraFase_ = nullptr;
    QRadioButton* optGas_ = nullptr;
    QRadioButton* optVloeistof_ = nullptr;

    QFrame* fraTabelalg_ = nullptr;
    std::array<QFrame*, 9> chartFrames_{};
    std::array<charts::ChartWidget*, 9> charts_{};

    QPushButton* cmdBepaaltabel_ = nullptr;
    QFrame* fraTabel_ = nullptr;
    QLabel* lblTabelbepaling_ = nullptr;

    QGroupBox* fraOntwerpgegevens_ = nullptr;
    QRadioButton* optPS_ = nullptr;
    QRadioButton* optPSKVI_ = nullptr;
    QLineEdit* txtDruk_ = nullptr;
    QLineEdit* txtDrukKVI_ = nullptr;
    QLineEdit* txtVolume_ = nullptr;
    QLabel* lblBar_ = nullptr;
    QLabel* lblBarKVI_ = nullptr;
    QLabel* lblKVI_ = nullptr;
    QLabel* lblVolume_ = nullptr;
    QLabel* lblVolume1_ = nullptr;
    QLabel* lblPSxV_ = nullptr;
    QLabel* lblPxV_ = nullptr;

    QGroupBox* fraInstabielgas_ = nullptr;
    QRadioButton* optNee_ = nullptr;
    QRadioButton* optJa_ = nullptr;
    QGroupBox* fraOntwerptemperatuur_ = nullptr;
    QRadioButton* optTdNee_ = nullptr;
    QRadioButton* optTdJa_ = nullptr;

    QPushButton* cmdCat_ = nullptr;
    QFrame* fraCatmod_ = nullptr;
    QLabel* lblCat_ = nullptr;
    QLabel* lblUitzondering_ = nullptr;
    QLabel* lblMod_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdAfsluiten_ = nullptr;
    QAction* mnuNamen2014_ = nullptr;
    QAction* mnuAddToList_ = nullptr;
};

// The print-description dialog of `screen` (a main screen: nothing else), its page taking what
// the screen shows: its Print button, as the program wires it.
void openPrintDialog(QWidget& screen, const print::PrintSeams& seams);

} // namespace keturo::ui
