#include "info/info_screens.h"

#include "info/layouts.h"
#include "info/publisher.h"
#include "widgets/look.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"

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

// A module that Directive 2014/68/EU renamed: one added line in the title frame, right of the
// procedure's name, says the new name, in the language of the screen that opened it.
void prepareModuleScreen(FixedScreen& screen, DirectiveEdition edition, bool english) {
    const QString prefix = QStringLiteral("frmModule");
    const std::string module = widgets::utf8(screen.objectName().mid(prefix.size()));
    const BiText renamed = moduleNameIn(module, edition);
    QWidget* frame = screen.item("Frame1");
    if (renamed == both(module) || frame == nullptr) {
        return;
    }
    const Language language = english ? Language::English : Language::Dutch;
    const QString text = english ? QStringLiteral("Name per 2014/68/EU: Module %1")
                                 : QStringLiteral("Naam volgens 2014/68/EU: module %1");
    auto* line = new QLabel(text.arg(widgets::qs(renamed.in(language))), frame);
    line->setObjectName(QStringLiteral("lblNaam2014"));
    line->setFont(widgets::screenFont(widgets::kArial, 8.25, widgets::Bold));
    line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    widgets::placeTwips(line, widgets::twipsFromPixels(frame->width()) - 5640, 420, 5400, 255);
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
    } else if (name.starts_with("frmModule")) {
        prepareModuleScreen(*screen, services.edition, openedFromEnglish(owner));
    } else if (name == "frmDisclamer") {
        screen->closeButton()->setText(qs(openedFromEnglish(owner) ? kEnglishClose : kDutchClose));
        // The disclaimer's text comes first in the tab order, then the close button.
        QWidget::setTabOrder(screen->item("Text1"), screen->closeButton());
        screen->item("Text1")->setFocus();
    }
    return screen;
}

void registerInformationScreens(widgets::ScreenOpener& opener, platform::Shell& shell,
                                platform::Dialogs& dialogs,
                                std::function<DirectiveEdition()> edition) {
    for (const QString& name : informationScreenNames()) {
        const std::string key = name.toStdString();
        opener.setBuilder(
            key, [&shell, &dialogs, edition](const widgets::ScreenEntry& entry, QWidget* owner) {
                InfoServices services{shell, dialogs};
                if (edition) {
                    services.edition = edition();
                }
                return buildInformationScreen(entry.name, owner, services);
            });
    }
}

} // namespace keturo::info
