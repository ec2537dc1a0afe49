// The main screens frmMain and frmMainEng2 put together: the regions of the screen in the order
// they are built, the menus, the tab order and which event runs which step. What the steps do is
// in main_screen.cpp.
#include "ui/main_screen.h"

#include "charts/chart_definition.h"
#include "charts/chart_widget.h"
#include "items/words.h"
#include "ui/main_screen_texts.h"
#include "widgets/hyperlink.h"
#include "widgets/look.h"
#include "widgets/qt_text.h"
#include "widgets/status_bar.h"
#include "widgets/twips.h"
#include "widgets/wrapping_button.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <functional>
#include <utility>

namespace keturo::ui {

// The screens of this folder are built from the shared widgets.
using namespace widgets;
using namespace main_texts;

namespace {

// The overview frame stands where the charts stand, but reaches further into the free room between
// the two columns than their 6855 twips: its web links start right of the CE marking, and the
// English PED link ("Pressure Equipment Directive: Overview (english)") in the links' 12-point
// Times needs more than those leave. Its headings keep the charts' width.
constexpr int kOverviewWidth = 7200;

QFrame* makeLine(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    placeTwips(line, left, top - 15, width, 30);
    return line;
}

template <typename Widget>
Widget* make(QWidget* parent, const QString& name, const QString& caption, int left, int top,
             int width, int height) {
    auto* widget = new Widget(caption, parent);
    widget->setObjectName(name);
    widget->setAccessibleName(caption.trimmed());
    placeTwips(widget, left, top, width, height);
    return widget;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, int left,
                     int top, int width, int height) {
    return make<QGroupBox>(parent, name, caption, left, top, width, height);
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& caption,
                       const QString& text, int left, int top) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    placeTwips(box, left, top, 1335, 315);
    return box;
}

// Runs `action` once, when `widget` is first shown (before it is first painted).
void onFirstShow(QWidget* widget, std::function<void()> action) {
    class FirstShow : public QObject {
    public:
        FirstShow(QWidget* watched, std::function<void()> action)
            : QObject(watched), action_(std::move(action)) {
            watched->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show) {
                watched->removeEventFilter(this);
                const std::function<void()> action = std::move(action_);
                deleteLater();
                action();
            }
            return false;
        }

    private:
        std::function<void()> action_;
    };
    new FirstShow(widget, std::move(action));
}

} // namespace

MainScreen::MainScreen(Language language, AppState& context)
    : ClosingWindow(Kind::Main, context.registry, context.platform.settings), language_(language),
      context_(context) {
    setObjectName(screenName(language));
    setWindowTitle(applicationTitle());
    setFont(screenFont(kArial, 8.25));
    const ScreenEntry* entry = findScreen(utf8(objectName()));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    buildHeader(client);
    buildStep1(client);
    buildOverview(client);
    buildCharts(client);
    buildTablePanel(client);
    buildDesignData(client);
    buildQuestions(client);
    buildResultPanel(client);
    buildButtons(client);
    buildMenus();
    installStatusBar(*this, text(kStatusText) + versionNumber(), context_.platform.clock);
    setTabOrder();
    connectEvents();
    showEditionTexts();
    present();

    const int menuHeight = menuBar()->sizeHint().height();
    resize(px(entry->width), px(entry->height) + menuHeight);
    client->setMinimumSize(px(entry->width), px(entry->height) - statusBar()->sizeHint().height());
}

QString MainScreen::screenName(Language language) {
    return language == Language::Dutch ? QStringLiteral("frmMain") : QStringLiteral("frmMainEng2");
}

QString MainScreen::text(const BiText& pair) const {
    return qs(pair.in(language_));
}

void MainScreen::buildHeader(QWidget* client) {
    auto* logo = placedLabel(client, QStringLiteral("Picture1"), QString(), 480, 240, 2400, 1440);
    logo->setPixmap(QIcon(QStringLiteral(":/keturo/ostrel_logo.svg")).pixmap(logo->size()));
    auto* banner =
        placedLabel(client, QStringLiteral("lblBanner"), text(kBanner), 3150, 210, 5400, 600);
    banner->setFont(screenFont(kTimes, 20, Bold));
    auto* sub = placedLabel(client, QStringLiteral("lblBannerSub"), text(kAccordingTo), 3150, 840,
                            5400, 300);
    sub->setFont(screenFont(kArial, 9.75, Bold));
    makeLine(client, QStringLiteral("Line1"), 480, 1800, 6855);
    // The article is the edition's: showEditionTexts gives it.
    auto* heading =
        placedLabel(client, QStringLiteral("lblArtikel3"), QString(), 480, 1890, 3000, 300);
    heading->setFont(screenFont(kArial, 9.75, Bold));
    makeLine(client, QStringLiteral("Line2"), 480, 5460, 6855);
}

