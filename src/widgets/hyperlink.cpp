#include "widgets/hyperlink.h"

#include "widgets/qt_text.h"
#include "widgets/twips.h"

#include <QUrl>
#include <array>

namespace keturo::widgets {

namespace {

constexpr BiText kLinkTip{"Klik hier voor een link naar internet",
                          "Click here for a hyperlink to the internet"};
// The law site keeps its Dutch tool tip on the English screen.
constexpr BiText kLawTip = both(kLinkTip.nl);

constexpr std::string_view kLawSite = "https://wetten.overheid.nl/";
constexpr std::string_view kTradingSite = "https://www.ostrel-keuringen.example/";
constexpr std::string_view kPublisherSite = "https://www.ostrel.example/";
constexpr std::string_view kPedOverview =
    "https://ec.europa.eu/enterprise/pressure_equipment/ped/index_en.html";

using enum Language;

constexpr auto kLinks = std::to_array<WebLink>({
    {Dutch, "Label18", "fraTabelalg", 2190, 240, "wetten.overheid.nl", kLawSite, kLinkTip,
     LinkLook::Hyperlink, true},
    {Dutch, "Label56", "fraTabelalg", 2190, 540, "www.ostrel-keuringen.example", kTradingSite,
     kLinkTip},
    {Dutch, "Label54", "fraTabelalg", 2190, 840, "www.ostrel.example", kPublisherSite, kLinkTip},
    {Dutch, "Label53", "fraTabelalg", 2190, 1140, "Pressure Equipment Directive: Overview",
     kPedOverview, kLinkTip},
    {Dutch, "Label51", "fraTabel1", 3240, 3690, "2000", kTradingSite, kLinkTip,
     LinkLook::ChartLabel, true},
    {English, "Label39", "fraTabelalg", 2190, 240, "wetten.overheid.nl (dutch)", kLawSite, kLawTip},
    {English, "Label56", "fraTabelalg", 2190, 540, "www.ostrel-keuringen.example (dutch)",
     kTradingSite, kLinkTip},
    {English, "Label54", "fraTabelalg", 2190, 840, "www.ostrel.example (english)", kPublisherSite,
     kLinkTip},
    {English, "Label53", "fraTabelalg", 2190, 1140,
     "Pressure Equipment Directive: Overview (english)", kPedOverview, kLinkTip},
});

} // namespace

std::span<const WebLink> webLinks() {
    return kLinks;
}

const WebLink* findWebLink(Language screen, std::string_view name) {
    for (const WebLink& link : kLinks) {
        if (link.screen == screen && link.name == name) {
            return &link;
        }
    }
    return nullptr;
}

bool openWebAddress(platform::Shell& shell, platform::Dialogs& dialogs, QWidget* owner,
                    const QString& address) {
    if (shell.openUrl(QUrl(address))) {
        return true;
    }
    dialogs.show(owner, platform::okMessage(qs(kLinkFailed)));
    return false;
}

HyperlinkLabel::HyperlinkLabel(const WebLink& link, platform::Shell& shell,
                               platform::Dialogs& dialogs, QWidget* parent)
    : widgets::ClickableLabel(qs(link.caption), parent), address_(qs(link.address)) {
    setObjectName(qs(link.name));
    setToolTip(qs(link.toolTip.in(link.screen)));
    setCursor(Qt::ArrowCursor);
    if (link.look == LinkLook::Hyperlink) {
        setFont(widgets::screenFont(widgets::kTimes, 12, widgets::Underline));
        colour(QStringLiteral("#0000C0"));
    } else {
        // An axis caption of a chart: it covers the chart's own caption on the white plot.
        setFont(widgets::screenFont(widgets::kArial, 5.25));
        background_ = QStringLiteral("#FFFFFF");
        setAlignment(Qt::AlignCenter);
        colour(QStringLiteral("#000000"));
    }
    if (link.turnsRed) {
        connect(this, &ClickableLabel::pressed, this,
                [this] { colour(QStringLiteral("#FF0000")); });
    }
    connect(this, &ClickableLabel::clicked, this,
            [this, &shell, &dialogs] { openWebAddress(shell, dialogs, window(), address_); });
}

void HyperlinkLabel::colour(const QString& rgb) {
    setStyleSheet(QStringLiteral("color: %1; background: %2;").arg(rgb, background_));
}

HyperlinkLabel* makeWebLink(const WebLink& link, platform::Shell& shell, platform::Dialogs& dialogs,
                            QWidget* frame) {
    auto* label = new HyperlinkLabel(link, shell, dialogs, frame);
    widgets::moveTwips(label, link.left, link.top);
    label->adjustSize();
    return label;
}

} // namespace keturo::widgets
