/*
 * Builds the widget descriptions for a publisher screen and switches which topic it shows.
 * publisherItems returns, in one of two layouts chosen by language, a heading, a body text and a
 * button for each topic, plus background shapes and contact labels on the main screens or a single
 * contact text on the English screen. Only topic 0's heading and body start visible.
 * showPublisherTopic later finds headings and bodies by the same kPublisherTopics names and shows
 * one pair at a time, so both functions must agree on those names.
 */
#include "info/publisher.h"

#include "info/fixed_screen.h"

#include <QStringList>
#include <QWidget>

namespace keturo::info {

namespace {

// Used as the heading of topic 0 in both languages, so the department title appears on either
// screen.
constexpr std::string_view kDepartment = "Ostrel Plan Appraisal Department";

// Per topic: button caption and heading on the publisher screen of the main screens, then on the
// English KVI screen's own publisher screen.
struct TopicTexts {
    std::string_view caption;
    std::string_view heading;
    std::string_view captionEng;
    std::string_view headingEng;
};

// Index 0 is the department as a whole and indexes 1 to 4 are its disciplines; overview lists only
// 1 to 4. Some English headings end in a space, which overview trims away.
constexpr std::array<TopicTexts, 5> kTopicTexts{{
    {"Plan Appraisal Department", kDepartment, "Plan Approval Department", kDepartment},
    {"Internal Pressure Group", "Internal Pressure group", "Internal pressure group",
     "Internal pressure group"},
    {"Piping Stress group", "Piping Stress group", "Piping stress group", "Piping stress group"},
    {"Safety and Assembly group", "Safety & Assembly group", "Pressure system intergration group",
     "Pressure system component integration group "},
    {"Specialists group", "Specialists group", "Specialists group",
     "Specialists group (NDT, Materials, creep, damage examination and FEM) "},
}};

// Ends with a colon and a line break because overview appends the discipline list straight after
// it. Lines are split with "\r\n" throughout.
constexpr std::string_view kOverviewIntro =
    "The Plan Appraisal Department of the Ostrel Group assesses the design of pressure "
    "equipment, from single vessels and boilers to complete installations. It examines drawings, "
    "calculations and specifications against the directive and the design codes chosen by the "
    "manufacturer, and it reports its findings in a clear and independent way, so that makers "
    "and users know where they stand before the equipment is built.\r\n"
    "\r\n"
    "The department works in four disciplines:\r\n";
constexpr std::string_view kOverviewClose =
    "\r\n"
    "Click the buttons below for a short description of each discipline.\r\n";

constexpr std::string_view kInternalPressure =
    "The Internal Pressure group checks the strength of shells, heads, nozzles, flanges and "
    "supports of vessels and boilers under internal and external pressure and the other loads "
    "of the design. It reviews the design calculations of the manufacturer or carries them out "
    "itself, and it assesses the choice of materials, the joint coefficients and the allowances "
    "for corrosion.\r\n"
    "\r\n"
    "Its assessments follow the code the design is made to, among them EN 13445 (unfired "
    "pressure vessels), EN 12953 (shell boilers), EN 12952 (water-tube boilers), PD 5500, "
    "BS 1113, ADM 2000, ASME VIII and CODAP.\r\n";

constexpr std::string_view kPipingStress =
    "The Piping Stress group assesses piping systems for the loads of pressure, weight, thermal "
    "expansion and the movement of the connected equipment. It checks the flexibility of the "
    "routing, the supports and their spacing, and the forces and moments that the piping puts on "
    "nozzles of vessels, pumps and turbines.\r\n"
    "\r\n"
    "The group works to EN 13480 (metallic industrial piping) and to the ASME codes B31.1 "
    "(power piping) and B31.3 (process piping), and it uses recognised piping-stress software "
    "for its analyses.\r\n";

// Body of topic 3 on the main screens only; the English screen shows kIntegration instead,
// matching its different caption and heading.
constexpr std::string_view kSafetyAssembly =
    "The Safety and Assembly group looks at pressure equipment as part of an assembly: the way "
    "the items are connected, the protection against exceeding the allowable limits, and the "
    "safety accessories that provide it. It checks the sizing and setting of safety valves and "
    "bursting discs, the limiting devices of boilers and the documentation that the assembly "
    "needs for its conformity assessment.\r\n";

constexpr std::string_view kIntegration =
    "The Pressure system component integration group assesses how the components of a pressure "
    "system work together: the connections between vessels, piping and machines, the protection "
    "of the system as a whole against exceeding its allowable limits, and the safety "
    "accessories that provide it. It checks the sizing and setting of safety valves and "
    "bursting discs and the documentation that the assembly needs for its conformity "
    "assessment.\r\n";

constexpr std::string_view kSpecialists =
    "The Specialists group supports the other groups and the customers with knowledge that goes "
    "beyond the design codes:\r\n"
    "\r\n"
    "- non-destructive examination (NDT): choosing and qualifying the methods and judging the "
    "results;\r\n"
    "- materials and creep: the choice of materials for high and low temperatures and the "
    "remaining life of equipment working in the creep range;\r\n"
    "- damage examination: finding the cause of a failure and advising on repair;\r\n"
    "- finite-element assessment (FEM): stress analysis of shapes and loads that the codes do "
    "not cover, and fatigue assessment.\r\n";

// Shown only on the English screen, in one text area; the main screens put their contact details
// in three labels instead.
constexpr std::string_view kContact =
    "The department continues its activities as a notified body for the conformity "
    "assessment of pressure equipment.\r\n"
    "\r\n"
    "For more information, please contact our Sales and Contracts department:\r\n"
    "\r\n"
    "Ostrel Group\r\n"
    "Sales and Contracts\r\n"
    "E-mail: sales@ostrel.example\r\n"
    "Internet: www.ostrel.example\r\n";

// The overview lists the four disciplines by the headings of the screen it is on.
std::string_view overview(bool english) {
    // For the main screens, the result reads the intro, then "- Internal Pressure group", "-
    // Piping Stress group", "- Safety & Assembly group", "- Specialists group", then the closing
    // line.
    QString text = qs(kOverviewIntro);
    for (std::size_t topic = 1; topic < kTopicTexts.size(); ++topic) {
        const TopicTexts& texts = kTopicTexts[topic];
        text += QStringLiteral("- ") + qs(english ? texts.headingEng : texts.heading).trimmed() +
                QStringLiteral("\r\n");
    }
    // The view returned by keep becomes the body of topic 0.
    return keep(text + qs(kOverviewClose));
}

} // namespace

std::vector<Item> publisherItems(Language screen) {
    // Any language other than English gets the main-screen layout.
    const bool english = screen == Language::English;
    // Bodies are in topic order; only topic 0 is built at run time, because its list depends on
    // the headings of the chosen screen.
    const std::array<std::string_view, 5> bodies{
        overview(english), kInternalPressure, kPipingStress,
        english ? kIntegration : kSafetyAssembly, kSpecialists};
    // Where each heading sits on the screen of the main screens (left, width).
    constexpr std::array<std::array<int, 2>, 5> kHeadingPlaces{
        {{4050, 7575}, {5160, 5295}, {4620, 5295}, {4800, 5295}, {5600, 5295}}};
    // Buttons are 2200 wide and these lefts step by about 2450, leaving a gap of roughly 250
    // between neighbours along one row at top 8000.
    constexpr std::array<int, 5> kButtonLefts{1000, 3435, 5910, 8355, 10815};
    struct Place {
        int left, top, width;
    };
    // Topic 0's button is wider and sits alone at top 8160; topics 1 to 4 form a two-by-two grid
    // with lefts 6120 and 9000 and tops 8640 and 9120.
    constexpr std::array<Place, 5> kEnglishButtons{{{7440, 8160, 3500},
                                                    {6120, 8640, 2655},
                                                    {6120, 9120, 2655},
                                                    {9000, 8640, 2655},
                                                    {9000, 9120, 2655}}};

    std::vector<Item> items;
    if (!english) {
        // The navy band spans tops 120 to 945, so it lies behind the headings placed at top 360
        // with height 375.
        items.push_back(shape("Shape1", 1000, 120, 12000, 825, kNavy, Rounded));
        items.push_back(shape("Shape2", 1000, 1100, 12000, 825, kLightGrey, Rounded));
        items.push_back(shape("Shape4", 1005, 6990, 12000, 825, kLightGrey, Rounded));
        // This grey panel spans tops 1650 to 7365, inside the area of the bodies, which run from
        // 1200 to 7600 with a light grey background.
        items.push_back(shape("Shape5", 1000, 1650, 12000, 5715, kLightGrey));
        // The second navy band spans tops 8550 to 9495 and holds the three contact labels at 8610,
        // 8880 and 9150.
        items.push_back(shape("Shape3", 1000, 8550, 12000, 945, kNavy, Rounded));
    }
    // Each index also reads kTopicTexts, bodies, kHeadingPlaces and the button arrays, which have
    // five entries, so kPublisherTopics must not have more than five.
    for (std::size_t topic = 0; topic < kPublisherTopics.size(); ++topic) {
        const PublisherTopic& names = kPublisherTopics[topic];
        const TopicTexts& texts = kTopicTexts[topic];
        // Only topic 0 starts visible; headings and bodies of the other topics all share the same
        // place and are shown later by showPublisherTopic.
        const unsigned shown = topic == 0 ? NoFlags : Hidden;
        if (english) {
            // English headings are black on white across a fixed width of 11700, unlike the main
            // screens, where each heading gets its own left and width.
            items.push_back(flagged(
                coloured(textArea(names.heading, 1200, 360, 11700, 375, texts.headingEng, kSansBig),
                         kBlack, kWhite),
                shown));
            items.push_back(flagged(
                coloured(textArea(names.body, 1200, 960, 11700, 5100, bodies[topic], kSansText),
                         kBlack, kWhite),
                shown));
            const Place& place = kEnglishButtons[topic];
            Item cmd =
                button(names.button, place.left, place.top, place.width, 375, texts.captionEng);
            items.push_back(cmd);
        } else {
            // Heading widths differ by topic: topic 0 takes 7575 from left 4050, while the
            // disciplines take 5295 from lefts between 4620 and 5600.
            const auto [left, width] = kHeadingPlaces[topic];
            // White on navy so the heading reads against the navy band of Shape1.
            items.push_back(flagged(
                coloured(textArea(names.heading, left, 360, width, 375, texts.heading, kSansBig),
                         kWhite, kNavy),
                shown));
            items.push_back(flagged(
                coloured(textArea(names.body, 1200, 1200, 11600, 6400, bodies[topic], kSansText),
                         kBlack, kLightGrey),
                shown));
            // Buttons get no Hidden flag, so every topic's button stays visible while only one
            // body shows.
            items.push_back(
                button(names.button, kButtonLefts[topic], 8000, 2200, 375, texts.caption));
        }
    }
    if (english) {
        items.push_back(
            coloured(textArea("txtInformatie", 1200, 6240, 4305, 3495, kContact, kSansText), kBlack,
                     kWhite));
    } else {
        constexpr Font kBandBold{"MS Sans Serif", 9.75, Bold};
        // Bold white text on the navy band, as the first of three lines spaced 270 apart.
        items.push_back(coloured(label("Label2", 1440, 8610,
                                       "For more information, please contact our Sales and "
                                       "Contracts department.",
                                       kBandBold),
                                 kWhite));
        items.push_back(coloured(label("Label5", 1440, 8880,
                                       "Ostrel Group, Sales and Contracts, P.O. Box 0000, "
                                       "Example City",
                                       kSansText),
                                 kWhite));
        items.push_back(coloured(label("Label4", 1440, 9150,
                                       "Telephone +00 00 000 0000, fax +00 00 000 0001, "
                                       "e-mail sales@ostrel.example",
                                       kSansText),
                                 kWhite));
    }
    return items;
}

// Walks every topic rather than only the old and new ones, so the result does not depend on what
// was visible before; an index at or past kPublisherTopics.size() hides every heading and body.
// Buttons are left untouched, names not found among screen's children are skipped, and screen must
// not be null.
void showPublisherTopic(QWidget* screen, std::size_t index) {
    for (std::size_t topic = 0; topic < kPublisherTopics.size(); ++topic) {
        for (const std::string_view name :
             {kPublisherTopics[topic].heading, kPublisherTopics[topic].body}) {
            if (auto* area = screen->findChild<QWidget*>(qs(name))) {
                area->setVisible(topic == index);
            }
        }
    }
}

} // namespace keturo::info