void MainScreen::buildStep1(QWidget* client) {
    auto* step1 = makeFrame(client, QStringLiteral("Frame2"), text(kStep1), 480, 2370, 6855, 2925);
    step1->setFont(screenFont(kArial, 8.25, Bold));

    auto* type = makeFrame(step1, QStringLiteral("fraTypedrukapparatuur"), text(kTypeFrame), 120,
                           300, 6615, 1500);
    type->setFont(screenFont(kArial, 8.25));
    optDrukvat_ = make<QRadioButton>(type, QStringLiteral("optDrukvat"),
                                     text(items::screenTypeCaption(EquipmentType::Vessel)), 240,
                                     300, 4500, 255);
    optLeiding_ = make<QRadioButton>(type, QStringLiteral("optLeiding"),
                                     text(items::screenTypeCaption(EquipmentType::Piping)), 240,
                                     555, 4500, 255);
    optStoom_ = make<QRadioButton>(type, QStringLiteral("optStoom"),
                                   text(items::screenTypeCaption(EquipmentType::Fired)), 240, 810,
                                   4500, 255);
    optDrukvat_->setChecked(true);
    chkKVI_ = make<WrappingCheckBox>(type, QStringLiteral("chkKVI"), text(kKviWanted), 240, 1050,
                                     6255, 420);
    chkKVI_->setChecked(language_ == Language::Dutch);
    makeHelpButton(type, QStringLiteral("cmdHelpDrukapparatuur"), text(kHelpCaption),
                   text(kTypeHelpTip))
        ->setGeometry(twipsRect(5520, 0, 975, 300));

    fraStofgroep_ =
        makeFrame(step1, QStringLiteral("fraStofgroep"), text(kGroupFrame), 120, 1860, 3255, 975);
    fraStofgroep_->setFont(screenFont(kArial, 8.25));
    optGevaarlijk_ = make<QRadioButton>(fraStofgroep_, QStringLiteral("optGevaarlijk"),
                                        text(kDangerous), 240, 300, 2000, 255);
    optOverig_ = make<QRadioButton>(fraStofgroep_, QStringLiteral("optOverig"), text(kOther), 240,
                                    600, 2000, 255);
    optGevaarlijk_->setChecked(true);
    makeHelpButton(fraStofgroep_, QStringLiteral("cmdHelpStofgroep"), text(kHelpCaption),
                   text(kHelpTip))
        ->setGeometry(twipsRect(2160, 0, 975, 300));

    fraFase_ =
        makeFrame(step1, QStringLiteral("fraFase"), text(kPhaseFrame), 3480, 1860, 3255, 975);
    fraFase_->setFont(screenFont(kArial, 8.25));
    optGas_ =
        make<QRadioButton>(fraFase_, QStringLiteral("optGas"), text(kGas), 240, 300, 2000, 255);
    optVloeistof_ = make<QRadioButton>(fraFase_, QStringLiteral("optVloeistof"), text(kLiquid), 240,
                                       600, 2000, 255);
    optGas_->setChecked(true);
    makeHelpButton(fraFase_, QStringLiteral("cmdHelpFase"), text(kHelpCaption), text(kHelpTip))
        ->setGeometry(twipsRect(2160, 0, 975, 300));
}

