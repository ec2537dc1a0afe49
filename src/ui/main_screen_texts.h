#pragma once
// The texts of the main screens frmMain and frmMainEng2 in both languages, and the fixed data of
// their layout: the headings of the overview, the help screens of the help buttons, the module
// letters of the Modules menu. Read by the building (main_screen_build.cpp) and by the behaviour
// (main_screen.cpp) of the screen.

#include "engine/texts.h"
#include "widgets/screen_catalogue.h"

#include <array>
#include <string_view>

namespace keturo::ui::main_texts {

inline constexpr BiText kBanner{"Keturo PED Adviseur", "Keturo PED Advisor"};
inline constexpr BiText kAccordingTo{"Volgens Pressure Equipment Directive 97/23/EG",
                                     "According to Pressure Equipment Directive 97/23/EG"};
inline constexpr BiText kStep1{"Stap 1  :  Definieer drukapparatuur   ",
                               "Step 1  :  Select pressure equipment   "};
inline constexpr BiText kTypeFrame = both(" Type    ");
inline constexpr BiText kGroupFrame{" Stofgroep         ", "Group  "};
inline constexpr BiText kPhaseFrame{" Fase         ", "Phase  "};
inline constexpr BiText kGas{"Gas", "Gas"};
inline constexpr BiText kLiquid{"Vloeistof", "Liquid"};
inline constexpr BiText kDangerous{"Gevaarlijk: 1", "Dangerous: 1"};
inline constexpr BiText kOther{"Overig: 2", "Other: 2"};
inline constexpr BiText kKviWanted{
    "Ja, ik wil de bepaling tot KvI verplichting bepalen (drukapparatuur wordt in Nederland "
    "gebruikt)",
    "Pressure equipment to be installed in The Netherlands (only for KVI)"};
inline constexpr BiText kStep2{"Stap 2   :   Bepaal Tabel ", "Step 2   :   Define Table"};
inline constexpr BiText kTableCaption{"Uw drukapparatuur is ingedeeld in tabel:",
                                      "Pressure equipment is classified in table :"};
inline constexpr BiText kStep3{"Stap 3  :  Ontwerpgegevens         ", "Step 3  :  Design Data  "};
inline constexpr BiText kDesignPressure{"Ontwerpdruk PS", "Design Pressure PS"};
inline constexpr BiText kKviPressure{"Ontwerpdruk PS", "Design Pressure PD"};
inline constexpr BiText kBar = both("Bar");
inline constexpr BiText kKviPressureLine{"Samenstel, druksysteem,KVI",
                                         "Assembly, Pressure system for KVI"};
inline constexpr BiText kUnstableGas{"Onstabiel Gas          ", "Unstable Gas          "};
inline constexpr BiText kTemperature{"Ontwerptemperatuur TS > 350 gr. C  ",
                                     "Design temperature TS > 350 gr. C  "};
inline constexpr BiText kNo{"Nee", "No"};
inline constexpr BiText kYes{"Ja", "Yes"};
inline constexpr BiText kStep4Design{"Stap 4   :   Bepaal Categorie en Module + KVI ",
                                     "Step 4  :  Define Category and  Module"};
inline constexpr BiText kStep4Kvi{"Stap 4   :   Bepaal Categorie en Module  +  KVI",
                                  "Step 4  :  Define Category and Module + KVI"};
inline constexpr BiText kStep4Plain{"Stap 4   :   Bepaal Categorie en Module",
                                    "Step 4  :  Define Category and Module"};
inline constexpr BiText kCategory{"Categorie:", "Category:"};
inline constexpr BiText kException{"(uitzondering)", "(exception)"};
inline constexpr BiText kModules1{"De volgende module(s) zijn minimaal ",
                                  "The following module(s) are available for the"};
inline constexpr BiText kModules2{"beschikbaar voor bovenstaande categorie:",
                                  "above mentioned category:"};
inline constexpr BiText kPrint = both("Print");
inline constexpr BiText kExitButton{"Programma sluiten en verlaten", "Close application and exit"};
inline constexpr BiText kExitButtonQuestion{"Programma sluiten en verlaten?",
                                            "Close application and exit?"};
inline constexpr BiText kExitMenuQuestion{"Afsluiten?", "Exit?"};
inline constexpr BiText kSwitchQuestion{
    "Alle invoergegevens zullen verloren gaan. Wilt u doorgaan?",
    "All input data will be lost. Would you like to continue?"};
inline constexpr BiText kClickTheButton = both("Klik de button");
inline constexpr BiText kHelpCaption{"Toelichting", "Info"};
inline constexpr BiText kHelpTip = both("Klik hier voor een toelichting");
inline constexpr BiText kTypeHelpTip{"Klik hier voor een toelichting",
                                     "Push the button for more information"};
inline constexpr BiText kStatusText{"Keturo Versie ", "Keturo Version "};
inline constexpr BiText kNames2014{"Namen volgens 2014/68/EU", "Names per 2014/68/EU"};
inline constexpr BiText kFluidGroupMenu{"&Stofgroep bepalen…", "Determine fluid &group…"};

// The overview headings of the general frame: text, size in points, top in twips.
struct Heading {
    BiText text;
    double points;
    int top;
};
inline constexpr std::array<Heading, 5> kHeadings{{
    {{"Tabellen, Categorieën en Modules", "Tables, Categories and Modules"}, 18, 1560},
    {kAccordingTo, 12, 2040},
    {both("Keuring voor Ingebruikneming (KvI)"), 18, 2520},
    {{"Volgens WarenWet Besluit Drukapparatuur en",
      "According to \"WarenWet Besluit Drukapparatuur\" and"},
     12,
     3000},
    {{"Uitvoeringsregeling Besluit Drukapparatuur",
      "\"Uitvoeringsregeling Besluit drukapparatuur\""},
     12,
     3300},
}};

// Help buttons: name, the screens they open, frame they sit on is given where they are built.
inline constexpr widgets::ScreenPair kTypeHelp{"frmHelptype", "frmHelptypeEng"};
inline constexpr widgets::ScreenPair kGroupHelp{"frmHelpstofgroep", "frmHelpstofgroepEng"};
inline constexpr widgets::ScreenPair kPhaseHelp{"frmHelpfase", "frmHelpfaseEng"};
inline constexpr widgets::ScreenPair kDesignHelp{"frmHelpontwerpgegevens",
                                                 "frmHelpontwerpgegevensEng"};
inline constexpr widgets::ScreenPair kUnstableHelp{"frmHelponstabielgas", "frmHelponstabielgasEng"};
inline constexpr widgets::ScreenPair kTemperatureHelp{"frmHelpontwerptemperatuur",
                                                      "frmHelpontwerptemperatuurEng"};
inline constexpr widgets::ScreenPair kAbout{"frmAbout", "frmAboutEng"};

inline constexpr std::array<std::string_view, 13> kModules{"A", "A1", "B", "B1", "C1", "D", "D1",
                                                           "E", "E1", "F", "G",  "H",  "H1"};

// Where the general frame and the charts stand in the client area.
inline constexpr int kLowerLeft = 480;
inline constexpr int kLowerTop = 5550;

} // namespace keturo::ui::main_texts
