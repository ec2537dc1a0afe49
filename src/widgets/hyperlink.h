#pragma once
// The web links of the main screens: the four labels of the overview frame and the "2000" label
// of the Dutch table 1 chart. Each opens its address through the desktop; a failure is told.

#include "engine/texts.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "widgets/look.h"

#include <span>

namespace keturo::widgets {

enum class LinkLook {
    Hyperlink,  // Times New Roman 12 pt underlined, #0000C0, transparent
    ChartLabel, // keeps the chart's axis-label look (Arial 5.25 pt)
};

struct WebLink {
    Language screen; // the main screen it is on
    std::string_view name;
    std::string_view frame; // the frame holding it
    int left;               // twips, in its frame
    int top;
    std::string_view caption;
    std::string_view address;
    BiText toolTip;
    LinkLook look = LinkLook::Hyperlink;
    bool turnsRed = false; // red from the first press for as long as the screen lives
};

inline constexpr std::string_view kLinkFailed = "oops, unable to link yo";

// Every web link of both main screens.
std::span<const WebLink> webLinks();
// The link of that name on the main screen of `screen`, or nullptr.
const WebLink* findWebLink(Language screen, std::string_view name);

// Opens `address` through the desktop; when that fails, tells the user (owned by `owner`).
bool openWebAddress(platform::Shell& shell, platform::Dialogs& dialogs, QWidget* owner,
                    const QString& address);

// A label that opens its web address when clicked.
class HyperlinkLabel : public widgets::ClickableLabel {
    Q_OBJECT
public:
    HyperlinkLabel(const WebLink& link, platform::Shell& shell, platform::Dialogs& dialogs,
                   QWidget* parent);
    [[nodiscard]] const QString& address() const { return address_; }

private:
    void colour(const QString& rgb);
    QString address_;
    QString background_ = QStringLiteral("transparent");
};

// Builds the link at its place in `frame`.
HyperlinkLabel* makeWebLink(const WebLink& link, platform::Shell& shell, platform::Dialogs& dialogs,
                            QWidget* frame);

} // namespace keturo::widgets
