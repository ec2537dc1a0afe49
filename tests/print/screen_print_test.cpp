// The KVI screen print: maximised while it is pictured, landscape, the message with its five
// trailing blanks before the end of the job, and the normal window state afterwards.

#include "print/screen_print.h"
#include "print_fakes.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace keturo::print {
namespace {

using testing::EventLog;
using testing::LoggingDialogs;
using testing::LoggingPrinter;

// A stand-in for the KVI screen: a main window with a button in its client area and a status
// bar painted in a colour of its own, under a menu bar.
class ScreenPrintTest : public ::testing::Test {
protected:
    ScreenPrintTest() : printer(log), dialogs(log) {
        screen.setObjectName(QStringLiteral("frmKVI"));
        screen.menuBar()->addMenu(QStringLiteral("&Bestand"));
        auto* client = new QWidget(&screen);
        auto* button = new QPushButton(QStringLiteral("Schermafdruk"), client);
        button->setObjectName(QStringLiteral("cmdPrintKVI"));
        button->move(300, 200);
        screen.setCentralWidget(client);
        bar = new QStatusBar(&screen);
        bar->setStyleSheet(QStringLiteral("background: #00FF00"));
        bar->addPermanentWidget(new QLabel(QStringLiteral("Keturo Versie 4.0.3"), bar), 1);
        screen.setStatusBar(bar);
        screen.resize(420, 300);
        printer.watched = &screen;
    }

    // Rows of the image whose middle pixel is the status bar's colour.
    static int statusBarRows(const QImage& image) {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y) {
            rows += image.pixel(image.width() / 2, y) == qRgb(0x00, 0xFF, 0x00) ? 1 : 0;
        }
        return rows;
    }

    QStatusBar* bar = nullptr;

    EventLog log;
    LoggingPrinter printer;
    LoggingDialogs dialogs;
    QMainWindow screen;
};

TEST_F(ScreenPrintTest, PrintsTheMaximisedScreenInLandscapeAndEndsNormal) {
    screen.showMaximized();
    QApplication::processEvents();
    const QSize maximisedClient = screen.centralWidget()->size();
    screen.showNormal();
    QApplication::processEvents();
    ASSERT_GT(maximisedClient.width(), screen.centralWidget()->width());
    for (const bool maximisedBefore : {false, true}) {
        SCOPED_TRACE(maximisedBefore ? "maximised before" : "normal before");
        log.events.clear();
        printer.pages.clear();
        if (maximisedBefore) {
            screen.showMaximized();
        } else {
            screen.showNormal();
        }
        QApplication::processEvents();
        dialogs.answerOk();

        EXPECT_TRUE(printScreen(screen, printer, dialogs, Language::Dutch));

        EXPECT_EQ(log.events,
                  (QStringList{QStringLiteral("orientation landscape"), QStringLiteral("image"),
                               QStringLiteral("message De gegevens worden afgedrukt     "),
                               QStringLiteral("end job")}));
        EXPECT_TRUE(printer.stateAtPrint.testFlag(Qt::WindowMaximized));
        EXPECT_FALSE(screen.windowState().testFlag(Qt::WindowMaximized));
        ASSERT_EQ(printer.pages.size(), 1);
        // The image is the client area as displayed, maximised, with its button, and the status
        // bar under it; not the menu bar.
        const QImage& image = printer.pages[0].first;
        const QSize expected(maximisedClient.width(), maximisedClient.height() + bar->height());
        EXPECT_EQ(image.size(), expected * screen.devicePixelRatio());
        EXPECT_GT(statusBarRows(image), 0);
        EXPECT_EQ(image.pixel(image.width() / 2, image.height() - 2), qRgb(0x00, 0xFF, 0x00));
        EXPECT_DOUBLE_EQ(printer.pages[0].second,
                         screen.logicalDpiX() * screen.devicePixelRatioF());
    }
}

TEST_F(ScreenPrintTest, HiddenStatusBarIsNotPrinted) {
    bar->hide();
    screen.show();
    dialogs.answerOk();
    ASSERT_TRUE(printScreen(screen, printer, dialogs, Language::Dutch));
    ASSERT_EQ(printer.pages.size(), 1);
    EXPECT_EQ(statusBarRows(printer.pages[0].first), 0);
    EXPECT_EQ(printer.pages[0].first.height(),
              screen.centralWidget()->height() * screen.devicePixelRatio());
}

TEST_F(ScreenPrintTest, EnglishMessageAlsoEndsInFiveBlanks) {
    screen.show();
    dialogs.answerOk();
    printScreen(screen, printer, dialogs, Language::English);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].message.text, QStringLiteral("Data is printed     "));
    EXPECT_EQ(dialogs.messages()[0].message.icon, platform::MessageIcon::Information);
}

TEST_F(ScreenPrintTest, RefusedPrintSaysNothingIsPrintedAndStillEndsNormal) {
    screen.show();
    printer.refuse = true;
    dialogs.answerOk();
    EXPECT_FALSE(printScreen(screen, printer, dialogs, Language::Dutch));
    EXPECT_EQ(log.events.last(), QStringLiteral("message De gegevens zijn niet afgedrukt."));
    EXPECT_FALSE(log.events.contains(QStringLiteral("message De gegevens worden afgedrukt     ")));
    EXPECT_EQ(printer.jobsEnded, 1);
    EXPECT_FALSE(screen.windowState().testFlag(Qt::WindowMaximized));
}

} // namespace
} // namespace keturo::print