void MainScreen::buildOverview(QWidget* client) {
    fraTabelalg_ = new QFrame(client);
    fraTabelalg_->setObjectName(QStringLiteral("fraTabelalg"));
    placeTwips(fraTabelalg_, 0, 0, kOverviewWidth, kChartFrameHeight);
    auto* picture =
        placedLabel(fraTabelalg_, QStringLiteral("picCE"), QString(), 240, 240, 1800, 1200);
    picture->setPixmap(QIcon(QStringLiteral(":/keturo/ce_marking.svg")).pixmap(picture->size()));
    addWebLinks(fraTabelalg_, "fraTabelalg");
    int index = 0;
    for (const Heading& heading : kHeadings) {
        QLabel* label = placedLabel(
            fraTabelalg_, QStringLiteral("lblTabelalg%1").arg(++index), text(heading.text), 0,
            heading.top, static_cast<int>(kChartFrameWidth), heading.points > 12 ? 480 : 300);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        label->setFont(screenFont(kTimes, heading.points, Bold));
        label->setStyleSheet(QStringLiteral("color: #000080;"));
    }
    // The navy headings and the blue links stand on a light face, whatever the desktop's colours.
    paintFixedTextBackdrop(fraTabelalg_);
    moveTwips(fraTabelalg_, kLowerLeft, kLowerTop);
}

void MainScreen::buildCharts(QWidget* client) {
    // Every chart stands in its frame with its marker from the start, as the wizard finds them;
    // what a chart draws is made when it is first painted or asked for (chart(k)->definition()):
    // the screen starts without measuring the captions of nine charts it does not show yet.
    for (int table = 1; table <= 9; ++table) {
        auto* frame = new QFrame(client);
        frame->setObjectName(QStringLiteral("fraTabel%1").arg(table));
        placeTwips(frame, 0, 0, kChartFrameWidth, kChartFrameHeight);
        auto* chart = new charts::ChartWidget(
            charts::annexChartSource(table, language_, context_.edition()), frame);
        chart->setObjectName(QStringLiteral("chtTabel%1").arg(table));
        chart->setGeometry(frame->rect());
        chart->setMarkerName(QStringLiteral("shpTabel%1").arg(table));
        chart->setMarker(parkMarker());
        charts_.at(static_cast<std::size_t>(table - 1)) = chart;
        moveTwips(frame, kLowerLeft, kLowerTop);
        chartFrames_.at(static_cast<std::size_t>(table - 1)) = frame;
        addChartLinks(frame, table);
    }
}

void MainScreen::buildTablePanel(QWidget* client) {
    cmdBepaaltabel_ = make<QPushButton>(client, QStringLiteral("cmdBepaaltabel"), text(kStep2),
                                        8700, 180, 4575, 600);
    cmdBepaaltabel_->setFont(screenFont(kArial, 9.75, Bold | Italic));
    cmdBepaaltabel_->setToolTip(text(kClickTheButton));

    fraTabel_ = new QFrame(client);
    fraTabel_->setObjectName(QStringLiteral("fraTabel"));
    placeTwips(fraTabel_, 8700, 750, 4575, 1455);
    auto* box = new QFrame(fraTabel_);
    box->setObjectName(QStringLiteral("shpTabelkader"));
    box->setFrameShape(QFrame::Box);
    box->setGeometry(fraTabel_->rect());
    auto* caption = placedLabel(fraTabel_, QStringLiteral("lblTabeltekst"), text(kTableCaption),
                                120, 150, 4335, 300);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(screenFont(kArial, 9.75, Bold));
    makeLine(fraTabel_, QStringLiteral("linTabel"), 120, 540, 4335);
    lblTabelbepaling_ =
        placedLabel(fraTabel_, QStringLiteral("lblTabelbepaling"), QString(), 120, 690, 4335, 555);
    lblTabelbepaling_->setAlignment(Qt::AlignCenter);
    lblTabelbepaling_->setFont(screenFont(kArial, 15, Bold));
    exposeValue(lblTabelbepaling_, text({"Tabel", "Table"}));
    cmdBepaaltabel_->raise();
}

