// The Qt printer without a printer: the page offered as a PDF file, where it went said; a
// declined offer or an unwritable file prints nothing. The printer set-up's cancel says nothing.

#include "platform/fakes/fake_platform.h"
#include "print/fakes/fake_file_chooser.h"
#include "print/page_texts.h"
#include "print/qt_printer.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace keturo::print {
namespace {

class QtPrinterTest : public ::testing::Test {
protected:
    QtPrinterTest() : printer(dialogs, files, [] { return false; }) {
        page = QImage(300, 400, QImage::Format_RGB32);
        page.fill(Qt::white);
    }

    platform::FakeDialogs dialogs;
    FakeFileChooser files;
    QtPrinter printer;
    QImage page;
    QTemporaryDir folder;
};

TEST_F(QtPrinterTest, WithoutPrinterThePageIsSavedAsPdfAndTheUserToldWhere) {
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    files.answer = path;
    dialogs.answerOk(); // save as PDF?
    dialogs.answerOk(); // saved in ...
    printer.setLanguage(Language::English);
    printer.setOrientation(platform::PageOrientation::Portrait);

    EXPECT_TRUE(printer.printImage(page, 96));
    EXPECT_EQ(dialogs.texts(), QStringList{textIn(texts::kNoPrinter, Language::English)});
    EXPECT_EQ(files.titles, QStringList{QStringLiteral("Save as PDF")});
    printer.endJob();

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5).startsWith("%PDF-"));
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(dialogs.messages()[1].message.text.contains(QStringLiteral("page.pdf")));
    EXPECT_TRUE(dialogs.messages()[1].message.text.startsWith(QStringLiteral("The page has")));
}

TEST_F(QtPrinterTest, DeclinedOrCancelledPdfPrintsNothing) {
    dialogs.answerCancel();
    EXPECT_FALSE(printer.printImage(page, 96));
    EXPECT_TRUE(files.titles.isEmpty());

    dialogs.answerOk();
    files.answer.clear(); // the file dialog is cancelled
    EXPECT_FALSE(printer.printImage(page, 96));
    printer.endJob();
    EXPECT_EQ(dialogs.messages().size(), 2); // the two questions, nothing after them
}

TEST_F(QtPrinterTest, UnwritablePdfFileIsAFailedPrint) {
    files.answer = folder.filePath(QStringLiteral("no/such/folder/page.pdf"));
    dialogs.answerOk();
    EXPECT_FALSE(printer.printImage(page, 96));
    printer.endJob();
    EXPECT_FALSE(QFile::exists(files.answer));
    EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST_F(QtPrinterTest, CancelledPrinterSetupChangesNothingAndSaysNothing) {
    const QString before = printer.chosenPrinter().printerName();
    const QPageLayout::Orientation orientation = printer.chosenPrinter().pageLayout().orientation();
    // Cancel the dialog as soon as it shows.
    QString title;
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    cancel.start(10);
    printer.setup(nullptr);
    cancel.stop();
    EXPECT_EQ(title, QStringLiteral("Page Setup"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(printer.chosenPrinter().printerName(), before);
    EXPECT_EQ(printer.chosenPrinter().pageLayout().orientation(), orientation);
}

} // namespace
} // namespace keturo::print
