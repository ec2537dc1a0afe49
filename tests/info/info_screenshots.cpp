// Renders every information screen (and each publisher topic) to PNG files, so their layout can
// be looked at without clicking through the program; then a few of them once more on the dark
// Fusion palette ("dark-" before their names). Usage: info_screenshots DIR

#include "common/ui_fixture.h"
#include "info/info_screens.h"
#include "info/publisher.h"
#include "platform/fakes/fake_platform.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    keturo::platform::FakeShell shell;
    keturo::platform::FakeDialogs dialogs;
    const keturo::info::InfoServices services{shell, dialogs};
    const auto save = [&folder](QWidget* screen, const QString& name) {
        screen->show();
        QTest::qWait(20);
        screen->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    };
    for (const QString& name : keturo::info::informationScreenNames()) {
        auto* screen = keturo::info::buildInformationScreen(name.toStdString(), nullptr, services);
        save(screen, name);
        if (name.startsWith(QLatin1String("frmAboutOstrel"))) {
            for (std::size_t topic = 1; topic < keturo::info::kPublisherTopics.size(); ++topic) {
                keturo::info::showPublisherTopic(screen, topic);
                save(screen, name + QStringLiteral("_%1").arg(topic));
            }
        }
        delete screen;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(keturo::test::darkFusionPalette());
    for (const char* name : {"frmHelptype", "frmHelpfase", "frmHelpKVItabel1b", "frmModuleA",
                             "frmAbout", "frmDisclamer"}) {
        auto* screen = keturo::info::buildInformationScreen(name, nullptr, services);
        save(screen, QStringLiteral("dark-") + QString::fromLatin1(name));
        delete screen;
    }
    return 0;
}
