// The version screens, the disclaimer and the two screens presenting the publisher's
// plan-appraisal department.

#include "info/layouts.h"
#include "info/publisher.h"

#include <QStringList>
#include <array>
#include <deque>
#include <vector>

namespace keturo::info {

namespace {

// ---- Version screens ------------------------------------------------------------------------

constexpr Font kVersionFont{"MS Sans Serif", 8.25, Plain};

struct VersionTexts {
    std::string_view description;
    std::string_view developedBy;
    std::string_view readDisclaimer;
    std::string_view month;
    std::array<std::string_view, 5> credits;
};

constexpr VersionTexts kVersionNl{
    "Applicatie omschrijving:\r\n"
    "\r\n"
    "In vier stappen wordt u geleid naar de juiste categorie voor overeenstemmingsbeoordeling "
    "van uw drukapparatuur conform de Peressure Equipment Directive (PED).\r\n"
    "Om te helpen om de juiste module(s) te selecteren worden de minimaal toe te passen "
    "module(s) getoond.\r\n"
    "\r\n"
    "Vervolgens biedt het programma de mogelijkheid om de 'keuringsplichtigheid' te bepalen bij "
    "de Keuring voor Ingebruikneming' (KVI) voor drukapparatuur geplaatst in Nederland.",
    "Applicatie ontwikkeld door:",
    "Lees de disclamer voor termen en condities voor het gebruik van deze software",
    "Januari 2010",
    {"A. N. Ontwikkelaar", "Ostrel Group", "Ostrel Keuringen en Inspecties",
     "Afdeling Plan Appraisal, kantoor Noord", "E-mail: keturo@ostrel.example"}};

constexpr VersionTexts kVersionEn{
    "Application description:\r\n"
    "\r\n"
    "In four logical steps you will be guided to the applicable category with respect to the "
    "conformity assessment of your pressure equipment according to the Pressure Equipment "
    "Directive (PED).\r\n"
    "To assist you with the selection of the applicable module the minimal appropriate "
    "available module(s) will be presented.\r\n"
    "\r\n"
    "In addition, the program gives you the opportunity to determine the 'keuringsplichtigheid' "
    "for the 'Keuring voor Ingebruikname (KVI)' for pressure equipment installed in the "
    "Netherlands.",
    "Application developed by:",
    "Read the disclamer for terms and conditions for the use of this software",
    "January 2010",
    {"A. N. Ontwikkelaar", "Ostrel Group", "Ostrel Inspection Services",
     "Plan Approval Department, North office", "E-mail: keturo@ostrel.example"}};

std::vector<Item> versionItems(const VersionTexts& texts, Language language) {
    const bool dutch = language == Language::Dutch;
    std::vector<Item> items{
        coloured({.kind = ItemKind::Picture,
                  .name = "picIcon",
                  .left = 360,
                  .top = 600,
                  .width = 1395,
                  .height = 1155,
                  .text = ":/keturo/ce_marking.svg"},
                 kInherit, kSilver),
        coloured(textArea("txtAbout", 2400, dutch ? 390 : 360, 4335, dutch ? 2625 : 2715,
                          texts.description, kInheritFont),
                 kInherit, kButtonFace),
        coloured(label("lblTitle", dutch ? 390 : 360, 2430, "Keturo"), kBlack),
        label("lblVersion", 360, 2760, dutch ? "Versie" : "Version"),
        line("Line1(0)", 240, 3120, 6720, 3120, 2, PenStyle::Solid, kWhite),
        line("Line1(1)", dutch ? 225 : 240, 3120, 6720, 3120, 1, PenStyle::Solid, kGrey),
        label("Label1", 360, 3270, texts.developedBy),
        label("Label3", dutch ? 720 : 1080, 4830, texts.readDisclaimer),
        label("Label2", 5880, 120, texts.month),
        button("cmdSysInfo", 5190, 4200, 1450, 345, "&System Info..."),
    };
    static constexpr std::array<std::string_view, 5> kCreditNames{"Label4", "Label5", "Label6",
                                                                  "Label7", "Label8"};
    for (std::size_t line = 0; line < kCreditNames.size(); ++line) {
        items.push_back(label(kCreditNames[line], 360, 3510 + 240 * static_cast<int>(line),
                              texts.credits[line]));
    }
    return items;
}

// ---- Disclaimer -----------------------------------------------------------------------------

constexpr auto kDisclaimer = std::to_array<Item>({
    textArea("Text1", 600, 480, 7455, 3375,
             "Disclaimer: \r\n"
             "\r\n"
             "Ostrel, its affiliates and subsidiaries and their respective officers, employees or "
             "agents are, individually and collectively, referred to as 'Ostrel'. Ostrel assumes "
             "no responsibility and shall not be liable to any person for any loss, damage or "
             "expense caused by reliance on the information or advice given by this program, "
             "unless that person has signed a contract with the relevant Ostrel entity for the "
             "provision of this information or advice; in that case any responsibility or "
             "liability is exclusively on the terms and conditions of that contract.\r\n"
             "\r\n"
             "In case of contradiction between the outcome of this program versus the PED, \r\n"
             "Directive 97/23/EG, the Directive 97/23/EG will allways governing.\r\n",
             kSansText),
});

} // namespace

std::span<const ScreenLayout> aboutLayouts() {
    static const auto layouts = [] {
        static std::deque<std::vector<Item>> items;
        const auto& dutch = items.emplace_back(versionItems(kVersionNl, Language::Dutch));
        const auto& english = items.emplace_back(versionItems(kVersionEn, Language::English));
        const auto& publisher = items.emplace_back(publisherItems(Language::Dutch));
        const auto& publisherEng = items.emplace_back(publisherItems(Language::English));
        return std::vector<ScreenLayout>{
            {"frmAbout",
             dutch,
             {"cmdOK", 5190, 3450, 1450, 345, kVersionFont},
             kVersionFont,
             kButtonFace},
            {"frmAboutEng",
             english,
             {"cmdOK", 5190, 3450, 1467, 345, kVersionFont},
             kVersionFont,
             kButtonFace},
            {"frmDisclamer", kDisclaimer, {"cmdCloseDisclamer", 6360, 4080, 1335, 495}, kSansSmall},
            {"frmAboutOstrel", publisher, {"cmdSluiten", 11000, 9690, 2000, 375}, kSansSmall},
            {"frmAboutOstrelEng", publisherEng, {"cmdSluiten", 12000, 9720, 1575, 375}, kSansSmall},
        };
    }();
    return layouts;
}

const ScreenLayout* findLayout(std::string_view name) {
    for (const auto family : {helpLayouts(), articleLayouts(), moduleLayouts(), aboutLayouts()}) {
        for (const ScreenLayout& layout : family) {
            if (layout.name == name) {
                return &layout;
            }
        }
    }
    return nullptr;
}

} // namespace keturo::info
