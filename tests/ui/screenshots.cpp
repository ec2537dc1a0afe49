// Renders the start screen and both main screens in each wizard state to PNG files, so their
// layout can be looked at without clicking through the program; then the Dutch KVI question and
// Qt's print dialog with Qt's Dutch texts, the English fluid-group dialog with a flammable liquid's
// statements, the English equipment list with its assemblies, and the Dutch main screen on a dark
// Fusion palette.
// Usage: keturo_screenshots DIR

#include "common/ui_fixture.h"
#include "engine/kvi.h"
#include "platform/qt_platform.h"
#include "ui/equipment_lists.h"
#include "ui/fluid_group_dialog.h"
#include "ui/main_screen.h"
#include "ui/navigator.h"
#include "ui/splash_screen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <utility>
#include <vector>

using keturo::Language;

namespace {

void save(QWidget* screen, const QString& folder, const QString& name) {
    QTest::qWait(20);
    screen->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

void click(QWidget* screen, const char* name) {
    if (auto* button = screen->findChild<QAbstractButton*>(QString::fromLatin1(name))) {
        button->click();
    }
}

void type(QWidget* screen, const char* name, const QString& text) {
    screen->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    keturo::test::UiFixture fixture;
    for (int i = 0; i < 8; ++i) {
        fixture.dialogs.answerCancel(); // every KVI question: No
    }
    save(keturo::ui::showStartScreen(*fixture.context), folder, QStringLiteral("frmSplash"));
    fixture.closeAll();

    // Each state: the controls clicked, the numbers typed, then the picture's name.
    struct State {
        std::vector<const char*> clicks;
        const char* ps;
        const char* size;
        const char* name;
    };
    const State states[] = {
        {{}, nullptr, nullptr, "1-define"},
        {{"cmdBepaaltabel"}, nullptr, nullptr, "2-designed-table1"},
        {{"optJa"}, "10", "10", "3-classified-table1"},
        {{"optVloeistof"}, nullptr, nullptr, "4-define-again"},
        {{"optLeiding", "optGas", "optOverig", "cmdBepaaltabel", "optTdJa"},
         "40",
         "200",
         "5-classified-table7"},
        {{"optDrukvat", "optGevaarlijk", "cmdBepaaltabel"},
         "2000",
         "0,1",
         "6-classified-guideline"},
        {{"optStoom", "cmdBepaaltabel"}, "0,5", "10", "7-classified-table5-not-applicable"},
        {{}, "abc", "10", "8-inputs-fail-after-a-good-run"},
    };
    for (const Language language : {Language::Dutch, Language::English}) {
        QWidget* screen = fixture.openMain(language);
        for (const State& state : states) {
            for (const char* name : state.clicks) {
                click(screen, name);
            }
            if (state.ps != nullptr) {
                type(screen, "txtDruk", QString::fromLatin1(state.ps));
                type(screen, "txtVolume", QString::fromLatin1(state.size));
                click(screen, "cmdCat");
            }
            save(screen, folder,
                 screen->objectName() + QLatin1Char('-') + QString::fromLatin1(state.name));
        }
        fixture.closeAll();
    }
    fixture.dialogs.clear();

    // The Dutch equipment list with a small plant's items, sorted by category.
    {
        keturo::platform::FakeFileDialogs files;
        keturo::platform::FakeTextQuestion question;
        keturo::platform::FakeProgress progress;
        keturo::ui::EquipmentLists lists(*fixture.context, {files, question, progress});
        QTemporaryDir listFolder;
        const QString path = listFolder.filePath(QStringLiteral("installatie-B.csv"));
        QFile list(path);
        list.open(QIODevice::WriteOnly);
        list.write("tag;type;state;group;ps;size;unstable;ts350;kvi;kvi_class;kvi_purpose\n"
                   "B-101;vessel;gas;1;10;100;no;no;yes;a;\n"
                   "B-102;vessel;liquid;2;16;2500;no;no;yes;b;\n"
                   "L-201;piping;gas;2;40;150;no;yes;no;;\n"
                   "L-202;piping;liquid;1;25,5;80;no;no;no;;\n"
                   "K-301;fired;;;3;50;no;no;no;;\n"
                   "B-103;vessel;gas;1;0,4;20;no;no;no;;\n"
                   "B-104;vessel;gas;1;1.500;10;no;no;no;;\n"
                   "L-203;piping;gas;1;64;200;yes;no;no;;\n"
                   "B-105;tank;gas;1;10;10;no;no;no;;\n");
        list.close();
        keturo::ui::EquipmentListWindow* window = lists.open(Language::Dutch);
        window->openFile(path);
        window->resize(1580, 400);
        window->table()->sortByColumn(keturo::ui::EquipmentListModel::CategoryColumn,
                                      Qt::DescendingOrder);
        window->table()->selectRow(0);
        save(window, folder, QStringLiteral("frmApparatenlijst-nl"));
        window->close();

        // The English list of a compressor skid and a boiler, its assemblies shown below the
        // items: the skid's integration and protection, the boiler's error.
        const QString skidPath = listFolder.filePath(QStringLiteral("skid.csv"));
        QFile skidList(skidPath);
        skidList.open(QIODevice::WriteOnly);
        skidList.write(
            "tag,type,state,group,ps,size,volume,dn,protected_category,assembly,protects\n"
            "K-101,vessel,gas,2,10,100,,,,compressor skid,\n"
            "L-101,piping,gas,1,16,400,,,,compressor skid,\n"
            "XV-101,pressure-accessory,gas,2,16,,2,80,,compressor skid,\n"
            "PSV-101,safety-accessory,,,,,,,,compressor skid,K-101\n"
            "B-201,vessel,liquid,2,10,2500,,,,boiler house,\n"
            "PSV-201,safety-accessory,,,,,,,II,boiler house,B-202\n"
            "B-301,vessel,gas,1,6,50,,,,,\n");
        skidList.close();
        auto* skid = new keturo::ui::EquipmentListWindow(Language::English, *fixture.context,
                                                         {files, question, progress});
        skid->openFile(skidPath);
        skid->resize(1580, 560);
        skid->show();
        skid->findChild<QAction*>(QStringLiteral("mnuAssemblies"))->trigger();
        save(skid, folder, QStringLiteral("frmApparatenlijst-en-assemblies"));
        skid->close();
    }

    // Qt's own texts with its Dutch catalogue, as the Dutch screens use it: the KVI question as
    // the program's message boxes are built, and the printer dialog of the printer setup.
    keturo::platform::QtTranslations qtTexts;
    qtTexts.use(QLocale::Dutch);
    const std::string_view kvi = keturo::kviQuestion().nl;
    const auto question = keturo::platform::QtDialogs::buildBox(
        nullptr, keturo::platform::yesNoQuestion(
                     QString::fromUtf8(kvi.data(), static_cast<qsizetype>(kvi.size()))));
    question->show();
    save(question.get(), folder, QStringLiteral("messagebox-nl-yes-no"));
    question->hide();
    QPrinter printer;
    QPrintDialog printDialog(&printer);
    printDialog.setWindowTitle(QStringLiteral("Page Setup"));
    printDialog.show();
    save(&printDialog, folder, QStringLiteral("printdialog-nl"));
    printDialog.hide();

    // Why this category: the English main screen with the names per 2014/68/EU and the rule that
    // decided as the category's tooltip. The tooltip is a window of its own; it is painted into
    // the picture where it stands.
    {
        QWidget* screen = fixture.openMain(Language::English);
        screen->findChild<QAction*>(QStringLiteral("mnuNamen2014"))->trigger();
        click(screen, "cmdBepaaltabel");
        click(screen, "optJa"); // table 1, unstable gas: the exception decides
        type(screen, "txtDruk", QStringLiteral("10"));
        type(screen, "txtVolume", QStringLiteral("10"));
        click(screen, "cmdCat");
        QTest::qWait(20);
        auto* category = screen->findChild<QLabel*>(QStringLiteral("lblCat"));
        const QPoint at = category->mapToGlobal(QPoint(-560, category->height() + 4));
        QToolTip::showText(at, category->toolTip(), category, {}, 60000);
        QTest::qWait(200);
        const QPoint origin = screen->mapToGlobal(QPoint(0, 0));
        QRect area(QPoint(0, 0), screen->size());
        std::vector<std::pair<QPoint, QPixmap>> tips;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel") && top->isVisible()) {
                tips.emplace_back(top->mapToGlobal(QPoint(0, 0)) - origin, top->grab());
                area = area.united(QRect(tips.back().first, top->size()));
            }
        }
        QImage picture(area.size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.drawPixmap(-area.topLeft(), screen->grab());
        for (const auto& [place, tip] : tips) {
            painter.drawPixmap(place - area.topLeft(), tip);
        }
        painter.end();
        picture.save(QDir(folder).filePath(QStringLiteral("frmMainEng2-rule-tooltip.png")));
        QToolTip::hideText();
        fixture.closeAll();
    }

    // The fluid group from a safety data sheet: a flammable liquid's statements pasted, with TS
    // and its flashpoint, on the English screens with the names the program starts with.
    {
        keturo::ui::FluidGroupDialog dialog(Language::English, fixture.context->numberFormat,
                                            keturo::DirectiveEdition::Ped97_23_EC);
        dialog.setInput({QStringLiteral("H225 Highly flammable liquid and vapour.\n"
                                        "H319 Causes serious eye irritation.\n"
                                        "H336 May cause drowsiness or dizziness."),
                         QStringLiteral("60"), QStringLiteral("12")});
        dialog.show();
        save(&dialog, folder, QStringLiteral("fluidGroupDialog-en"));
        dialog.hide();
    }

    // A dark desktop: the Dutch main screen with a classification on Fusion's dark palette.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(keturo::test::darkFusionPalette());
    QWidget* dark = fixture.openMain(Language::Dutch);
    fixture.dialogs.answerCancel(); // the KVI question: No
    click(dark, "cmdBepaaltabel");
    type(dark, "txtDruk", QStringLiteral("10"));
    type(dark, "txtVolume", QStringLiteral("10"));
    click(dark, "cmdCat");
    save(dark, folder, QStringLiteral("frmMain-dark-classified-table1"));
    fixture.closeAll();
    fixture.dialogs.clear();
    return 0;
}
