// The list window's pane of assemblies: each assembly's items and the categories and modules of
// its integration and its protection, or its error, on both screen sets; the pane follows the
// list's edits, its rows added and removed and a list opened; and "Open in the wizard" refuses an
// accessory.

#include "common/ui_fixture.h"
#include "ui/assemblies_view.h"
#include "ui/list_window.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using keturo::EquipmentType;
using keturo::FluidGroup;
using keturo::FluidState;
using keturo::Language;
using keturo::models::EquipmentListModel;
using keturo::ui::AssembliesView;
using keturo::ui::EquipmentListWindow;
namespace items = keturo::items;

namespace {

struct Row {
    const char* tag;
    EquipmentType type;
    FluidState state;
    FluidGroup group;
    const char* ps;
    const char* size; // V or DN; a pressure accessory's V
    const char* assembly;
    const char* protects;
};

// skid-1: integration by P1's III (not PSV-1's IV: a safety accessory is not integrated);
// protection by V1's II, the highest of the items PSV-1 protects. boiler: PSV-2 protects a tag
// that is not in it. E1 belongs to none.
constexpr Row kPlant[] = {
    {"V1", EquipmentType::Vessel, FluidState::Gas, FluidGroup::Other, "10", "100", "skid-1", ""},
    {"P1", EquipmentType::Piping, FluidState::Gas, FluidGroup::Dangerous, "16", "400", "skid-1",
     ""},
    {"XV-1", EquipmentType::PressureAccessory, FluidState::Liquid, FluidGroup::Other, "16", "10",
     "skid-1", ""},
    {"PSV-1", EquipmentType::SafetyAccessory, FluidState::Gas, FluidGroup::Dangerous, "", "",
     "skid-1", "V1 XV-1"},
    {"V2", EquipmentType::Vessel, FluidState::Liquid, FluidGroup::Other, "10", "100", "boiler", ""},
    {"PSV-2", EquipmentType::SafetyAccessory, FluidState::Gas, FluidGroup::Dangerous, "", "",
     "boiler", "V9"},
    {"E1", EquipmentType::Vessel, FluidState::Gas, FluidGroup::Dangerous, "5", "1", "", ""},
};

items::ItemSpec specOf(const Row& row) {
    items::ItemSpec spec;
    spec.tag = row.tag;
    spec.record.type = row.type;
    spec.record.state = row.state;
    spec.record.group = row.group;
    spec.setPressure(row.ps);
    if (row.type == EquipmentType::PressureAccessory) {
        spec.volumeText = row.size;
    } else if (row.type != EquipmentType::SafetyAccessory) {
        spec.record.sizeText = row.size;
    }
    spec.assembly = row.assembly;
    spec.protects = row.protects;
    return spec;
}

// The texts of every line of the pane, column by column.
QList<QStringList> lines(const QTreeWidget* view) {
    QList<QStringList> out;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        QStringList texts;
        for (int column = 0; column < AssembliesView::ColumnCount; ++column) {
            texts << view->topLevelItem(i)->text(column);
        }
        out << texts;
    }
    return out;
}

} // namespace

class AssembliesViewTest : public keturo::test::ScreenTest {
    Q_OBJECT
protected:
    void tearDown() override {
        for (const QPointer<EquipmentListWindow>& window : windows) {
            if (window) {
                window->model().setModified(false);
                window->close();
            }
        }
        windows.clear();
    }

private:
    keturo::platform::FakeFileDialogs files;
    keturo::platform::FakeTextQuestion question;
    keturo::platform::FakeProgress progress;
    QList<QPointer<EquipmentListWindow>> windows;

    // A list window with the plant's rows, shown.
    EquipmentListWindow* openPlant(Language language) {
        auto* window = new EquipmentListWindow(language, *fx->context,
                                               keturo::ui::ListSeams{files, question, progress});
        windows << window;
        for (const Row& row : kPlant) {
            window->model().addItem(specOf(row));
        }
        window->show();
        return window;
    }
    static QAction* action(QWidget* window, const char* name) {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }
    // The pane, shown through the View menu.
    static QTreeWidget* showAssemblies(EquipmentListWindow* window) {
        QAction* menuItem = action(window, "mnuAssemblies");
        if (menuItem == nullptr || menuItem->isChecked()) {
            return nullptr;
        }
        menuItem->trigger();
        return window->findChild<QTreeWidget*>(QStringLiteral("assembliesView"));
    }
    static bool edit(EquipmentListModel& model, int row, int column, const QString& value) {
        return model.setData(model.index(row, column), value, Qt::EditRole);
    }

private slots:

