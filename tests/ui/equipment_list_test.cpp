// The equipment list through its model and its window: an edit classifies the row again, items
// go from the wizard to the list and back, files round-trip in the batch format on both screen
// sets, unsaved changes are asked about, a failed save keeps the old file, filter and sort.

#include "common/file_size_limit.h"
#include "common/ui_fixture.h"
#include "listfile/equipment_list.h"
#include "listfile/list_file.h"
#include "ui/equipment_lists.h"
#include "ui/main_screen.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using keturo::Language;
using keturo::models::EquipmentListModel;
using keturo::models::ListFilter;
using keturo::test::UiFixture;
using keturo::ui::EquipmentListWindow;
namespace listfile = keturo::listfile;
namespace items = keturo::items;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

class EquipmentListTest : public keturo::test::ScreenTest {
    Q_OBJECT
protected:
    void setUp() override {
        files = std::make_unique<keturo::platform::FakeFileDialogs>();
        question = std::make_unique<keturo::platform::FakeTextQuestion>();
        progress = std::make_unique<keturo::platform::FakeProgress>();
        lists = std::make_unique<keturo::ui::EquipmentLists>(
            *fx->context, keturo::ui::ListSeams{*files, *question, *progress});
        lists->install();
        fx->ways.lists = lists.get();
    }
    void tearDown() override {
        if (EquipmentListWindow* window = lists->window()) {
            window->model().setModified(false);
            window->close();
        }
        fx->closeAll();
        fx->ways.lists = nullptr;
        lists.reset();
    }

private:
private:
    std::unique_ptr<keturo::platform::FakeFileDialogs> files;
    std::unique_ptr<keturo::platform::FakeTextQuestion> question;
    std::unique_ptr<keturo::platform::FakeProgress> progress;
    std::unique_ptr<keturo::ui::EquipmentLists> lists;
    QTemporaryDir folder;

    EquipmentListWindow* openList(Language language) { return lists->open(language); }
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    static QString cell(EquipmentListModel& model, int row, int column) {
        return model.data(model.index(row, column), Qt::DisplayRole).toString();
    }
    static bool edit(EquipmentListModel& model, int row, int column, const QString& value) {
        return model.setData(model.index(row, column), value, Qt::EditRole);
    }
    // Every column of every row as the list shows it.
    static QList<QStringList> shown(EquipmentListModel& model) {
        QList<QStringList> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < EquipmentListModel::ColumnCount; ++column) {
                texts << cell(model, row, column);
            }
            rows << texts;
        }
        return rows;
    }
    static void click(QWidget* screen, const char* name) {
        auto* button = screen->findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY2(button != nullptr, name);
        button->click();
    }
    // Steps 1 to 4 of the main screen for an item, then "Add to list" with `tag`.
    void determineAndAdd(keturo::ui::MainScreen* screen, const std::vector<const char*>& options,
                         const char* ps, const char* size, const QString& tag) {
        for (const char* option : options) {
            click(screen, option);
        }
        click(screen, "cmdBepaaltabel");
        keturo::test::typeInto(screen->findChild<QLineEdit*>(QStringLiteral("txtDruk")),
                               QString::fromLatin1(ps));
        keturo::test::typeInto(screen->findChild<QLineEdit*>(QStringLiteral("txtVolume")),
                               QString::fromLatin1(size));
        click(screen, "cmdCat");
        question->answers.push_back(tag);
        screen->findChild<QAction*>(QStringLiteral("mnuAddToList"))->trigger();
    }
    // A list of three rows typed in: a vessel, a pipe, and one with a letter for its size.
    static void typeRows(EquipmentListModel& model, const QStringList& ps) {
        const char* tags[] = {"-P1", "=A", "'=B"};
        for (int row = 0; row < 3; ++row) {
            items::ItemSpec spec;
            spec.record = items::blankRecord();
            spec.tag = tags[row];
            spec.setPressure(ps.at(row).toStdString());
            spec.record.sizeText = row == 2 ? "x" : "100";
            spec.record.type =
                row == 1 ? keturo::EquipmentType::Piping : keturo::EquipmentType::Vessel;
            model.addItem(spec);
        }
    }

