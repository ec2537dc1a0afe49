// The dialog "Stofgroep bepalen" / "Determine fluid group" driven through its widgets in both
// languages, alone and from the main screen's Info menu.

#include "common/ui_fixture.h"
#include "engine/fluid_group.h"
#include "ui/fluid_group_dialog.h"
#include "ui/main_screen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using keturo::DirectiveEdition;
using keturo::FluidGroup;
using keturo::Language;
using keturo::ui::FluidGroupChoice;
using keturo::ui::FluidGroupDialog;
using keturo::ui::MainScreen;

Q_DECLARE_METATYPE(keturo::Language)
Q_DECLARE_METATYPE(keturo::DirectiveEdition)

namespace {

template <typename T = QWidget> T* child(QWidget* screen, const QString& name) {
    auto* widget = screen->findChild<T*>(name);
    if (widget == nullptr) {
        qWarning("no control %s", qPrintable(name));
    }
    return widget;
}

// Ticks a box where a user clicks it: on its mark.
void tick(QWidget* dialog, const QString& code) {
    auto* box = child<QCheckBox>(dialog, QStringLiteral("chk") + code);
    QVERIFY(box != nullptr);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

void paste(QWidget* dialog, const QString& text) {
    auto* box = child<QPlainTextEdit>(dialog, QStringLiteral("txtPasted"));
    box->setFocus();
    box->selectAll();
    box->insertPlainText(text); // as a paste puts it in: one edit
}

QString reason(QWidget* dialog) {
    return child<QLabel>(dialog, QStringLiteral("lblGroupReason"))->text();
}

bool applyEnabled(QWidget* dialog) {
    return child<QPushButton>(dialog, QStringLiteral("cmdApply"))->isEnabled();
}

// The reason is shown as a problem: in another colour than the dialog's text.
bool shownAsProblem(QWidget* dialog) {
    const QColor shown = child<QLabel>(dialog, QStringLiteral("lblGroupReason"))
                             ->palette()
                             .color(QPalette::WindowText);
    return shown != dialog->palette().color(QPalette::WindowText);
}

} // namespace

class FluidGroupDialogTest : public keturo::test::ScreenTest {
    Q_OBJECT
protected:
    void tearDown() override { dialog.reset(); }

private:
    std::unique_ptr<FluidGroupDialog> dialog;

