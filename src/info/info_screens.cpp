#include "info/info_screens.h"

#include "info/layouts.h"
#include "info/publisher.h"
#include "widgets/qt_text.h"

#include <QLabel>
#include <QPushButton>

namespace keturo::info {

namespace {

constexpr std::string_view kDutchClose = "Sluit venster";
constexpr std::string_view kEnglishClose = "Close window";

// The language of the screen that opens another: its own set, as the catalogue lists it.
bool openedFromEnglish(const QWidget* owner) {
    if (owner == nullptr) {
        return false;
    }
    const widgets::ScreenEntry* entry =
        widgets::findScreen(owner->window()->objectName().toStdString());
    return entry != nullptr && entry->set == widgets::ScreenSet::English;
}

void prepareVersionScreen(FixedScreen& screen, const InfoServices& services) {
    if (auto* version = qobject_cast<QLabel*>(screen.item("lblVersion"))) {
        version->setText(widgets::versionText());
        version->adjustSize();
    }
    if (screen.objectName() == QLatin1String("frmAbout")) {
        if (auto* title = qobject_cast<QLabel*>(screen.item("lblTitle"))) {
            title->setText(widgets::applicationTitle());
            title->adjustSize();
        }
    }
    // OK answers both Enter and Esc (a dialog closes on Esc by itself).
    screen.closeButton()->setDefault(true);
    auto* sysInfo = qobject_cast<QPushButton*>(screen.item("cmdSysInfo"));
    QObject::connect(sysInfo, &QPushButton::clicked, &screen, [&screen, services] {
        startSystemInformation(services.shell, services.dialogs, &screen, services.route,
                               services.searchPath);
    });
}

void preparePublisherScreen(FixedScreen& screen) {
    const bool english = screen.objectName() == QLatin1String("frmAboutOstrelEng");
    for (std::size_t topic = 0; topic < kPublisherTopics.size(); ++topic) {
        auto* button = qobject_cast<QPushButton*>(screen.item(kPublisherTopics[topic].button));
        if (english) {
            button->setToolTip(QStringLiteral("Click here"));
        }
        QObject::connect(button, &QPushButton::clicked, &screen,
                         [&screen, topic] { showPublisherTopic(&screen, topic); });
    }
    // Closing returns the screen to the overview first.
    QObject::disconnect(screen.closeButton(), nullptr, &screen, nullptr);
    QObject::connect(screen.closeButton(), &QPushButton::clicked, &screen, [&screen] {
        showPublisherTopic(&screen, 0);
        screen.close();
    });
}

} // namespace

QStringList informationScreenNames() {
    QStringList names;
    for (const auto family : {helpLayouts(), articleLayouts(), moduleLayouts(), aboutLayouts()}) {
        for (const ScreenLayout& layout : family) {
            names << qs(layout.name);
        }
    }
    return names;
}

FixedScreen* buildInformationScreen(std::string_view name, QWidget* owner,
                                    const InfoServices& services) {
    const ScreenLayout* layout = findLayout(name);
    const widgets::ScreenEntry* entry = widgets::findScreen(name);
    if (layout == nullptr || entry == nullptr) {
        return nullptr;
    }
    auto* screen = new FixedScreen(*entry, *layout, owner);
    if (name == "frmAbout" || name == "frmAboutEng") {
        prepareVersionScreen(*screen, services);
    } else if (name == "frmAboutOstrel" || name == "frmAboutOstrelEng") {
        preparePublisherScreen(*screen);
    } else if (name == "frmDisclamer") {
        screen->closeButton()->setText(qs(openedFromEnglish(owner) ? kEnglishClose : kDutchClose));
        // The disclaimer's text comes first in the tab order, then the close button.
        QWidget::setTabOrder(screen->item("Text1"), screen->closeButton());
        screen->item("Text1")->setFocus();
    }
    return screen;
}

void registerInformationScreens(widgets::ScreenOpener& opener, platform::Shell& shell,
                                platform::Dialogs& dialogs) {
    for (const QString& name : informationScreenNames()) {
        const std::string key = name.toStdString();
        opener.setBuilder(
            key, [&shell, &dialogs](const widgets::ScreenEntry& entry, QWidget* owner) {
                return buildInformationScreen(entry.name, owner, InfoServices{shell, dialogs});
            });
    }
}

} // namespace keturo::info