    void showsEachAssemblyOnBothScreenSets() {
        struct Expected {
            Language language;
            const char* menu;
            QStringList captions;
            const char* boilerError;
        };
        // The categories and modules of 97/23/EC read alike in both languages.
        const QStringList skid{
            "skid-1",  "V1, P1, XV-1, PSV-1", "III (P1)", "B1+D, B1+F, B+E, B+C1, H",
            "II (V1)", "A1, D1, E1",          "V1, XV-1", ""};
        const Expected cases[] = {
            {Language::Dutch,
             "Be&eld",
             {"Samenstel", "Items", "Integratie", "Modules (integratie)", "Bescherming",
              "Modules (bescherming)", "Beschermd", "Fout"},
             "'V9', genoemd in protects van 'PSV-2', staat niet in het samenstel"},
            {Language::English,
             "&View",
             {"Assembly", "Items", "Integration", "Modules (integration)", "Protection",
              "Modules (protection)", "Protected", "Error"},
             "'V9', named in protects of 'PSV-2', is not in the assembly"},
        };
        for (const Expected& expected : cases) {
            EquipmentListWindow* window = openPlant(expected.language);
            // Hidden until the View menu shows it, with its access key and shortcut.
            auto* dock = window->findChild<QDockWidget*>(QStringLiteral("dockAssemblies"));
            QVERIFY(dock != nullptr);
            QVERIFY(!dock->isVisible());
            auto* view = window->findChild<QMenu*>(QStringLiteral("mnuView"));
            QVERIFY(view != nullptr);
            QCOMPARE(view->title(), QString::fromUtf8(expected.menu));
            QVERIFY(view->actions().contains(action(window, "mnuAssemblies")));
            QVERIFY(action(window, "mnuAssemblies")->text().contains(QLatin1Char('&')));
            QCOMPARE(action(window, "mnuAssemblies")->shortcut(),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
            QTreeWidget* pane = showAssemblies(window);
            QVERIFY(pane != nullptr);
            QVERIFY(dock->isVisible());
            QCOMPARE(window->assembliesView(), pane);
            QStringList captions;
            for (int column = 0; column < AssembliesView::ColumnCount; ++column) {
                captions << pane->headerItem()->text(column);
            }
            QCOMPARE(captions, expected.captions);

            const QList<QStringList> shown = lines(pane);
            QCOMPARE(shown.size(), 2); // E1 is in none
            QCOMPARE(shown[0], skid);
            // An assembly in error shows its error and no result.
            QCOMPARE(shown[1].mid(0, 2), (QStringList{"boiler", "V2, PSV-2"}));
            QCOMPARE(shown[1].mid(AssembliesView::IntegrationColumn, 5), QStringList(5, QString()));
            QCOMPARE(shown[1][AssembliesView::ErrorColumn],
                     QString::fromUtf8(expected.boilerError));

            // The menu item hides it again.
            action(window, "mnuAssemblies")->trigger();
            QVERIFY(!dock->isVisible());
        }
    }

    void followsTheEditsOfTheList() {
        EquipmentListWindow* window = openPlant(Language::English);
        QTreeWidget* pane = showAssemblies(window);
        QVERIFY(pane != nullptr);
        EquipmentListModel& model = window->model();
        const auto cellOf = [&](int line, int column) {
            return pane->topLevelItem(line) ? pane->topLevelItem(line)->text(column) : QString();
        };
        // P1 at DN 50 is in category I: V1's II now decides the integration too.
        QVERIFY(edit(model, 1, items::Size, QStringLiteral("50")));
        QTRY_COMPARE(cellOf(0, AssembliesView::IntegrationColumn), QStringLiteral("II (V1)"));
        QCOMPARE(cellOf(0, AssembliesView::IntegrationModulesColumn), QStringLiteral("A1, D1, E1"));
        // PSV-2 protects V2, which is in the assembly: the error gives way to the results.
        QVERIFY(edit(model, 5, items::Protects, QStringLiteral("V2")));
        QTRY_COMPARE(cellOf(1, AssembliesView::ErrorColumn), QString());
        QCOMPARE(cellOf(1, AssembliesView::ProtectionColumn),
                 QStringLiteral("Art. 3, par. 3 (V2)"));
        QCOMPARE(cellOf(1, AssembliesView::CoveredColumn), QStringLiteral("V2"));
        // An item of an assembly in error makes its assembly's error.
        QVERIFY(edit(model, 0, items::Ps, QStringLiteral("abc")));
        QTRY_VERIFY(cellOf(0, AssembliesView::ErrorColumn).startsWith(QStringLiteral("item 'V1'")));
        QCOMPARE(cellOf(0, AssembliesView::IntegrationColumn), QString());

        // A row added names a new assembly; the rows removed take theirs with them.
        items::ItemSpec tank = specOf(kPlant[0]);
        tank.tag = "T1";
        tank.assembly = "tank farm";
        model.addItem(tank);
        QTRY_COMPARE(pane->topLevelItemCount(), 3);
        QCOMPARE(cellOf(2, AssembliesView::NameColumn), QStringLiteral("tank farm"));
        QVERIFY(model.removeRows(4, 2)); // V2 and PSV-2
        QTRY_COMPARE(pane->topLevelItemCount(), 2);
        QCOMPARE(cellOf(1, AssembliesView::NameColumn), QStringLiteral("tank farm"));

        // While hidden it is not read; shown again, it shows the list as it is.
        action(window, "mnuAssemblies")->trigger();
        QVERIFY(edit(model, 0, items::Ps, QStringLiteral("10")));
        QVERIFY(edit(model, 4, items::Assembly, QStringLiteral("skid-1"))); // E1 joins
        QTest::qWait(10);
        action(window, "mnuAssemblies")->trigger();
        QCOMPARE(pane->topLevelItemCount(), 2);
        QCOMPARE(cellOf(0, AssembliesView::ItemsColumn), QStringLiteral("V1, P1, XV-1, PSV-1, E1"));
        QCOMPARE(cellOf(0, AssembliesView::IntegrationColumn), QStringLiteral("II (V1)"));

        // A list opened replaces them all.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("unit.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("tag,type,state,group,ps,size,assembly\n"
                   "K-1,vessel,gas,1,10,100,unit 7\n");
        file.close();
        model.setModified(false);
        QVERIFY(window->openFile(path));
        QTRY_COMPARE(lines(pane).size(), 1);
        QCOMPARE(cellOf(0, AssembliesView::NameColumn), QStringLiteral("unit 7"));
        QCOMPARE(cellOf(0, AssembliesView::IntegrationColumn), QStringLiteral("III (K-1)"));
    }

