// Printing from the real screens: the Print button of a main screen after a determination, and
// the screen print of a KVI screen, with the fake printer keeping what was printed.

#include "../kvi/handover.h"
#include "../ui/ui_fixture.h"
#include "kvi/kvi_screen.h"
#include "print/print_controller.h"
#include "print/screen_print.h"
#include "ui/main/main_screen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace keturo;

class MainScreenPrintTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::UiFixture> f;

    void click(QWidget* screen, const char* name) {
        auto* button = screen->findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY2(button != nullptr, name);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    }

private slots:
    void init() {
        f = std::make_unique<test::UiFixture>();
        f->context->openPrint = [this](ui::MainScreen& main) {
            print::openPrintDialog(main, main.language(), f->context->numberFormat,
                                   {f->dialogs, f->printer, f->clock});
        };
    }
    void cleanup() {
        KETURO_VERIFY_CLEAN(*f);
        f.reset();
    }

    void printButtonPrintsTheDeterminationInPortrait() {
        ui::MainScreen* main = f->openMain(Language::Dutch);
        click(main, "chkKVI"); // no KVI question at the end of step 4
        for (const char* option : {"optLeiding", "optGas", "optGevaarlijk"}) {
            click(main, option);
        }
        click(main, "cmdBepaaltabel");
        test::typeInto(main->findChild<QLineEdit*>(QStringLiteral("txtDruk")),
                       QStringLiteral("50"));
        test::typeInto(main->findChild<QLineEdit*>(QStringLiteral("txtVolume")),
                       QStringLiteral("80"));
        click(main, "cmdCat");
        click(main, "cmdPrint");
        QWidget* dialog = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("frmDrukapp2") && top->isVisible()) {
                dialog = top;
            }
        }
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal()); // the main screen stays usable
        test::typeInto(dialog->findChild<QLineEdit*>(QStringLiteral("txtOmschrijving")),
                       QStringLiteral("Leiding L-7"));
        f->dialogs.answerOk(); // "De gegevens worden afgedrukt"
        click(dialog, "Command1");
        QCOMPARE(f->printer.pages.size(), 1);
        QCOMPARE(f->printer.orientations.value(0), platform::PageOrientation::Portrait);
        QCOMPARE(f->printer.jobsEnded, 1);
        QCOMPARE(f->dialogs.texts(), QStringList{QStringLiteral("De gegevens worden afgedrukt")});
        const QImage page = f->printer.pages.front().first;
        QVERIFY(page.height() > page.width()); // a portrait page
    }

    void kviScreenPrintsItselfInLandscape() {
        const kvi::KviHandover h =
            test::kviHandover(Language::English, 5, "III", "10", "50", "500");
        kvi::KviScreen* screen = kvi::openKviScreen(h, *f->context, nullptr);
        screen->setPrintHandler([this](kvi::KviScreen& kvi) {
            print::printScreen(kvi, f->printer, f->dialogs, kvi.language());
        });
        screen->showPrintButton();
        f->dialogs.answerOk();
        click(screen, "cmdPrintKVI");
        QCOMPARE(f->printer.orientations.value(0), platform::PageOrientation::Landscape);
        QCOMPARE(f->printer.pages.size(), 1);
        QCOMPARE(f->dialogs.texts(), QStringList{QStringLiteral("Data is printed     ")});
        QCOMPARE(f->printer.jobsEnded, 1);
        QVERIFY(!screen->isMaximized());
    }
};

QTEST_MAIN(MainScreenPrintTest)
#include "main_screen_print_test.moc"