void MainScreen::buildDesignData(QWidget* client) {
    fraOntwerpgegevens_ = makeFrame(client, QStringLiteral("fraOntwerpgegevens"), text(kStep3),
                                    8700, 2340, 4575, 2295);
    fraOntwerpgegevens_->setFont(screenFont(kArial, 8.25, Bold));
    QWidget* frame = fraOntwerpgegevens_;
    const QFont plain = screenFont(kArial, 8.25);
    optPS_ = make<QRadioButton>(frame, QStringLiteral("optPS"), text(kDesignPressure), 120, 390,
                                2000, 255);
    txtDruk_ = makeTextBox(frame, QStringLiteral("txtDruk"), text(kDesignPressure),
                           QStringLiteral("0,0"), 2160, 360);
    lblBar_ = placedLabel(frame, QStringLiteral("lblBar"), text(kBar), 3600, 390, 600, 255);
    optPSKVI_ = make<QRadioButton>(frame, QStringLiteral("optPSKVI"), text(kKviPressure), 120, 780,
                                   2000, 255);
    txtDrukKVI_ = makeTextBox(frame, QStringLiteral("txtDrukKVI"), text(kKviPressure),
                              QStringLiteral("0,0"), 2160, 750);
    lblBarKVI_ = placedLabel(frame, QStringLiteral("lblBarKVI"), text(kBar), 3600, 780, 600, 255);
    lblKVI_ =
        placedLabel(frame, QStringLiteral("lblKVI"), text(kKviPressureLine), 360, 1080, 3600, 255);
    lblVolume_ = placedLabel(frame, QStringLiteral("lblVolume"), qs(designSizeCaptions().size), 120,
                             1440, 1800, 255);
    txtVolume_ = makeTextBox(frame, QStringLiteral("txtVolume"), qs(designSizeCaptions().size),
                             QStringLiteral("0"), 2160, 1410);
    // The two pressure rows share their caption on the Dutch screen: the second row's names
    // carry its line "Samenstel, druksysteem,KVI" as well.
    const QString kviRow =
        text(kKviPressure) + QStringLiteral(" (") + text(kKviPressureLine) + QLatin1Char(')');
    optPSKVI_->setAccessibleName(kviRow);
    txtDruk_->setAccessibleName(inputName(text(kDesignPressure), text(kBar)));
    txtDrukKVI_->setAccessibleName(inputName(kviRow, text(kBar)));
    txtVolume_->setAccessibleName(
        inputName(qs(designSizeCaptions().size), qs(designSizeCaptions().unit)));
    lblVolume1_ = placedLabel(frame, QStringLiteral("lblVolume1"), qs(designSizeCaptions().unit),
                              3600, 1440, 600, 255);
    lblPSxV_ = placedLabel(frame, QStringLiteral("lblPSxV"), qs(designSizeCaptions().product), 120,
                           1860, 1800, 255);
    lblPxV_ = placedLabel(frame, QStringLiteral("lblPxV"), QString(), 2160, 1830, 2295, 315);
    exposeValue(lblPxV_, qs(designSizeCaptions().product));
    lblPxV_->setFrameShape(QFrame::Panel);
    lblPxV_->setFrameShadow(QFrame::Sunken);
    for (QWidget* widget : {static_cast<QWidget*>(optPS_), static_cast<QWidget*>(txtDruk_),
                            static_cast<QWidget*>(lblBar_), static_cast<QWidget*>(optPSKVI_),
                            static_cast<QWidget*>(txtDrukKVI_), static_cast<QWidget*>(lblBarKVI_),
                            static_cast<QWidget*>(lblKVI_), static_cast<QWidget*>(lblVolume_),
                            static_cast<QWidget*>(txtVolume_), static_cast<QWidget*>(lblVolume1_),
                            static_cast<QWidget*>(lblPSxV_), static_cast<QWidget*>(lblPxV_)}) {
        widget->setFont(plain);
    }
    lblKVI_->setFont(screenFont(kArial, 6.75));
    optPS_->setChecked(true);
    // The design-pressure row starts emphasised.
    for (QWidget* widget : {static_cast<QWidget*>(optPS_), static_cast<QWidget*>(txtDruk_),
                            static_cast<QWidget*>(lblBar_)}) {
        setBold(widget, true);
    }
    makeHelpButton(frame, QStringLiteral("cmdHelpOntwerp"), text(kHelpCaption), text(kHelpTip))
        ->setGeometry(twipsRect(3480, 0, 975, 300));
}