    FluidGroupDialog* open(Language language,
                           DirectiveEdition edition = DirectiveEdition::Ped97_23_EC) {
        dialog = std::make_unique<FluidGroupDialog>(language, fx->context->numberFormat, edition);
        // Shown without its modality: the fixture's watchdog closes any modal dialog it finds.
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        if (!QTest::qWaitForWindowActive(dialog.get())) {
            qWarning("dialog did not become active");
        }
        return dialog.get();
    }
    void typeNumber(const char* name, const QString& text) {
        keturo::test::typeInto(child<QLineEdit>(dialog.get(), QString::fromLatin1(name)), text);
    }

private slots:
    // One box per statement under its class's name in the screen's language; classes with the
    // same statements share one heading.
    void boxesStandUnderTheirClasses_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("pyrophoric");
        QTest::newRow("Dutch") << Language::Dutch
                               << "(viii) pyrofore vloeistoffen, categorie 1; (ix) pyrofore vaste "
                                  "stoffen, categorie 1";
        QTest::newRow("English") << Language::English
                                 << "(viii) pyrophoric liquids, category 1; (ix) pyrophoric "
                                    "solids, category 1";
    }
    void boxesStandUnderTheirClasses() {
        QFETCH(Language, language);
        QFETCH(QString, pyrophoric);
        FluidGroupDialog* d = open(language);
        QCOMPARE(d->windowTitle(), language == Language::Dutch
                                       ? QStringLiteral("Stofgroep bepalen")
                                       : QStringLiteral("Determine fluid group"));
        for (const keturo::DecidingClass& cls : keturo::decidingClasses()) {
            for (const std::string_view code : cls.codes) {
                const QString name =
                    QStringLiteral("chk") + QString::fromUtf8(code.data(), code.size());
                QCOMPARE(d->findChildren<QCheckBox*>(name).size(), 1);
                QCOMPARE(d->findChild<QCheckBox*>(name)->text(), name.mid(3));
            }
        }
        QCOMPARE(child<QLabel>(d, QStringLiteral("lblClass_viii"))->text(), pyrophoric);
        QVERIFY(d->findChild<QLabel*>(QStringLiteral("lblClass_ix")) == nullptr);
        // Self-reactive substances and organic peroxides carry H240 to H242 alike.
        QVERIFY(child<QLabel>(d, QStringLiteral("lblClass_vii"))
                    ->text()
                    .contains(QStringLiteral("(xiii)")));
        QCOMPARE(child<QCheckBox>(d, QStringLiteral("chkH250"))->accessibleName(),
                 language == Language::Dutch
                     ? QStringLiteral("H250 (pyrofore vloeistof of vaste stof, categorie 1)")
                     : QStringLiteral("H250 (pyrophoric liquid or solid, category 1)"));
        const QStringList problems = keturo::test::accessibleNameProblems(d);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The group and why, anew at each tick, paste and number typed; a problem leaves no group to
    // apply.
    void groupFollowsWhatIsTickedPastedAndTyped_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("ts");
        QTest::addColumn<QString>("flashpoint");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("applicable");
        const QStringList none;
        QTest::newRow("nothing, English")
            << Language::English << none << ""
            << ""
            << ""
            << "group 2: no hazard statement decides the group; the TS/flashpoint rule was not "
               "applied (TS and flashpoint not both given)"
            << true;
        QTest::newRow("H220 ticked, Dutch")
            << Language::Dutch << QStringList{"H220"} << ""
            << ""
            << ""
            << "groep 1: H220 (ontvlambaar gas, categorie 1)" << true;
        QTest::newRow("ticked and pasted together")
            << Language::English << QStringList{"H330"}
            << "H280 Contains gas under pressure; may explode if heated.\nH314 Causes severe skin "
               "burns.\nP260 Do not breathe gas."
            << ""
            << ""
            << "group 1: H330 (acute inhalation toxicity, category 1 or 2)" << true;
        QTest::newRow("pasted, nothing deciding, Dutch")
            << Language::Dutch << none << "H280 Bevat gas onder druk.\nH319"
            << ""
            << ""
            << "groep 2: geen gevarenaanduiding bepaalt de groep (H280, H319 bepalen niet); de "
               "regel over TS en vlampunt is niet toegepast (TS en vlampunt niet beide gegeven)"
            << true;
        QTest::newRow("unknown code pasted")
            << Language::English << QStringList{"H220"} << "H225 Highly flammable.\nH999"
            << ""
            << ""
            << "H999 is no hazard statement of Regulation (EC) No 1272/2008" << false;
        QTest::newRow("unknown code pasted, Dutch")
            << Language::Dutch << none << "EUH 999"
            << ""
            << ""
            << "EUH999 is geen gevarenaanduiding van Verordening (EG) nr. 1272/2008" << false;
        QTest::newRow("H226 without TS and flashpoint")
            << Language::English << QStringList{"H226"} << ""
            << "60"
            << ""
            << "H226 (flammable liquid, category 3) decides the group only with TS and the "
               "flashpoint: give both"
            << false;
        QTest::newRow("H226, TS above the flashpoint")
            << Language::English << QStringList{"H226"} << ""
            << "60"
            << "23"
            << "group 1: H226 (flammable liquid, category 3); TS 60 °C above the flashpoint 23 °C"
            << true;
        QTest::newRow("H226, TS equal to the flashpoint, Dutch")
            << Language::Dutch << QStringList{"H226"} << ""
            << "23"
            << "23"
            << "groep 2: geen gevarenaanduiding bepaalt de groep (H226 bepaalt niet); TS 23 °C "
               "niet boven het vlampunt 23 °C"
            << true;
        QTest::newRow("TS in the screen's decimal comma")
            << Language::Dutch << none << "H226"
            << "23,5"
            << "23"
            << "groep 1: H226 (ontvlambare vloeistof, categorie 3); TS 23,5 °C boven het vlampunt "
               "23 °C"
            << true;
        QTest::newRow("a decimal point is no number on a Dutch locale")
            << Language::English << none << "H226"
            << "23.5"
            << "23"
            << "TS: not a number: '23.5'" << false;
        QTest::newRow("flashpoint is no number, Dutch")
            << Language::Dutch << QStringList{"H220"} << ""
            << "60"
            << "laag"
            << "Vlampunt: geen getal: 'laag'" << false;
    }
    void groupFollowsWhatIsTickedPastedAndTyped() {
        QFETCH(Language, language);
        QFETCH(QStringList, ticked);
        QFETCH(QString, pasted);
        QFETCH(QString, ts);
        QFETCH(QString, flashpoint);
        QFETCH(QString, expected);
        QFETCH(bool, applicable);
        FluidGroupDialog* d = open(language);
        for (const QString& code : ticked) {
            tick(d, code);
        }
        if (!pasted.isEmpty()) {
            paste(d, pasted);
        }
        if (!ts.isEmpty()) {
            typeNumber("txtTs", ts);
        }
        if (!flashpoint.isEmpty()) {
            typeNumber("txtFlashpoint", flashpoint);
        }
        QCOMPARE(reason(d), expected);
        QCOMPARE(applyEnabled(d), applicable);
        QCOMPARE(shownAsProblem(d), !applicable);
    }