private slots:

    void anEditClassifiesTheRowAgain() {
        EquipmentListWindow* window = openList(Language::Dutch);
        EquipmentListModel& model = window->model();
        typeRows(model, {"10", "10", "10"});
        QCOMPARE(cell(model, 0, EquipmentListModel::TableColumn), QStringLiteral("1"));
        QCOMPARE(cell(model, 0, EquipmentListModel::CategoryColumn), QStringLiteral("III"));
        // A larger pressure moves the vessel up; the rule column says why in words.
        QVERIFY(edit(model, 0, items::Ps, QStringLiteral("250,5")));
        QCOMPARE(cell(model, 0, EquipmentListModel::CategoryColumn), QStringLiteral("IV"));
        QVERIFY(
            cell(model, 0, EquipmentListModel::RuleColumn).startsWith(QStringLiteral("Tabel 1")));
        // The type as the combo box shows it: the pipe of row 0 now uses table 6.
        QVERIFY(edit(model, 0, items::Type, QStringLiteral("Leiding")));
        QCOMPARE(cell(model, 0, items::Type), QStringLiteral("Leiding"));
        QCOMPARE(cell(model, 0, EquipmentListModel::TableColumn), QStringLiteral("6"));
        QVERIFY(!edit(model, 0, items::Type, QStringLiteral("Tank")));
        // A number that reads two ways is the row's error, as in a list file.
        QVERIFY(edit(model, 0, items::Ps, QStringLiteral("1.500")));
        QCOMPARE(cell(model, 0, EquipmentListModel::CategoryColumn), QStringLiteral("?"));
        QVERIFY(cell(model, 0, EquipmentListModel::ErrorColumn).contains(QStringLiteral("1.500")));
        // A list row names the column and what it holds.
        QCOMPARE(cell(model, 2, EquipmentListModel::ErrorColumn),
                 QStringLiteral("kolom size: geen getal: 'x'"));
        QVERIFY(model.isModified());
        QVERIFY(window->windowTitle().contains(QLatin1Char('*')));

        // Through the view: F2 on the state of row 1 opens a combo box of its choices; the
        // choice taken classifies the row (liquid piping: table 8).
        window->show();
        QTableView* view = window->table();
        view->setCurrentIndex(window->proxy().mapFromSource(model.index(1, items::State)));
        QTest::keyClick(view, Qt::Key_F2);
        auto* box = view->viewport()->findChild<QComboBox*>();
        QVERIFY(box != nullptr);
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->currentText(), QStringLiteral("Gas"));
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(cell(model, 1, items::State), QStringLiteral("Vloeistof"));
        QCOMPARE(cell(model, 1, EquipmentListModel::TableColumn), QStringLiteral("8"));
        // A number typed in place, in the screen's own way.
        view->setCurrentIndex(window->proxy().mapFromSource(model.index(1, items::Size)));
        QTest::keyClick(view, Qt::Key_F2);
        auto* line = view->viewport()->findChild<QLineEdit*>();
        QVERIFY(line != nullptr);
        QCOMPARE(line->text(), QStringLiteral("100"));
        line->setText(QStringLiteral("0,5"));
        QTest::keyClick(line, Qt::Key_Return); // committed once the events are handled
        QTRY_COMPARE(cell(model, 1, items::Size), QStringLiteral("0,5"));
        QCOMPARE(cell(model, 1, EquipmentListModel::CategoryColumn),
                 QStringLiteral("Art. 3, par. 3"));
    }

    void addsTheWizardsItemAndOpensARowInTheWizard() {
        keturo::ui::MainScreen* screen = fx->openMain(Language::English);
        auto* add = screen->findChild<QAction*>(QStringLiteral("mnuAddToList"));
        QVERIFY(add != nullptr);
        QVERIFY(!add->isEnabled()); // nothing determined yet
        QCOMPARE(add->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        screen->findChild<QRadioButton*>(QStringLiteral("optOverig"))->click();
        screen->findChild<QPushButton*>(QStringLiteral("cmdBepaaltabel"))->click();
        keturo::test::typeInto(screen->findChild<QLineEdit*>(QStringLiteral("txtDruk")),
                               QStringLiteral("30"));
        keturo::test::typeInto(screen->findChild<QLineEdit*>(QStringLiteral("txtVolume")),
                               QStringLiteral("2500"));
        screen->findChild<QPushButton*>(QStringLiteral("cmdCat"))->click();
        QVERIFY(add->isEnabled());
        const QString category = screen->findChild<QLabel*>(QStringLiteral("lblCat"))->text();

        question->answers.push_back(QStringLiteral("=V-101"));
        add->trigger();
        EquipmentListWindow* window = lists->window();
        QVERIFY(window != nullptr);
        QCOMPARE(question->asked.size(), 1);
        EquipmentListModel& model = window->model();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(cell(model, 0, items::Tag), QStringLiteral("=V-101"));
        QCOMPARE(cell(model, 0, items::Group), QStringLiteral("2"));
        QCOMPARE(cell(model, 0, EquipmentListModel::CategoryColumn), category);
        // Cancelling the tag adds nothing.
        add->trigger();
        QCOMPARE(model.rowCount(), 1);

        // A row of the list opened: the wizard's steps hold it and step 4 has run.
        items::ItemSpec pipe;
        pipe.record = items::blankRecord();
        pipe.record.type = keturo::EquipmentType::Piping;
        pipe.record.state = keturo::FluidState::Gas;
        pipe.record.group = keturo::FluidGroup::Other; // table 7, which asks about TS
        pipe.setPressure("600");
        pipe.record.sizeText = "250";
        pipe.setTs350(true);
        const int row = model.addItem(pipe);
        window->table()->setCurrentIndex(window->proxy().mapFromSource(model.index(row, 0)));
        QTest::keyClick(window->table(), Qt::Key_Return);
        QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("lblTabelbepaling"))->text(),
                 cell(model, row, EquipmentListModel::TableColumn));
        QVERIFY(screen->findChild<QRadioButton*>(QStringLiteral("optTdJa"))->isChecked());
        QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("txtDruk"))->text(),
                 QStringLiteral("600"));
        // The list names the exception beside the category; the screen has a label of its own.
        QVERIFY(cell(model, row, EquipmentListModel::CategoryColumn)
                    .startsWith(screen->findChild<QLabel*>(QStringLiteral("lblCat"))->text()));
        QVERIFY(screen->findChild<QWidget*>(QStringLiteral("fraCatmod"))->isVisible());
        // One list per program: the menu brings the same window forward.
        screen->findChild<QAction*>(QStringLiteral("mnuEquipmentList"))->trigger();
        QCOMPARE(lists->window(), window);
    }

    void followsTheEditionTheViewMenuChooses() {
        keturo::ui::MainScreen* screen = fx->openMain(Language::Dutch);
        EquipmentListWindow* window = openList(Language::Dutch);
        EquipmentListModel& model = window->model();
        typeRows(model, {"10", "10", "10"}); // row 0: a vessel of category III
        const QString modules97 = cell(model, 0, EquipmentListModel::ModulesColumn);
        QCOMPARE(modules97, QStringLiteral("B1+D, B1+F, B+E, B+C1, H"));
        auto* names2014 = screen->findChild<QAction*>(QStringLiteral("mnuNamen2014"));
        QVERIFY(names2014 != nullptr);
        names2014->trigger();
        QCOMPARE(cell(model, 0, EquipmentListModel::ModulesColumn),
                 QStringLiteral("B (ontwerptype)+D, B (ontwerptype)+F, B (productietype)+E, "
                                "B (productietype)+C2, H"));
        QVERIFY(
            cell(model, 0, EquipmentListModel::RuleColumn).startsWith(QStringLiteral("Tabel 1")));
        // What the list exports follows too: the classified CSV names the edition.
        QVERIFY(window->exportClassified(path("classified-2014.csv")));
        QVERIFY(readAll(path("classified-2014.csv")).split('\n').at(1).endsWith(",2014/68/EU,"));
        names2014->trigger();
        QCOMPARE(cell(model, 0, EquipmentListModel::ModulesColumn), modules97);
    }

    void roundTripsInTheBatchFormatOnBothScreenSets_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("ps");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("firstRow");
        QTest::newRow("Dutch") << Language::Dutch << QStringList{"2,5", "1.500", "0,010"}
                               << QByteArray("tag;type;state;group;ps;size;unstable;ts350;kvi;"
                                             "kvi_class;kvi_purpose\n")
                               << QByteArray("'-P1;vessel;gas;1;2,5;100;;;no;;\n");
        QTest::newRow("English") << Language::English << QStringList{"2.5", "1,500", "0.010"}
                                 << QByteArray("tag,type,state,group,ps,size,unstable,ts350,kvi,"
                                               "kvi_class,kvi_purpose\n")
                                 << QByteArray("'-P1,vessel,gas,1,2.5,100,,,no,,\n");
    }
    void roundTripsInTheBatchFormatOnBothScreenSets() {
        QFETCH(Language, language);
        QFETCH(QStringList, ps);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, firstRow);
        // The screens' numbers follow the locale, as on the main screen.
        fx->context->numberFormat = language == Language::Dutch ? keturo::NumberFormat::comma()
                                                                : keturo::NumberFormat::dot();
        EquipmentListWindow* window = openList(language);
        typeRows(window->model(), ps);
        QVERIFY(window->saveFile(path("list.csv")));
        const QByteArray saved = readAll(path("list.csv"));
        QVERIFY2(saved.startsWith(header + firstRow), saved.constData());
        QVERIFY(!window->model().isModified());
        QCOMPARE(fx->settings.value(QStringLiteral("EquipmentList"), QStringLiteral("Recent1")),
                 QFileInfo(path("list.csv")).absoluteFilePath());

        // Read back: the same rows, the tags without their guards, errors as they were.
        window->model().setEntries({});
        QVERIFY(window->openFile(path("list.csv")));
        EquipmentListModel& model = window->model();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(cell(model, 0, items::Tag), QStringLiteral("-P1"));
        QCOMPARE(cell(model, 1, items::Tag), QStringLiteral("=A"));
        QCOMPARE(cell(model, 2, items::Tag), QStringLiteral("'=B"));
        QCOMPARE(cell(model, 0, items::Ps), ps.at(0));
        QVERIFY(cell(model, 1, EquipmentListModel::ErrorColumn).contains(ps.at(1)));
        QVERIFY(!cell(model, 2, EquipmentListModel::ErrorColumn).isEmpty());
        // Saved again, byte for byte the same file.
        QVERIFY(window->saveFile(path("again.csv")));
        QCOMPARE(readAll(path("again.csv")), saved);
    }

    // The model and its proxy keep Qt's rules of item models through everything the window does
    // to them: adding, editing, duplicating, removing, replacing, renaming, filtering, sorting.
    void modelKeepsTheRulesOfItemModels() {
        EquipmentListModel model(Language::English, keturo::NumberFormat::dot(),
                                 keturo::DirectiveEdition::Ped97_23_EC);
        keturo::models::EquipmentListProxy proxy(model);
        QAbstractItemModelTester modelTester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester proxyTester(
            &proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        typeRows(model, {"10", "1,500", "0.2"});
        QVERIFY(edit(model, 0, items::Type, QStringLiteral("Piping")));
        QVERIFY(!edit(model, 0, items::Type, QStringLiteral("Tank")));
        QVERIFY(edit(model, 1, items::Ps, QStringLiteral("15")));
        QCOMPARE(model.duplicateRow(2), 3);
        proxy.setFilter(ListFilter::Errors);
        proxy.sort(items::Ps, Qt::DescendingOrder);
        proxy.setFilter(ListFilter::All);
        QVERIFY(model.removeRows(1, 2));
        model.setEdition(keturo::DirectiveEdition::Ped2014_68_EU);
        model.setEntries({});
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(proxy.rowCount(), 0);
    }

    void keepsOnlyTheAnswersTheTableAsks() {
        keturo::ui::MainScreen* screen = fx->openMain(Language::Dutch);
        screen->findChild<QCheckBox*>(QStringLiteral("chkKVI"))->setChecked(false);
        // A table-1 gas with "Onstabiel gas" Ja, then a table-4 liquid, which is never asked.
        determineAndAdd(screen, {"optDrukvat", "optGas", "optGevaarlijk"}, "10", "10", "G1");
        click(screen, "optJa");
        click(screen, "cmdCat");
        determineAndAdd(screen, {"optVloeistof", "optOverig"}, "2,5", "30", "L4");
        // A table-7 pipe with TS > 350 °C Ja, then a table-6 one, which asks about unstable gas
        // (the screen still shows the Ja of the first item, now asked again), not about TS.
        determineAndAdd(screen, {"optLeiding", "optGas", "optOverig"}, "20", "100", "P7");
        click(screen, "optTdJa");
        click(screen, "cmdCat");
        question->answers.push_back(QStringLiteral("P7b"));
        screen->findChild<QAction*>(QStringLiteral("mnuAddToList"))->trigger();
        determineAndAdd(screen, {"optGevaarlijk"}, "20", "100", "P6");
        EquipmentListModel& model = lists->window()->model();
        QCOMPARE(model.rowCount(), 5);
        struct Expected {
            const char* tag;
            const char* unstable;
            const char* ts350;
        };
        const Expected expected[] = {{"G1", "Nee", ""},
                                     {"L4", "", ""},
                                     {"P7", "", "Nee"},
                                     {"P7b", "", "Ja"},
                                     {"P6", "Ja", ""}};
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(cell(model, row, items::Tag), QString::fromLatin1(expected[row].tag));
            QCOMPARE(cell(model, row, items::Unstable),
                     QString::fromLatin1(expected[row].unstable));
            QCOMPARE(cell(model, row, items::Ts350), QString::fromLatin1(expected[row].ts350));
        }
        // The liquid made a gas of group 1 again: table 1 asks, nobody answered Yes: category II.
        QVERIFY(edit(model, 1, items::State, QStringLiteral("Gas")));
        QVERIFY(edit(model, 1, items::Group, QStringLiteral("1")));
        QCOMPARE(cell(model, 1, EquipmentListModel::TableColumn), QStringLiteral("1"));
        QCOMPARE(cell(model, 1, EquipmentListModel::CategoryColumn), QStringLiteral("II"));
        // An edit that changes the table forgets the answer the new table does not ask.
        QVERIFY(edit(model, 3, items::Group, QStringLiteral("1")));
        QCOMPARE(cell(model, 3, items::Ts350), QString());
        // And what is saved says so: no answer where none was asked.
        fx->context->numberFormat = keturo::NumberFormat::comma();
        QVERIFY(lists->window()->saveFile(path("answers.csv")));
        const QList<QByteArray> lines = readAll(path("answers.csv")).split('\n');
        QCOMPARE(lines.at(2), QByteArray("L4;vessel;gas;1;2,5;30;;;no;;"));
        // A file keeps what it says, but an answer its table does not ask decides nothing.
        writeAll(path("asked.csv"), "tag;type;state;group;ps;size;unstable;ts350\n"
                                    "A;vessel;liquid;2;2,5;30;yes;yes\n");
        QVERIFY(lists->window()->openFile(path("asked.csv")));
        QCOMPARE(cell(model, 0, items::Unstable), QStringLiteral("Ja"));
        QCOMPARE(cell(model, 0, EquipmentListModel::CategoryColumn),
                 QStringLiteral("Art. 3, par. 3"));
        model.setModified(false);
    }

    void errorRowsComeBackAsTheyWent_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("ps");
        QTest::newRow("Dutch") << Language::Dutch
                               << QByteArray("tag;type;state;group;ps;size;remarks\n"
                                             "F1;tank;gas;1;1;1;kept\n"
                                             "F2;vessel;gas\n"
                                             "F3;leiding;vloeistof;2;1.500;50;\n"
                                             "F4;vessel;gas;1;10;0;also kept\n")
                               << QStringList{"1.500", "2,5", "0,010"};
        QTest::newRow("English") << Language::English
                                 << QByteArray("tag,type,state,group,ps,size,remarks\n"
                                               "F1,tank,gas,1,1,1,kept\n"
                                               "F2,vessel,gas\n"
                                               "F3,piping,liquid,2,\"1,500\",50,\n"
                                               "F4,vessel,gas,1,10,0,also kept\n")
                                 << QStringList{"1,500", "2.5", "0.010"};
    }
    void errorRowsComeBackAsTheyWent() {
        QFETCH(Language, language);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, ps);
        fx->context->numberFormat = language == Language::Dutch ? keturo::NumberFormat::comma()
                                                                : keturo::NumberFormat::dot();
        EquipmentListWindow* window = openList(language);
        writeAll(path("errors.csv"), file);
        fx->dialogs.answerOk();
        QVERIFY(window->openFile(path("errors.csv")));
        // The column the list does not know is named once, and kept.
        QVERIFY(fx->dialogs.messages().last().message.text.contains(QStringLiteral("'remarks'")));
        EquipmentListModel& model = window->model();
        typeRows(model, ps); // an ambiguous pressure, a good pipe, a letter for a size
        const QList<QStringList> before = shown(model);
        // The error rows show their table where their words read, as when typed.
        QCOMPARE(before.at(2).at(EquipmentListModel::TableColumn), QStringLiteral("9"));
        QCOMPARE(before.at(4).at(EquipmentListModel::TableColumn), QStringLiteral("1"));
        QCOMPARE(before.at(2).at(EquipmentListModel::ErrorColumn),
                 language == Language::Dutch
                     ? QStringLiteral("kolom ps: 1.500 kan 1500 of 1,5 zijn: schrijf 1500 of 1,5")
                     : QStringLiteral("column ps: 1,500 can be 1500 or 1.5: write 1500 or 1.5"));
        // The same number typed on the screen is the same error.
        QCOMPARE(before.at(4).at(EquipmentListModel::ErrorColumn),
                 before.at(2).at(EquipmentListModel::ErrorColumn));

        QVERIFY(window->saveFile(path("saved.csv")));
        const QByteArray saved = readAll(path("saved.csv"));
        QVERIFY2(saved.contains("kept"), saved.constData());
        QVERIFY(saved.contains("also kept"));
        model.setEntries({});
        fx->dialogs.clear();
        fx->dialogs.answerOk();
        QVERIFY(window->openFile(path("saved.csv")));
        QCOMPARE(shown(model), before);
        // Saved again: byte for byte the same file, the kept column included.
        QVERIFY(window->saveFile(path("again.csv")));
        QCOMPARE(readAll(path("again.csv")), saved);

        // The classified export is what keturo-cli batch writes of the saved file.
        QVERIFY(window->exportClassified(path("classified.csv")));
        QProcess batch;
        batch.start(QStringLiteral(KETURO_CLI_PATH),
                    {QStringLiteral("batch"), QStringLiteral("--lang"),
                     language == Language::Dutch ? QStringLiteral("nl") : QStringLiteral("en"),
                     QStringLiteral("--directive"), QStringLiteral("97/23/EC"), path("saved.csv")});
        QVERIFY(batch.waitForFinished(30000));
        QCOMPARE(readAll(path("classified.csv")), batch.readAllStandardOutput());
        QCOMPARE(batch.readAllStandardError(),
                 language == Language::Dutch
                     ? QByteArray("keturo-cli: kolom 'remarks' genegeerd\n")
                     : QByteArray("keturo-cli: ignored column 'remarks'\n"));
        fx->dialogs.clear();
    }

    void anExportNeverWritesOverTheOpenList() {
        fx->context->numberFormat = keturo::NumberFormat::dot();
        for (const Language language : {Language::Dutch, Language::English}) {
            EquipmentListWindow* window = openList(language);
            typeRows(window->model(), {"10", "10", "10"});
            QVERIFY(window->saveFile(path("open.csv")));
            const QByteArray saved = readAll(path("open.csv"));
            // The same file by another spelling and through a link is the same file.
            QVERIFY(QFile::link(path("open.csv"), path("link.csv")));
            const QString spellings[] = {path("open.csv"), folder.path() + "/./open.csv",
                                         path("link.csv")};
            for (const QString& target : spellings) {
                for (int kind = 0; kind < 3; ++kind) {
                    fx->dialogs.answerOk();
                    const bool written = kind == 0   ? window->exportClassified(target)
                                         : kind == 1 ? window->exportRegister(target)
                                                     : window->exportReports(target);
                    QVERIFY(!written);
                    QCOMPARE(readAll(path("open.csv")), saved);
                    QVERIFY(fx->dialogs.messages().last().message.text.contains(
                        language == Language::Dutch ? QStringLiteral("open apparatenlijst")
                                                    : QStringLiteral("open equipment list")));
                }
            }
            QFile::remove(path("link.csv"));
            window->model().setModified(false);
            window->close();
            QTRY_VERIFY(lists->window() == nullptr);
            fx->dialogs.clear();
        }
    }

    void theNewRowHasTheFocusAndDialogsStartWhereTheWorkIs() {
        keturo::ui::MainScreen* screen = fx->openMain(Language::English);
        determineAndAdd(screen, {"optOverig"}, "30", "2500", "V-1");
        EquipmentListWindow* window = lists->window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY(window->table()->hasFocus());
        QCOMPARE(window->proxy().mapToSource(window->table()->currentIndex()).row(), 0);
        // Down moves in the table: the filter stays "All items".
        QTest::keyClick(window->table(), Qt::Key_Down);
        QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("cboFilter"))->currentIndex(), 0);

        // No list file yet: the dialogs start in the documents folder, with an English name.
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        window->model().setModified(false); // no question about unsaved changes before opening
        window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        QCOMPARE(files->folders.size(), 1);
        QCOMPARE(files->folders.last(), documents);
        window->findChild<QAction*>(QStringLiteral("mnuExportReports"))->trigger();
        QCOMPARE(files->suggestions.last(),
                 documents + QStringLiteral("/equipment-list-reports.pdf"));
        window->findChild<QAction*>(QStringLiteral("mnuExportCsv"))->trigger();
        QCOMPARE(files->suggestions.last(),
                 documents + QStringLiteral("/equipment-list-classified.csv"));
        // With a file: its folder and its name.
        QVERIFY(window->saveFile(path("plant.csv")));
        window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        QCOMPARE(files->folders.size(), 2);
        QCOMPARE(files->folders.last(), folder.path());
        window->findChild<QAction*>(QStringLiteral("mnuExportRegister"))->trigger();
        QCOMPARE(files->suggestions.last(), path("plant-register.pdf"));
    }

    void suggestedNamesFollowTheScreensLanguage() {
        EquipmentListWindow* window = openList(Language::Dutch);
        window->findChild<QAction*>(QStringLiteral("mnuExportReports"))->trigger();
        QVERIFY(
            files->suggestions.last().endsWith(QStringLiteral("/apparatenlijst-rapporten.pdf")));
        window->findChild<QAction*>(QStringLiteral("mnuExportCsv"))->trigger();
        QVERIFY(
            files->suggestions.last().endsWith(QStringLiteral("/apparatenlijst-ingedeeld.csv")));
    }

    void captionsAndCommonTextsFitTheirColumns_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("names2014");
        QTest::newRow("Dutch 97/23/EC") << Language::Dutch << false;
        QTest::newRow("English 97/23/EC") << Language::English << false;
        QTest::newRow("Dutch 2014/68/EU") << Language::Dutch << true;
        QTest::newRow("English 2014/68/EU") << Language::English << true;
    }
    void captionsAndCommonTextsFitTheirColumns() {
        QFETCH(Language, language);
        QFETCH(bool, names2014);
        fx->context->numberFormat = keturo::NumberFormat::dot();
        EquipmentListWindow* window = openList(language);
        if (names2014) {
            window->setEdition(keturo::DirectiveEdition::Ped2014_68_EU);
        }
        EquipmentListModel& model = window->model();
        // Rows that hold the long texts: category III's and IV's modules, a KVI verdict, every
        // type name, an exception.
        const struct {
            keturo::EquipmentType type;
            keturo::FluidState state;
            const char* ps;
            const char* size;
        } items[] = {
            {keturo::EquipmentType::Vessel, keturo::FluidState::Gas, "10", "100"},   // III
            {keturo::EquipmentType::Vessel, keturo::FluidState::Gas, "100", "100"},  // IV
            {keturo::EquipmentType::Piping, keturo::FluidState::Gas, "10", "65"},    // exception
            {keturo::EquipmentType::Fired, keturo::FluidState::Gas, "30", "200"},    // KVI
            {keturo::EquipmentType::Vessel, keturo::FluidState::Liquid, "0.2", "1"}, // n/a
            {keturo::EquipmentType::Vessel, keturo::FluidState::Gas, "300", "0.05"}, // guideline
        };
        for (const auto& item : items) {
            items::ItemSpec spec;
            spec.record = items::blankRecord();
            spec.record.type = item.type;
            spec.record.state = item.state;
            spec.setPressure(item.ps);
            spec.record.sizeText = item.size;
            spec.setUnstable(item.type == keturo::EquipmentType::Piping);
            spec.record.kviWanted = true;
            spec.kviClass = keturo::KviClass::A;
            model.addItem(spec);
        }
        window->show();
        QAbstractItemView* view = window->table();
        QHeaderView* header = window->table()->horizontalHeader();
        for (int column = 0; column < EquipmentListModel::ColumnCount; ++column) {
            const QString caption =
                model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            // The caption with its sort mark, as the header paints it.
            QVERIFY2(window->table()->columnWidth(column) >= header->sectionSizeHint(column),
                     qPrintable(caption));
            if (column == EquipmentListModel::RuleColumn ||
                column == EquipmentListModel::ErrorColumn) {
                continue; // sentences: elided, whole in the tooltip
            }
            // Every text of the rows, as the view's delegate measures it.
            QVERIFY2(window->table()->columnWidth(column) >= view->sizeHintForColumn(column),
                     qPrintable(QStringLiteral("%1: %2 < %3")
                                    .arg(caption)
                                    .arg(window->table()->columnWidth(column))
                                    .arg(view->sizeHintForColumn(column))));
        }
        QVERIFY(cell(model, 0, EquipmentListModel::ModulesColumn).contains(QLatin1String("+D")));
        QVERIFY(!cell(model, 3, EquipmentListModel::KviVerdictColumn).isEmpty());
        model.setModified(false);
    }

    void aNameThatStandsForNoOneFileIsRefused() {
        // What a file dialog shows for a name whose bytes are no UTF-8: U+FFFD. Written as its
        // UTF-8 it would be another file than the one the user saw.
        EquipmentListWindow* window = openList(Language::English);
        typeRows(window->model(), {"10", "10", "10"});
        const QString lossy = path("lossy") + QChar::ReplacementCharacter + QStringLiteral(".csv");
        fx->dialogs.answerOk();
        QVERIFY(!window->saveFile(lossy));
        QVERIFY(fx->dialogs.messages().last().message.text.contains(QStringLiteral("UTF-8")));
        fx->dialogs.answerOk();
        QVERIFY(!window->exportRegister(lossy));
        fx->dialogs.answerOk();
        QVERIFY(!window->openFile(lossy));
        QVERIFY(fx->dialogs.messages().last().message.text.contains(QStringLiteral("UTF-8")));
        QCOMPARE(
            QDir(folder.path()).entryList({QStringLiteral("*lossy*")}, QDir::Files | QDir::Hidden),
            QStringList());
        window->model().setModified(false);
        fx->dialogs.clear();
    }

    void opensTheOtherScreenSetsFileAndKeepsAnUnreadableOne() {
        writeAll(path("english.csv"), "tag,type,state,group,ps,size\n"
                                      "T1,vessel,gas,1,2.5,100\n"
                                      "T2,tank,gas,1,1,1\n"
                                      "T3,vessel,gas,1,\"1,500\",1\n"
                                      "T4,vessel,gas\n");
        fx->context->numberFormat = keturo::NumberFormat::comma();
        EquipmentListWindow* window = openList(Language::Dutch);
        QVERIFY(window->openFile(path("english.csv")));
        EquipmentListModel& model = window->model();
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(cell(model, 0, items::Ps), QStringLiteral("2,5"));
        QVERIFY(cell(model, 1, EquipmentListModel::ErrorColumn).contains(QStringLiteral("tank")));
        QVERIFY(cell(model, 2, EquipmentListModel::ErrorColumn).contains(QStringLiteral("1,500")));
        QVERIFY(
            cell(model, 3, EquipmentListModel::ErrorColumn).contains(QStringLiteral("3 velden")));
        // The unknown word mended in place: the row becomes an item.
        QVERIFY(edit(model, 1, items::Type, QStringLiteral("Drukvat")));
        QCOMPARE(cell(model, 1, EquipmentListModel::ErrorColumn), QString());
        QCOMPARE(cell(model, 1, EquipmentListModel::TableColumn), QStringLiteral("1"));

        // A file that is no list leaves the open list as it was, and says so.
        writeAll(path("bad.csv"), "name,colour\nx,y\n");
        window->model().setModified(false);
        fx->dialogs.answerOk();
        QVERIFY(!window->openFile(path("bad.csv")));
        QCOMPARE(model.rowCount(), 4);
        QVERIFY(
            fx->dialogs.messages().last().message.text.contains(QStringLiteral("niet veranderd")));
        QVERIFY(!window->openFile(path("missing.csv")));
        fx->dialogs.clear();
    }

    void asksAboutUnsavedChangesOnClose() {
        keturo::ui::MainScreen* screen = fx->openMain(Language::Dutch);
        EquipmentListWindow* window = openList(Language::Dutch);
        typeRows(window->model(), {"1", "1", "1"});
        // Cancel keeps the list and the main screen open.
        fx->dialogs.answerCancel();
        QVERIFY(!screen->close());
        QVERIFY(window->isVisible());
        QVERIFY(screen->isVisible());
        const auto& asked = fx->dialogs.messages().last().message;
        QCOMPARE(asked.title, QStringLiteral("Keturo"));
        QCOMPARE(asked.buttons, keturo::platform::MessageButtons::OkCancel);
        QVERIFY(asked.text.startsWith(QStringLiteral("De apparatenlijst heeft wijzigingen")));
        // OK lets the changes go: the list closes, and so may the main screen.
        fx->dialogs.answerOk();
        QVERIFY(window->close());
        QTRY_VERIFY(lists->window() == nullptr);
        QVERIFY(screen->close());
        fx->dialogs.clear();
    }

    void aFailedSaveKeepsTheOldFile() {
        EquipmentListWindow* window = openList(Language::English);
        writeAll(path("plant.csv"), "the old list\n");
        for (int i = 0; i < 400; ++i) {
            typeRows(window->model(), {"10", "10", "10"});
        }
        {
            const keturo::test::FileSizeLimit limit(1024);
            fx->dialogs.answerOk();
            QVERIFY(!window->saveFile(path("plant.csv")));
        }
        QCOMPARE(readAll(path("plant.csv")), QByteArray("the old list\n"));
        QVERIFY(window->model().isModified());
        QVERIFY(fx->dialogs.messages().last().message.text.contains(
            QStringLiteral("The file that was there has not changed")));
        // Nothing left beside it either.
        QCOMPARE(
            QDir(folder.path()).entryList({QStringLiteral("*plant*")}, QDir::Files | QDir::Hidden),
            QStringList{"plant.csv"});
        fx->dialogs.clear();
    }

    // The fluid group dialog from the list: Apply writes the fluid's data and the group they give
    // into the current row, which is determined again; Cancel changes nothing.
    void fluidGroupDialogWritesTheCurrentRow() {
        EquipmentListWindow* window = openList(Language::English);
        EquipmentListModel& model = window->model();
        typeRows(model, {"10", "10", "10"});
        QVERIFY(edit(model, 0, items::Group, QStringLiteral("2")));
        QCOMPARE(cell(model, 0, EquipmentListModel::TableColumn), QStringLiteral("2"));
        window->table()->setCurrentIndex(window->table()->model()->index(0, 0));
        // The dialog starts from the row's data: `untick` is a box found ticked and unticked.
        bool wasTicked = false;
        const auto answer = [&](const QString& pasted, const QString& ts, const QString& flash,
                                const char* button, const char* untick = nullptr) {
            fx->dialogs.whileModal = [=, &wasTicked](QWidget* opened) {
                opened->show();
                if (untick != nullptr) {
                    auto* box = opened->findChild<QCheckBox*>(QString::fromLatin1(untick));
                    wasTicked = box->isChecked();
                    box->setChecked(false);
                }
                opened->findChild<QPlainTextEdit*>(QStringLiteral("txtPasted"))
                    ->setPlainText(pasted);
                keturo::test::typeInto(opened->findChild<QLineEdit*>(QStringLiteral("txtTs")), ts);
                keturo::test::typeInto(
                    opened->findChild<QLineEdit*>(QStringLiteral("txtFlashpoint")), flash);
                click(opened, button);
            };
            window->findChild<QAction*>(QStringLiteral("mnuFluidGroup"))->trigger();
        };
        answer(QStringLiteral("Flam. Gas 1A H220 Extremely flammable gas."), QString(), QString(),
               "cmdApply");
        QCOMPARE(cell(model, 0, items::Hazards), QStringLiteral("H220"));
        QCOMPARE(cell(model, 0, items::Group), QStringLiteral("1"));
        QCOMPARE(cell(model, 0, EquipmentListModel::TableColumn), QStringLiteral("1"));
        QCOMPARE(cell(model, 0, EquipmentListModel::ErrorColumn), QString());
        QCOMPARE(cell(model, 0, listfile::GroupReasonColumn),
                 QStringLiteral("group 1: H220 (flammable gas, category 1)"));
        // Statements that do not decide, TS not above the flashpoint: group 2.
        answer(QStringLiteral("H280"), QStringLiteral("20"), QStringLiteral("40"), "cmdApply",
               "chkH220");
        QVERIFY(wasTicked);
        QCOMPARE(cell(model, 0, items::Hazards), QStringLiteral("H280"));
        QCOMPARE(cell(model, 0, items::Ts), QStringLiteral("20"));
        QCOMPARE(cell(model, 0, items::Flashpoint), QStringLiteral("40"));
        QCOMPARE(cell(model, 0, items::Group), QStringLiteral("2"));
        QCOMPARE(cell(model, 0, EquipmentListModel::TableColumn), QStringLiteral("2"));
        answer(QStringLiteral("H220"), QString(), QString(), "cmdCancel");
        QCOMPARE(cell(model, 0, items::Hazards), QStringLiteral("H280"));
        QCOMPARE(cell(model, 0, items::Group), QStringLiteral("2"));
    }

    void exportsTheClassifiedListTheRegisterAndTheReports() {
        fx->context->numberFormat = keturo::NumberFormat::dot();
        EquipmentListWindow* window = openList(Language::English);
        typeRows(window->model(), {"10", "10", "10"}); // the third row has an error
        QVERIFY(window->exportClassified(path("classified.csv")));
        const QList<QByteArray> lines = readAll(path("classified.csv")).split('\n');
        QCOMPARE(lines.at(0),
                 QByteArray("tag,table,category,exception,modules,product,rule,"
                            "kvi_table,kvi_verdict,kvi_care_note,error,directive,group_reason"));
        QCOMPARE(lines.at(1),
                 QByteArray("'-P1,1,III,false,\"B1+D, B1+F, B+E, B+C1, H\",1000,5,,,,,97/23/EC,"));
        QVERIFY(lines.at(3).startsWith("''=B,1,?,"));

        // The register: every row on its page, the progress told of it.
        QVERIFY(window->exportRegister(path("register.pdf")));
        QVERIFY(readAll(path("register.pdf")).startsWith("%PDF"));
        QCOMPARE(progress->maximums.last(), 1);
        // Cancelled: no file, and an old one stays.
        writeAll(path("register.pdf"), "old");
        progress->cancelAt = 0;
        QVERIFY(!window->exportRegister(path("register.pdf")));
        QCOMPARE(readAll(path("register.pdf")), QByteArray("old"));
        progress->cancelAt = -1;

        // The reports: a page for every row without an error; Cancel part-way leaves no file.
        QVERIFY(window->exportReports(path("reports.pdf")));
        QCOMPARE(progress->maximums.last(), 3);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path("reports.pdf")});
        QVERIFY(info.waitForFinished(30000));
        QVERIFY(info.readAllStandardOutput().contains("Pages:           2"));
        progress->cancelAt = 1;
        QVERIFY(!window->exportReports(path("cancelled.pdf")));
        QVERIFY(!QFile::exists(path("cancelled.pdf")));
    }

    void filtersAndSorts() {
        fx->context->numberFormat = keturo::NumberFormat::dot();
        EquipmentListWindow* window = openList(Language::English);
        EquipmentListModel& model = window->model();
        typeRows(model, {"500", "0.2", "5"}); // IV, not applicable, an error
        items::ItemSpec small;
        small.record = items::blankRecord();
        small.tag = "B";
        small.setPressure("5");
        small.record.sizeText = "10";
        model.addItem(small); // 50 bar.L: not category III or IV
        auto& proxy = window->proxy();
        proxy.setFilter(ListFilter::Errors);
        QCOMPARE(proxy.rowCount(), 1);
        QCOMPARE(proxy.data(proxy.index(0, items::Tag)).toString(), QStringLiteral("'=B"));
        proxy.setFilter(ListFilter::CategoryIIIandIV);
        QCOMPARE(proxy.rowCount(), 1);
        QCOMPARE(proxy.data(proxy.index(0, items::Tag)).toString(), QStringLiteral("-P1"));
        proxy.setFilter(ListFilter::All);
        QCOMPARE(proxy.rowCount(), 4);
        // By PS as numbers: 5 before 500.
        window->table()->sortByColumn(items::Ps, Qt::AscendingOrder);
        QStringList order;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            order << proxy.data(proxy.index(row, items::Ps)).toString();
        }
        QCOMPARE(order, (QStringList{"0.2", "5", "5", "500"}));
        window->table()->sortByColumn(EquipmentListModel::CategoryColumn, Qt::DescendingOrder);
        QCOMPARE(proxy.data(proxy.index(0, EquipmentListModel::CategoryColumn)).toString(),
                 QStringLiteral("IV"));
        // Duplicate and delete go by the selected rows, whatever the sorting.
        window->table()->selectRow(0);
        window->findChild<QAction*>(QStringLiteral("mnuDuplicate"))->trigger();
        QCOMPARE(model.rowCount(), 5);
        window->table()->selectRow(0);
        window->findChild<QAction*>(QStringLiteral("mnuDelete"))->trigger();
        QCOMPARE(model.rowCount(), 4);
    }
};

QTEST_MAIN(EquipmentListTest)
#include "equipment_list_test.moc"