void MainScreen::buildQuestions(QWidget* client) {
    struct Question {
        QGroupBox** frame;
        const char* frameName;
        BiText caption;
        QRadioButton** no;
        const char* noName;
        QRadioButton** yes;
        const char* yesName;
        const char* helpName;
    };
    const std::array<Question, 2> questions{{
        {&fraInstabielgas_, "fraInstabielgas", kUnstableGas, &optNee_, "optNee", &optJa_, "optJa",
         "Command1"},
        {&fraOntwerptemperatuur_, "fraOntwerptemperatuur", kTemperature, &optTdNee_, "optTdNee",
         &optTdJa_, "optTdJa", "cmdHelpTS"},
    }};
    for (const Question& question : questions) {
        QGroupBox* frame = makeFrame(client, QString::fromLatin1(question.frameName),
                                     text(question.caption), 8700, 4740, 4575, 900);
        frame->setFont(screenFont(kArial, 8.25, Bold));
        *question.no = make<QRadioButton>(frame, QString::fromLatin1(question.noName), text(kNo),
                                          360, 420, 1200, 255);
        *question.yes = make<QRadioButton>(frame, QString::fromLatin1(question.yesName), text(kYes),
                                           1800, 420, 1200, 255);
        (*question.no)->setFont(screenFont(kArial, 8.25));
        (*question.yes)->setFont(screenFont(kArial, 8.25));
        (*question.no)->setChecked(true);
        makeHelpButton(frame, QString::fromLatin1(question.helpName), text(kHelpCaption),
                       text(kHelpTip))
            ->setGeometry(twipsRect(3480, 0, 975, 300));
        *question.frame = frame;
    }
}

void MainScreen::buildResultPanel(QWidget* client) {
    cmdCat_ = make<QPushButton>(client, QStringLiteral("cmdCat"), text(kStep4Design), 8700, 5790,
                                4575, 600);
    cmdCat_->setFont(screenFont(kArial, 9.75, Bold));
    cmdCat_->setToolTip(text(kClickTheButton));

    fraCatmod_ = new QFrame(client);
    fraCatmod_->setObjectName(QStringLiteral("fraCatmod"));
    fraCatmod_->setFrameShape(QFrame::Box);
    placeTwips(fraCatmod_, 8700, 6360, 4575, 2655);
    placedLabel(fraCatmod_, QStringLiteral("lblCategorie"), text(kCategory), 120, 120, 4335, 255)
        ->setFont(screenFont(kArial, 8.25, Bold));
    lblCat_ = placedLabel(fraCatmod_, QStringLiteral("lblCat"), QString(), 120, 375, 4335, 480);
    lblCat_->setAlignment(Qt::AlignCenter);
    lblCat_->setFont(screenFont(kTimes, 15, Bold));
    lblUitzondering_ = placedLabel(fraCatmod_, QStringLiteral("lblUitzondering"), text(kException),
                                   2880, 840, 1575, 255);
    // The exception mark is a label of its own beside the category: heard with it while shown.
    exposeValue(lblCat_, text(kCategory), {lblUitzondering_});
    lblUitzondering_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placedLabel(fraCatmod_, QStringLiteral("lblModules1"), text(kModules1), 120, 1110, 4335, 240)
        ->setFont(screenFont(kArial, 8.25, Bold));
    placedLabel(fraCatmod_, QStringLiteral("lblModules2"), text(kModules2), 120, 1335, 4335, 240)
        ->setFont(screenFont(kArial, 8.25, Bold));
    lblMod_ = placedLabel(fraCatmod_, QStringLiteral("lblMod"), QString(), 120, 1620, 4335, 915);
    lblMod_->setAlignment(Qt::AlignCenter);
    lblMod_->setWordWrap(true);
    lblMod_->setFont(screenFont(kArial, 14, Bold));
    exposeValue(lblMod_, QStringLiteral("Modules"));
}

void MainScreen::buildButtons(QWidget* client) {
    const int top = language_ == Language::Dutch ? 9120 : 9240;
    cmdPrint_ =
        make<QPushButton>(client, QStringLiteral("cmdPrint"), text(kPrint), 8700, top, 1335, 375);
    cmdAfsluiten_ = make<QPushButton>(client, QStringLiteral("cmdAfsluiten"), text(kExitButton),
                                      10110, top, 3165, 375);
    cmdAfsluiten_->setToolTip(text(kClickTheButton));
    // A focused button answers Enter, as the keyboard path needs on the step-4 button.
    for (auto* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(true);
    }
}