    // Each edit is shown at once, and mending it brings the group back.
    void reasonChangesWithEachEdit() {
        FluidGroupDialog* d = open(Language::English);
        tick(d, QStringLiteral("H226"));
        QVERIFY(!applyEnabled(d));
        typeNumber("txtTs", QStringLiteral("60"));
        QVERIFY(!applyEnabled(d));
        typeNumber("txtFlashpoint", QStringLiteral("40"));
        QVERIFY(applyEnabled(d));
        QVERIFY(reason(d).startsWith(QStringLiteral("group 1: ")));
        QVERIFY(!shownAsProblem(d));
        tick(d, QStringLiteral("H226")); // unticked
        QVERIFY(reason(d).startsWith(QStringLiteral("group 1: TS 60 °C above the flashpoint")));
        typeNumber("txtTs", QStringLiteral("20"));
        QVERIFY(reason(d).startsWith(QStringLiteral("group 2: ")));
    }

    // What the dialog hands back, and what it starts from.
    void applyHandsBackTheStatementsAndNumbers_data() {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QStringList>("tickedAtStart");
        QTest::addColumn<QString>("pastedAtStart");
        QTest::addColumn<QString>("statements");
        QTest::addColumn<int>("group");
        QTest::newRow("codes of a list cell")
            << "H225, EUH066; h319" << QStringList{"H225"} << "EUH066 H319"
            << "H225 EUH066 H319" << 1;
        QTest::newRow("pasted text stays whole")
            << "H280 Contains gas under pressure." << QStringList{}
            << "H280 Contains gas under pressure."
            << "H280" << 2;
        QTest::newRow("nothing") << "" << QStringList{} << ""
                                 << "" << 2;
    }
    void applyHandsBackTheStatementsAndNumbers() {
        QFETCH(QString, initial);
        QFETCH(QStringList, tickedAtStart);
        QFETCH(QString, pastedAtStart);
        QFETCH(QString, statements);
        QFETCH(int, group);
        FluidGroupDialog* d = open(Language::English);
        d->setInput({initial, QStringLiteral(" 10 "), QStringLiteral("12")});
        QStringList ticked;
        for (const QCheckBox* box : d->findChildren<QCheckBox*>()) {
            if (box->isChecked()) {
                ticked << box->text();
            }
        }
        QCOMPARE(ticked, tickedAtStart);
        QCOMPARE(child<QPlainTextEdit>(d, QStringLiteral("txtPasted"))->toPlainText(),
                 pastedAtStart);
        QTest::mouseClick(child(d, QStringLiteral("cmdApply")), Qt::LeftButton);
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QVERIFY(d->choice().has_value());
        QCOMPARE(d->choice()->group, group == 1 ? FluidGroup::Dangerous : FluidGroup::Other);
        QCOMPARE(d->choice()->statements, statements);
        QCOMPARE(d->choice()->ts, QStringLiteral("10"));
        QCOMPARE(d->choice()->flashpoint, QStringLiteral("12"));
    }