    void theWizardRefusesAnAccessory() {
        for (const Language language : {Language::Dutch, Language::English}) {
            EquipmentListWindow* window = openPlant(language);
            QStringList opened;
            window->openInWizard = [&opened](const items::ItemSpec& spec) {
                opened << QString::fromStdString(spec.tag);
            };
            QTableView* table = window->table();
            for (const int row : {2, 3, 0}) { // XV-1, PSV-1, then the vessel V1
                table->setCurrentIndex(
                    window->proxy().mapFromSource(window->model().index(row, items::Tag)));
                if (row != 0) {
                    fx->dialogs.answerOk();
                }
                action(window, "mnuOpenInWizard")->trigger();
            }
            QCOMPARE(opened, QStringList{QStringLiteral("V1")});
            QCOMPARE(fx->dialogs.messages().size(), 2);
            const QString message = fx->dialogs.messages().last().message.text;
            QVERIFY2(message.contains(language == Language::Dutch ? QStringLiteral("appendage")
                                                                  : QStringLiteral("accessory")),
                     qPrintable(message));
            QCOMPARE(fx->dialogs.messages().last().message.title, QStringLiteral("Keturo"));
            fx->dialogs.clear();
        }
    }
};

QTEST_MAIN(AssembliesViewTest)
#include "assemblies_view_test.moc"