void MainScreen::buildMenus() {
    const auto addMenu = [this](const QString& name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        return menu;
    };
    const auto addItem = [this](QMenu* menu, const QString& name, const QString& caption,
                                auto&& action) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, action);
        return item;
    };
    const bool dutch = language_ == Language::Dutch;

    QMenu* file = addMenu(QStringLiteral("mnuFile"), text({"&Bestand", "&File"}));
    addItem(file, QStringLiteral("mnuFilePageSetup"),
            text({"&Printer instelling", "&Printer setup"}), [this] {
                if (context_.platform.printer != nullptr) {
                    context_.platform.printer->setup(this);
                }
            });
    mnuAddToList_ = addItem(file, QStringLiteral("mnuAddToList"),
                            text({"Aan lijst &toevoegen", "&Add to list"}),
                            [this] { context_.ways().addToEquipmentList(*this); });
    mnuAddToList_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuAddToList_->setEnabled(false); // until step 4 has a result
    addItem(file, QStringLiteral("mnuEquipmentList"), text(kEquipmentListMenu),
            [this] { context_.ways().openEquipmentList(*this, language_); });
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileBar0"));
    addItem(file, QStringLiteral("mnuFileExit"), text({"A&fsluiten", "E&xit"}),
            [this] { askExit(kExitMenuQuestion); });

    QMenu* view = addMenu(QStringLiteral("mnuView"), text({"&Beeld", "&View"}));
    addStatusBarToggle(*view, *this);
    // The names of the directive in force since 19 July 2016 instead of those of 97/23/EC.
    mnuNamen2014_ = view->addAction(text(kNames2014));
    mnuNamen2014_->setObjectName(QStringLiteral("mnuNamen2014"));
    mnuNamen2014_->setCheckable(true);
    mnuNamen2014_->setChecked(context_.edition() == DirectiveEdition::Ped2014_68_EU);
    connect(mnuNamen2014_, &QAction::triggered, this, &MainScreen::chooseEdition);

    QMenu* modules = addMenu(QStringLiteral("mnuModules"), QStringLiteral("Modules"));
    for (std::string_view module : kModules) {
        const QString letter = qs(module);
        addItem(modules, QStringLiteral("mnuModule") + letter, QStringLiteral("Module ") + letter,
                [this, letter] { openScreen(utf8(QStringLiteral("frmModule") + letter)); });
    }

    QMenu* languageMenu = addMenu(dutch ? QStringLiteral("mnuTaal") : QStringLiteral("mnuLanguage"),
                                  text({"&Taal", "&Language"}));
    addItem(languageMenu, dutch ? QStringLiteral("mnuEngels") : QStringLiteral("mnuDutch"),
            text({"Engels", "Dutch"}), [this] { switchLanguage(); });

    QMenu* info = addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Info"));
    QAction* introducing =
        info->addAction(QStringLiteral("Introducing the Ostrel Group PED capability"));
    introducing->setObjectName(QStringLiteral("mnuIntroducingOstrel"));
    introducing->setEnabled(false);
    addItem(info, QStringLiteral("mnuAboutOstrel"), QStringLiteral("Ostrel &Plan Approval Office"),
            [this] { openScreen("frmAboutOstrel"); });
    addItem(info, QStringLiteral("mnuHelpAbout"),
            text({"&Versie en Omschrijving", "&Version and description"}),
            [this] { openScreen(kAbout.in(language_)); });
    addItem(info, QStringLiteral("mnuDislcamer"), QStringLiteral("Disclaimer"), [this] {
        context_.opener.openModal("frmDisclamer", this,
                                  language_ == Language::Dutch ? "Sluit venster" : "Close window");
    });
    // The group from the hazard statements of a safety data sheet, after the fixed items.
    info->addSeparator()->setObjectName(QStringLiteral("mnuHelpBar0"));
    QAction* group = addItem(info, QStringLiteral("mnuFluidGroup"), text(kFluidGroupMenu),
                             [this] { determineFluidGroup(); });
    group->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
}