    // The keyboard: access keys, the Tab path, Enter applies and Escape cancels.
    void keyboardReachesEveryInput_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QChar>("pasteKey");
        QTest::addColumn<QChar>("flashpointKey");
        QTest::addColumn<QChar>("applyKey");
        QTest::newRow("Dutch") << Language::Dutch << QChar('p') << QChar('v') << QChar('o');
        QTest::newRow("English") << Language::English << QChar('s') << QChar('f') << QChar('a');
    }
    void keyboardReachesEveryInput() {
        QFETCH(Language, language);
        QFETCH(QChar, pasteKey);
        QFETCH(QChar, flashpointKey);
        QFETCH(QChar, applyKey);
        FluidGroupDialog* d = open(language);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("chkH200"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(child<QCheckBox>(d, QStringLiteral("chkH200"))->isChecked());
        QTest::keyClick(d, pasteKey.toLatin1(), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtPasted"));
        QCOMPARE(keturo::test::tabPath(QApplication::focusWidget(), 5),
                 (QStringList{"txtPasted", "txtTs", "txtFlashpoint", "cmdApply", "cmdCancel"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtTs"));
        QTest::keyClick(d, flashpointKey.toLatin1(), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtFlashpoint"));
        QTest::keyClick(d, applyKey.toLatin1(), Qt::AltModifier);
        QTRY_COMPARE(d->result(), int(QDialog::Accepted)); // the button's press is shown first
        QCOMPARE(d->choice()->statements, QStringLiteral("H200"));

        // Escape closes without a choice.
        FluidGroupDialog* again = open(language);
        tick(again, QStringLiteral("H220"));
        QTest::keyClick(again, Qt::Key_Escape);
        QVERIFY(!again->isVisible());
        QCOMPARE(again->result(), int(QDialog::Rejected));
        QVERIFY(!again->choice().has_value());
    }

    // Only with the names of 97/23/EC does a line say what the group follows now.
    void editionLineOnlyWith97_23Names_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<DirectiveEdition>("edition");
        QTest::addColumn<QString>("line");
        QTest::newRow("Dutch, 97/23/EC")
            << Language::Dutch << DirectiveEdition::Ped97_23_EC
            << "Sinds 1 juni 2015 volgt de stofgroep de CLP-gevarenklassen van Richtlijn "
               "2014/68/EU, artikel 13.";
        QTest::newRow("English, 97/23/EC")
            << Language::English << DirectiveEdition::Ped97_23_EC
            << "Since 1 June 2015 the fluid group has followed the CLP hazard classes of "
               "Directive 2014/68/EU, Article 13.";
        QTest::newRow("Dutch, 2014/68/EU")
            << Language::Dutch << DirectiveEdition::Ped2014_68_EU << QString();
        QTest::newRow("English, 2014/68/EU")
            << Language::English << DirectiveEdition::Ped2014_68_EU << QString();
    }
    void editionLineOnlyWith97_23Names() {
        QFETCH(Language, language);
        QFETCH(DirectiveEdition, edition);
        QFETCH(QString, line);
        FluidGroupDialog* d = open(language, edition);
        auto* note = child<QLabel>(d, QStringLiteral("lblEditionNote"));
        QCOMPARE(note->isVisible(), !line.isEmpty());
        if (!line.isEmpty()) {
            QCOMPARE(note->text(), line);
        }
    }

    // From the main screen: the Info menu item (access key and Ctrl+G) opens the dialog over it,
    // in the edition chosen now.
    void mainScreenMenuOpensTheDialog_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::newRow("Dutch") << Language::Dutch << "&Stofgroep bepalen…"
                               << "Stofgroep bepalen";
        QTest::newRow("English") << Language::English << "Determine fluid &group…"
                                 << "Determine fluid group";
    }
    void mainScreenMenuOpensTheDialog() {
        QFETCH(Language, language);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        MainScreen* screen = fx->openMain(language);
        auto* item = child<QAction>(screen, QStringLiteral("mnuFluidGroup"));
        QCOMPARE(item->text(), caption);
        QVERIFY(child<QMenu>(screen, QStringLiteral("mnuHelp"))->actions().contains(item));
        bool noteShown = false;
        fx->dialogs.whileModal = [&noteShown](QWidget* opened) {
            noteShown =
                opened->findChild<QLabel*>(QStringLiteral("lblEditionNote"))->isVisibleTo(opened);
        };
        QTest::keyClick(screen, Qt::Key_G, Qt::ControlModifier);
        const auto& modal = fx->dialogs.modalScreens();
        QCOMPARE(modal.size(), 1);
        QCOMPARE(modal.front().objectName, QStringLiteral("fluidGroupDialog"));
        QCOMPARE(modal.front().title, title);
        QCOMPARE(modal.front().ownerName, screen->objectName());
        QVERIFY(noteShown);
        // The other names: no line about them.
        child<QAction>(screen, QStringLiteral("mnuNamen2014"))->trigger();
        item->trigger();
        QCOMPARE(modal.size(), 2);
        QVERIFY(!noteShown);
    }

    // Apply chooses the main screen's group option as a click on it does: another group sends
    // the wizard back to step 2, the same group and Cancel leave it where it is.
    void applySetsTheMainScreensGroup_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<bool>("group1");
        QTest::addColumn<bool>("backToStep2");
        QTest::newRow("group 2, Dutch") << Language::Dutch << "H280" << true << false << true;
        QTest::newRow("group 2, English") << Language::English << "H280" << true << false << true;
        QTest::newRow("group 1 again") << Language::English << "H220" << true << true << false;
        QTest::newRow("cancelled") << Language::Dutch << "H280" << false << true << false;
    }
    void applySetsTheMainScreensGroup() {
        QFETCH(Language, language);
        QFETCH(QString, pasted);
        QFETCH(bool, apply);
        QFETCH(bool, group1);
        QFETCH(bool, backToStep2);
        MainScreen* screen = fx->openMain(language);
        QTest::mouseClick(child(screen, QStringLiteral("cmdBepaaltabel")), Qt::LeftButton);
        auto* designData = child(screen, QStringLiteral("fraOntwerpgegevens"));
        QVERIFY(designData->isVisible());
        fx->dialogs.whileModal = [&](QWidget* opened) {
            opened->show(); // as the program shows it
            paste(opened, pasted);
            QTest::mouseClick(
                child(opened, apply ? QStringLiteral("cmdApply") : QStringLiteral("cmdCancel")),
                Qt::LeftButton);
        };
        child<QAction>(screen, QStringLiteral("mnuFluidGroup"))->trigger();
        QCOMPARE(fx->dialogs.modalScreens().size(), 1);
        QCOMPARE(child<QRadioButton>(screen, QStringLiteral("optGevaarlijk"))->isChecked(), group1);
        QCOMPARE(child<QRadioButton>(screen, QStringLiteral("optOverig"))->isChecked(), !group1);
        QCOMPARE(screen->record().group, group1 ? FluidGroup::Dangerous : FluidGroup::Other);
        QCOMPARE(designData->isVisible(), !backToStep2);
        QCOMPARE(child(screen, QStringLiteral("lblTabelbepaling"))->isVisible(), !backToStep2);
    }
};

QTEST_MAIN(FluidGroupDialogTest)
#include "fluid_group_dialog_test.moc"
