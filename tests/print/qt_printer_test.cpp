// The Qt printer without a printer: the page offered as a PDF file, where it went said; a
// declined offer or an unwritable file prints nothing. A PDF file is written safely: a failed
// write says that nothing was printed and leaves the file that was there. The printer set-up's
// cancel says nothing; its print to file is where the next print goes.

#include "common/file_size_limit.h"
#include "platform/fakes/fake_platform.h"
#include "print/fakes/fake_file_chooser.h"
#include "print/page_texts.h"
#include "print/print_job.h"
#include "print/qt_printer.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace keturo::print {
namespace {

// The text of a PDF file as a reader finds it.
QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A page that is also a drawing: one line of text.
platform::PageDrawing textDrawing(const QString& text) {
    return {QSizeF(11070, 15330), [text](QPainter& painter) {
                QFont font(QStringLiteral("Liberation Sans"));
                font.setPixelSize(240);
                painter.setFont(font);
                painter.drawText(QPointF(1440, 1440), text);
            }};
}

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

TEST_F(QtPrinterTest, PdfGetsThePageAsTextAndAScreenAsAnImage) {
    const QString pagePath = folder.filePath(QStringLiteral("page.pdf"));
    files.answer = pagePath;
    dialogs.answerOk(); // save as PDF?
    dialogs.answerOk(); // saved in ...
    EXPECT_TRUE(printer.printPage(page, 96, textDrawing(QStringLiteral("Buffervat B-101"))));
    printer.endJob();
    EXPECT_TRUE(pdfText(pagePath).contains(QStringLiteral("Buffervat B-101")));

    // A picture of a screen has no drawing: it stays a picture, with no text to find.
    QImage screen(300, 200, QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter(&screen).drawText(20, 100, QStringLiteral("Schermafdruk"));
    const QString screenPath = folder.filePath(QStringLiteral("screen.pdf"));
    files.answer = screenPath;
    dialogs.answerOk();
    dialogs.answerOk();
    EXPECT_TRUE(printer.printImage(screen, 96));
    printer.endJob();
    EXPECT_TRUE(contentOf(screenPath).startsWith("%PDF-"));
    EXPECT_FALSE(pdfText(screenPath).contains(QStringLiteral("Schermafdruk")));
    EXPECT_EQ(dialogs.unexpectedCount(), 0);
}

// Whatever goes wrong with the PDF file, the user hears that nothing was printed, never that it
// was saved, and the file that was at the path is as it was.
TEST_F(QtPrinterTest, FailedPdfWriteSaysNotPrintedAndKeepsTheOldFile) {
    struct Case {
        const char* name;
        bool folderAsTarget; // the path names a folder: refused before anything is written
        bool fullDisk;       // the file cannot grow: every write past a few KB fails
    };
    const Case cases[] = {
        {"a folder at the path", true, false},
        {"the disk is full", false, true},
    };
    const QString notPrinted = textIn(texts::kNotPrinted, Language::Dutch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        const QString path = folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        const QByteArray old = "the report of last year";
        if (c.folderAsTarget) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        files.answer = path;
        dialogs.answerOk(); // save as PDF?
        dialogs.answerOk(); // De gegevens worden afgedrukt
        dialogs.answerOk(); // the answer to the job
        // A page whose PDF cannot be small: noise does not compress.
        QImage noise(400, 400, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y) {
            for (int x = 0; x < noise.width(); ++x) {
                noise.setPixel(x, y, QRandomGenerator::global()->generate());
            }
        }
        {
            std::unique_ptr<test::FileSizeLimit> limit;
            if (c.fullDisk) {
                limit = std::make_unique<test::FileSizeLimit>(16 * 1024);
            }
            runPrintJob(printer, dialogs, nullptr, noise, 96,
                        QStringLiteral("De gegevens worden afgedrukt"), Language::Dutch);
        }
        const QStringList shown = dialogs.texts();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.back(), notPrinted);
        for (const QString& text : shown) {
            EXPECT_FALSE(text.startsWith(QStringLiteral("De pagina is als PDF-bestand opgeslagen")))
                << text.toStdString();
        }
        if (c.folderAsTarget) {
            EXPECT_TRUE(QFileInfo(path).isDir());
        } else {
            EXPECT_EQ(contentOf(path), old);
        }
        // No temporary file is left beside it.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(),
                  c.folderAsTarget ? 0 : 1);
    }
}

// Qt's "Print to File (PDF)" chosen in the real printer dialog: the next print goes there, with
// no question about a missing printer and no file dialog.
TEST_F(QtPrinterTest, PrintToFileChosenInTheSetupIsWhereTheNextPrintGoes) {
    const QString path = folder.filePath(QStringLiteral("chosen.pdf"));
    bool chosen = false;
    QTimer choose;
    QObject::connect(&choose, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (printers != nullptr && fileName != nullptr) {
            const int toFile = printers->findText(QStringLiteral("Print to File (PDF)"));
            if (toFile >= 0) {
                printers->setCurrentIndex(toFile);
                fileName->setText(path);
                chosen = true;
            }
        }
        dialog->accept();
    });
    choose.start(10);
    printer.setup(nullptr);
    choose.stop();
    ASSERT_TRUE(chosen) << "the printer dialog offers no print to file";

    dialogs.answerOk(); // saved in ...
    printer.setLanguage(Language::English);
    EXPECT_TRUE(printer.printPage(page, 96, textDrawing(QStringLiteral("Steam header"))));
    printer.endJob();
    EXPECT_TRUE(files.titles.isEmpty());
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].startsWith(QStringLiteral("The page has been saved")));
    EXPECT_TRUE(dialogs.texts()[0].contains(QStringLiteral("chosen.pdf")));
    EXPECT_TRUE(pdfText(path).contains(QStringLiteral("Steam header")));
    EXPECT_EQ(dialogs.unexpectedCount(), 0);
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