void MainScreen::setTabOrder() {
    // The data-entry controls in the order of the keyboard path, then the rest; the step-2 button
    // is the first to take the focus.
    const auto help = [this](const char* name) {
        return findChild<QPushButton*>(QString::fromLatin1(name));
    };
    QWidget* const order[] = {cmdBepaaltabel_,
                              txtDruk_,
                              txtVolume_,
                              cmdCat_,
                              txtDrukKVI_,
                              optNee_,
                              optJa_,
                              optPS_,
                              optPSKVI_,
                              optTdNee_,
                              optTdJa_,
                              cmdPrint_,
                              cmdAfsluiten_,
                              optDrukvat_,
                              optLeiding_,
                              optStoom_,
                              chkKVI_,
                              optGevaarlijk_,
                              optOverig_,
                              optGas_,
                              optVloeistof_,
                              help("cmdHelpDrukapparatuur"),
                              help("cmdHelpStofgroep"),
                              help("cmdHelpFase"),
                              help("cmdHelpOntwerp"),
                              help("Command1"),
                              help("cmdHelpTS")};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
    cmdBepaaltabel_->setFocus();
}

void MainScreen::connectEvents() {
    // Help buttons open the help screen of the screen's language.
    const std::pair<const char*, ScreenPair> helps[] = {
        {"cmdHelpDrukapparatuur", kTypeHelp}, {"cmdHelpStofgroep", kGroupHelp},
        {"cmdHelpFase", kPhaseHelp},          {"cmdHelpOntwerp", kDesignHelp},
        {"Command1", kUnstableHelp},          {"cmdHelpTS", kTemperatureHelp},
    };
    for (const auto& [name, screens] : helps) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(name));
        const std::string_view screen = screens.in(language_);
        connect(button, &QPushButton::clicked, this, [this, screen] { openScreen(screen); });
    }

    // Type, state and group send the wizard back to step 2.
    for (QRadioButton* option : {optDrukvat_, optLeiding_, optStoom_, optGas_, optVloeistof_,
                                 optGevaarlijk_, optOverig_}) {
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                backToDefine();
            }
        });
    }
    connect(chkKVI_, &QCheckBox::clicked, this, &MainScreen::onKviChecked);

    connect(cmdBepaaltabel_, &QPushButton::clicked, this, &MainScreen::determineTable);
    connect(cmdCat_, &QPushButton::clicked, this, &MainScreen::determineCategory);
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { context_.ways().openPrint(*this); });
    connect(cmdAfsluiten_, &QPushButton::clicked, this, [this] { askExit(kExitButtonQuestion); });

    // The number boxes.
    connect(txtDruk_, &QLineEdit::textChanged, this, [this](const QString& value) {
        txtDrukKVI_->setText(value);
        invalidate(true);
    });
    connect(txtDrukKVI_, &QLineEdit::textChanged, this, [this] { invalidate(true); });
    connect(txtVolume_, &QLineEdit::textChanged, this, [this] { invalidate(true); });
    for (QLineEdit* box : {txtDruk_, txtDrukKVI_, txtVolume_}) {
        box->installEventFilter(this);
    }
    connect(optPS_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            onPressureRowSelected(PressureSource::Design);
        }
    });
    connect(optPSKVI_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            onPressureRowSelected(PressureSource::Kvi);
        }
    });
    for (QRadioButton* option : {optJa_, optNee_, optTdJa_, optTdNee_}) {
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                invalidate(false);
            }
        });
    }
}

void MainScreen::addWebLinks(QWidget* frame, std::string_view frameName) {
    for (const widgets::WebLink& link : widgets::webLinks()) {
        if (link.screen == language_ && link.frame == frameName) {
            widgets::makeWebLink(link, context_.platform.shell, context_.platform.dialogs, frame);
        }
    }
}

void MainScreen::addChartLinks(QFrame* frame, int table) {
    // The Dutch table 1 chart makes its "2000" caption a web link; the link sits on the caption
    // where the chart draws it. Made with the chart, when its frame first shows.
    onFirstShow(frame, [this, frame, table] {
        addWebLinks(frame, "fraTabel" + std::to_string(table));
        for (auto* link : frame->findChildren<HyperlinkLabel*>(Qt::FindDirectChildrenOnly)) {
            for (const charts::Caption& caption : chart(table)->definition().captions) {
                if (QString::fromStdString(caption.text) == link->text()) {
                    const QRectF place = charts::captionRect(caption);
                    placeTwips(link, place.left(), place.top(), place.width(), place.height());
                    link->raise();
                }
            }
            link->show(); // a child made after its frame showed waits to be shown
        }
    });
}

} // namespace keturo::ui
