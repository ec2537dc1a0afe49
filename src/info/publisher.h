#pragma once
// The publisher screens: five topics (the plan-appraisal department and its four disciplines),
// each a heading and a body area in the same two places, one pair visible at a time.

#include "engine/texts.h"
#include "info/screen_layout.h"

#include <array>
#include <vector>

class QWidget;

namespace keturo::info {

struct PublisherTopic {
    std::string_view button;
    std::string_view heading;
    std::string_view body;
};

inline constexpr std::array<PublisherTopic, 5> kPublisherTopics{{
    {"cmdVarda", "txtVarda1", "txtVarda2"},
    {"cmdInwendigeDruk", "txtInwendigeDruk1", "txtInwendigeDruk2"},
    {"cmdPipingStres", "txtPipingGroep1", "txtPipingGroep2"},
    {"cmdIntegratie", "txtIntegratieGroep1", "txtIntegratieGroep2"},
    {"cmdSpecialisten", "txtSpecialistenGroep1", "txtSpecialistenGroep2"},
}};

// The items of `frmAboutOstrel` (Dutch) or `frmAboutOstrelEng` (English).
std::vector<Item> publisherItems(Language screen);

// Shows topic `index` of kPublisherTopics on a publisher screen and hides the other four.
void showPublisherTopic(QWidget* screen, std::size_t index);

} // namespace keturo::info
