// The KVI screen print: maximised while it is pictured, landscape, the message with its five
// trailing blanks before the end of the job, and the normal window state afterwards.

#include "print/screen_print.h"
#include "print_fakes.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace keturo::print {
namespace {

using testing::EventLog;
using testing::LoggingDialogs;
using testing::LoggingPrinter;

// A stand-in for the KVI screen: a main window with a button in its client area.
class ScreenPrintTest : public ::testing::Test {
protected:
    ScreenPrintTest() : printer(log), dialogs(log) {
        screen.setObjectName(QStringLiteral("frmKVI"));
        auto* client = new QWidget(&screen);
        auto* button = new QPushButton(QStringLiteral("Schermafdruk"), client);
        button->setObjectName(QStringLiteral("cmdPrintKVI"));
        button->move(300, 200);
        screen.setCentralWidget(client);
        screen.resize(420, 300);
        printer.watched = &screen;
    }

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
        // The image is the client area as displayed, maximised, with its button.
        const QImage& image = printer.pages[0].first;
        EXPECT_EQ(image.size(), maximisedClient * screen.devicePixelRatio());
        EXPECT_DOUBLE_EQ(printer.pages[0].second,
                         screen.logicalDpiX() * screen.devicePixelRatioF());
    }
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
