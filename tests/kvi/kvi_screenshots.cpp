// Renders both KVI screens in each right-hand state to PNG files, so their layout can be looked
// at without clicking through the program. Usage: kvi_screenshots DIR

#include "common/handover.h"
#include "common/ui_fixture.h"
#include "kvi/kvi_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTest>
#include <optional>
#include <vector>

using namespace keturo;

namespace {

void click(QWidget* screen, const char* name) {
    if (auto* button = screen->findChild<QAbstractButton*>(QString::fromLatin1(name))) {
        button->click();
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    test::UiFixture fixture;

    struct State {
        const char* name;
        int table;
        const char* category;
        const char* ps;
        const char* size;
        const char* product;
        bool yes;
        std::optional<KviClass> kviClass;
        std::vector<const char*> clicks; // after the refinement
    };
    const State states[] = {
        {"awaiting-refinement", 6, "III", "10", "80", "800", true, std::nullopt, {}},
        {"general-verdict-6b", 6, "III", "10", "80", "800", true, KviClass::B, {}},
        {"reclassified-1a", 1, "III", "2", "30", "60", true, KviClass::A, {}},
        {"1b-awaiting", 1, "III", "10", "4.000", "40000", false, KviClass::B, {}},
        {"1b-decided",
         1,
         "III",
         "10",
         "4.000",
         "40000",
         false,
         KviClass::B,
         {"opt1Tabel1b", "cmdKVITabel1"}},
        {"2b-awaiting", 2, "IV", "30", "2.500", "75000", false, KviClass::B, {}},
        {"2b-decided",
         2,
         "IV",
         "30",
         "2.500",
         "75000",
         false,
         KviClass::B,
         {"opt1Tabel2b", "cmdKVITabel2"}},
        {"table5", 5, "III", "10", "50", "500", false, std::nullopt, {}},
        {"7b-temperature", 7, "III", "40", "200", "8000", true, KviClass::B, {}},
    };
    for (const Language language : {Language::Dutch, Language::English}) {
        for (const State& state : states) {
            const KviHandover h = test::kviHandover(language, state.table, state.category, state.ps,
                                                    state.size, state.product, state.yes);
            kvi::KviScreen* screen = kvi::openKviScreen(h, *fixture.context, nullptr);
            if (state.kviClass) {
                fixture.dialogs.whileModal = [&](QWidget* dialog) {
                    const char* option =
                        *state.kviClass == KviClass::A ? "optStofgroepKVIa" : "optStofgroepKVIb";
                    click(dialog, option);
                    click(dialog, "Command1");
                };
                click(screen, "cmdStofgroepKVI");
                fixture.dialogs.whileModal = {};
            }
            for (const char* name : state.clicks) {
                click(screen, name);
            }
            QTest::qWait(20);
            const QString prefix =
                language == Language::Dutch ? QStringLiteral("nl-") : QStringLiteral("en-");
            screen->grab().save(
                QDir(folder).filePath(prefix + QString::fromLatin1(state.name) + ".png"));
            fixture.closeAll();
        }
    }
    return 0;
}
