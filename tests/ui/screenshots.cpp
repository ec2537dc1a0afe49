// Renders the start screen and both main screens in each wizard state to PNG files, so their
// layout can be looked at without clicking through the program. Usage: keturo_screenshots DIR

#include "ui/main/main_screen.h"
#include "ui/main/navigator.h"
#include "ui/main/splash_screen.h"
#include "ui_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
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
    return 0;
}
