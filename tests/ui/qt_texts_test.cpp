// Qt's own texts follow the screens: with the Dutch catalogue in use the program's message boxes
// (built as QtDialogs builds them) and Qt's file dialog speak Dutch, with the English one English;
// the start of the program and a missing catalogue leave Qt's English.

#include "platform/qt_platform.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using keturo::platform::Message;
using keturo::platform::MessageButtons;
using keturo::platform::QtDialogs;
using keturo::platform::QtTranslations;

namespace {

// The texts of the box's buttons, in the order of the standard buttons.
QStringList buttonTexts(const Message& message) {
    const std::unique_ptr<QMessageBox> box = QtDialogs::buildBox(nullptr, message);
    QStringList texts;
    for (const auto button :
         {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
        if (QAbstractButton* shown = box->button(button)) {
            texts << shown->text();
        }
    }
    return texts;
}

// Puts the catalogue of `language` in use and lets the windows hear of it, as the event loop of
// the program does.
bool use(QtTranslations& translations, QLocale::Language language) {
    const bool done = translations.use(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return done;
}

} // namespace

class QtTextsTest : public QObject {
    Q_OBJECT

private slots:
    void catalogueIsInstalled() {
        // qt6-translations-l10n, installed by scripts/deps.sh and named in the package's Depends.
        const QString file = QtTranslations::defaultFolder() + QStringLiteral("/qtbase_nl.qm");
        QVERIFY2(QFile::exists(file), qPrintable(file + " is missing"));
    }

    void messageBoxButtonsFollowTheLanguage_data() {
        QTest::addColumn<int>("language"); // QLocale::Language
        QTest::addColumn<int>("buttons");  // MessageButtons
        QTest::addColumn<QStringList>("texts");
        const int dutch = QLocale::Dutch;
        const int english = QLocale::English;
        const int yesNo = int(MessageButtons::YesNo);
        const int okCancel = int(MessageButtons::OkCancel);
        const int ok = int(MessageButtons::Ok);
        QTest::newRow("Dutch, yes/no") << dutch << yesNo << QStringList{"&Ja", "&Nee"};
        QTest::newRow("Dutch, OK/cancel") << dutch << okCancel << QStringList{"OK", "Annuleren"};
        QTest::newRow("Dutch, OK") << dutch << ok << QStringList{"OK"};
        QTest::newRow("English, yes/no") << english << yesNo << QStringList{"&Yes", "&No"};
        QTest::newRow("English, OK/cancel") << english << okCancel << QStringList{"OK", "Cancel"};
    }
    void messageBoxButtonsFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(int, buttons);
        QFETCH(QStringList, texts);
        QtTranslations translations;
        QVERIFY(use(translations, static_cast<QLocale::Language>(language)));
        QCOMPARE(
            buttonTexts(keturo::platform::Message{QStringLiteral("?"), QStringLiteral("Keturo"),
                                                  keturo::platform::MessageIcon::Question,
                                                  static_cast<MessageButtons>(buttons)}),
            texts);
    }

    void switchingBackToEnglishTakesTheCatalogueOut() {
        const Message question = keturo::platform::yesNoQuestion(QStringLiteral("KVI?"));
        QtTranslations translations;
        QCOMPARE(buttonTexts(question), (QStringList{"&Yes", "&No"})); // none in use at start
        QVERIFY(use(translations, QLocale::Dutch));
        QCOMPARE(translations.inUse(), QLocale::Dutch);
        QCOMPARE(buttonTexts(question), (QStringList{"&Ja", "&Nee"}));
        // A box already open is told of the change, as every widget is.
        const std::unique_ptr<QMessageBox> open = QtDialogs::buildBox(nullptr, question);
        QVERIFY(use(translations, QLocale::English));
        QCOMPARE(translations.inUse(), QLocale::English);
        QCOMPARE(buttonTexts(question), (QStringList{"&Yes", "&No"}));
        QCOMPARE(open->button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
        QVERIFY(use(translations, QLocale::Dutch));
        QCOMPARE(open->button(QMessageBox::No)->text(), QStringLiteral("&Nee"));
    }

    void catalogueGoesWithItsOwner() {
        const Message question = keturo::platform::yesNoQuestion(QStringLiteral("KVI?"));
        {
            QtTranslations translations;
            QVERIFY(use(translations, QLocale::Dutch));
        }
        QCOMPARE(buttonTexts(question), (QStringList{"&Yes", "&No"}));
    }

    void missingCatalogueLeavesEnglish() {
        QTemporaryDir empty;
        QtTranslations translations(empty.path());
        QVERIFY(!use(translations, QLocale::Dutch));
        QCOMPARE(translations.inUse(), QLocale::English);
        QCOMPARE(buttonTexts(keturo::platform::okCancelQuestion(QStringLiteral("Afsluiten?"))),
                 (QStringList{"OK", "Cancel"}));
    }

    // Qt's file dialog (the one Qt draws, as on a desktop without a platform dialog).
    void fileDialogSpeaksDutch() {
        QtTranslations translations;
        QVERIFY(use(translations, QLocale::Dutch));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            labels << label->text();
        }
        QVERIFY2(labels.contains(QStringLiteral("Zoeken in:")), qPrintable(labels.join('|')));
        QVERIFY2(labels.contains(QStringLiteral("Bestands&naam:")), qPrintable(labels.join('|')));
        QVERIFY(use(translations, QLocale::English));
        labels.clear();
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            labels << label->text();
        }
        QVERIFY2(labels.contains(QStringLiteral("Look in:")), qPrintable(labels.join('|')));
    }
};

QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
