// The input help of the main screens and the KVI help: text areas at their places, and the
// vapour-pressure diagram of the Dutch phase help.

#include "info/layouts.h"

#include <array>

namespace keturo::info {

namespace {

// ---- Equipment type -------------------------------------------------------------------------

constexpr std::string_view kTypeNl =
    " 1.  Type\r\n"
    "\r\n"
    " Drukvat:\r\n"
    " Een omhulling die is ontworpen en gebouwd om fluïda onder druk te bevatten, met inbegrip "
    "van de direct daaraan bevestigde delen tot en met de voorziening voor de verbinding met "
    "andere apparatuur. Een drukvat kan uit één of meer ruimten bestaan.\r\n"
    "\r\n"
    " Installatieleiding:\r\n"
    " Leidingcomponenten die bestemd zijn voor het transport van fluïda en die met elkaar zijn "
    "verbonden om deel uit te maken van een druksysteem, zoals buizen, fittingen, compensatoren "
    "en slangen. Warmtewisselaars die uit buizen bestaan en dienen voor het koelen of verwarmen "
    "van lucht worden eveneens als installatieleiding aangemerkt.\r\n"
    "\r\n"
    " (Brandstof)gestookte drukapparatuur:\r\n"
    " Met vuur gestookte of op een andere wijze verwarmde drukapparatuur met "
    "oververhittingsgevaar, bestemd voor de opwekking van stoom of van oververhit water met een "
    "temperatuur van meer dan 110 graden C.\r\n"
    "\r\n"
    " Drukapparatuur wordt geïnstalleerd in Nederland (KVI):\r\n"
    " Vink dit vakje aan wanneer de drukapparatuur in Nederland wordt geïnstalleerd en u wilt "
    "laten bepalen of de apparatuur op grond van artikel 12b, eerste lid, van het Besluit "
    "Drukapparatuur een Keuring voor Ingebruikneming (KVI) moet ondergaan. Het programma stelt "
    "daarna de aanvullende vragen die voor deze bepaling nodig zijn.\r\n"
    "\r\n"
    " De volledige teksten van het besluit en van de bijbehorende regeling vindt u op "
    "wetten.overheid.nl.";

constexpr std::string_view kTypeEn =
    " 1. Type:\r\n"
    "\r\n"
    " ‘Pressure Vessel’\r\n"
    " A housing designed and built to contain fluids under pressure, including its direct "
    "attachments up to the coupling point connecting it to other equipment. A vessel may be "
    "composed of more than one chamber.\r\n"
    "\r\n"
    " 'Piping'\r\n"
    " Piping components intended for the transport of fluids, when connected together for "
    "integration into a pressure system, such as pipes, fittings, expansion joints and hoses. "
    "Heat exchangers consisting of pipes for the purpose of cooling or heating air are regarded "
    "as piping.\r\n"
    "\r\n"
    " '(Fired) heated pressure equipment'\r\n"
    " Fired or otherwise heated pressure equipment with a risk of overheating, intended for the "
    "generation of steam or superheated water at temperatures higher than 110 degrees C, having "
    "a volume\r\n"
    " greater than 2L, and all pressure cookers.\r\n"
    "\r\n"
    " Pressure equipment to be installed in the Netherlands (KVI):\r\n"
    " Tick this box when the equipment will be installed in the Netherlands and you want to know "
    "whether it needs an inspection before putting into service (KVI) under article 12b, first "
    "paragraph, of the Besluit Drukapparatuur.\r\n"
    "\r\n"
    " The full texts of the Dutch decree and regulation are found on wetten.overheid.nl (in "
    "Dutch only).";

constexpr auto kTypeNlItems = std::to_array<Item>({
    textArea("txtHelp1(0)", 450, 240, 5445, 8685, kTypeNl),
});
constexpr auto kTypeEnItems = std::to_array<Item>({
    textArea("txtHelp1(0)", 330, 240, 5865, 7905, kTypeEn),
});

// ---- Phase of the fluid ---------------------------------------------------------------------

constexpr std::string_view kPhaseNl =
    "3.  De fasetoestand van het medium: gas of vloeistof\r\n"
    "\r\n"
    "Een vloeistof waarvan de dampspanning bij de maximaal toelaatbare temperatuur onder "
    "atmosferische omstandigheden meer dan 0,5 bar overdruk bedraagt, wordt behandeld als GAS; "
    "anders als VLOEISTOF.\r\n"
    "Uitgangspunt is het kookpunt van het medium onder atmosferische omstandigheden. Ook een vat "
    "dat geheel met vloeistof is gevuld, telt als GAS wanneer de vloeistof boven haar kookpunt "
    "staat en de dampspanning meer dan 0,5 bar bedraagt.\r\n"
    "\r\n"
    "Voorbeelden:\r\n"
    "Een vat geheel gevuld met NH3 van 80 grd C: Gas (dampspanning > 0,5 bar, \r\n"
    "kookpunt = -33 grd C)\r\n"
    "Een vat geheel gevuld met water van 109 grd C: Vloeistof (dampspanning < 0.5 bar)\r\n"
    "Een vat geheel gevuld met water van 110 grd C: Vloeistof (dampspanning = 0.5 bar)\r\n"
    "Een vat geheel gevuld met water van 111 grd C: Gas (dampspanning > 0.5 bar)\r\n"
    "\r\n"
    "De reden: bezwijkt een vat waarvan de inhoud bij het vrijkomen plotseling kan verdampen "
    "(flashen), dan is het gevaar veel groter dan bij een vloeistof die vloeibaar blijft.";

constexpr std::string_view kPhaseEn = " 3.  Phase condition of fluids: gas or liquid\r\n"
                                      "\r\n"
                                      " Liquids having a vapour pressure at the maximum \r\n"
                                      " allowable temperature of more than 0,5 bar above \r\n"
                                      " normal atmospheric pressure (1 013 mbar), will be \r\n"
                                      " treated as a GAS, otherwise as a LIQUID.";

constexpr Font kDiagramFont{"MS Sans Serif", 8.25, Plain};
constexpr Rgb kRaised = kWindowBack;

// A diagram label: window-background colour behind it.
constexpr Item diagramLabel(std::string_view name, int left, int top, std::string_view text,
                            Font font = kDiagramFont, unsigned flags = NoFlags) {
    return in("Frame1", coloured(label(name, left, top, text, font, flags), kInherit, kRaised));
}
constexpr Item green(std::string_view name, int x1, int y1, int x2, int y2, int width = 1) {
    return in("Frame1", line(name, x1, y1, x2, y2, width, PenStyle::DashDotDot, kGreen));
}
constexpr Item thin(std::string_view name, int x1, int y1, int x2, int y2, int width = 1,
                    PenStyle pen = PenStyle::Solid) {
    return in("Frame1", line(name, x1, y1, x2, y2, width, pen));
}

// The vapour-pressure diagram: the hatched regions first, the lines over them, the labels on top.
constexpr auto kPhaseNlItems = std::to_array<Item>({
    textArea("txtHelp1(2)", 270, 450, 8205, 4965, kPhaseNl),
    {.kind = ItemKind::Frame,
     .name = "Frame1",
     .left = 480,
     .top = 5400,
     .width = 7185,
     .height = 4125,
     .back = kWindowBack,
     .flags = Borderless},
    in("Frame1", shape("Shape1", 2580, 510, 3135, 1695, kRed, Hatched)),
    in("Frame1", shape("Shape2", 1140, 510, 1455, 2085, kBlue, Hatched)),
    in("Frame1", shape("Shape3", 2580, 2190, 3135, 405, kBlue, Hatched)),
    thin("Line1", 1140, 300, 1140, 2580, 2),
    thin("Line2", 1140, 2580, 5700, 2580, 2),
    thin("Line9", 540, 1140, 540, 1470),
    thin("Line10", 540, 1140, 480, 1240),
    thin("Line11", 540, 1140, 600, 1240),
    thin("Line12", 4590, 2970, 4920, 2970),
    thin("Line13", 4830, 2910, 4920, 2970),
    thin("Line14", 4830, 3030, 4920, 2970),
    thin("Line7", 1050, 2580, 1140, 2580),
    thin("Line8", 1140, 2580, 1140, 2670),
    thin("Line4", 2580, 330, 2580, 2670, 1, PenStyle::Dash),
    thin("Line5", 1050, 2190, 5920, 2190, 1, PenStyle::Dash),
    thin("Line6", 2580, 2580, 4080, 480),
    green("Line15", 1140, 1320, 3480, 1320),
    green("Line16", 3480, 1320, 3480, 2580),
    green("Line17", 2190, 1320, 2400, 1260, 2),
    green("Line3", 2190, 1320, 2400, 1380, 2),
    green("Line18", 3480, 1710, 3540, 1920, 2),
    green("Line19", 3480, 1710, 3420, 1920, 2),
    diagramLabel("Label1", 270, 660, "Overdruk"),
    diagramLabel("Label2", 390, 840, "in bar"),
    diagramLabel("Label3", 780, 2100, "0.5"),
    diagramLabel("Label4", 900, 2490, "0"),
    diagramLabel("Label5", 2490, 2730, "Tk"),
    diagramLabel("Label6", 3390, 2730, "Td"),
    diagramLabel("Label7", 4290, 2700, "Temperatuur in    C"),
    diagramLabel("Label8", 5430, 2610, "o"),
    diagramLabel("Label9", 2550, 3150, "Dampspanning", kHelpFont),
    diagramLabel("Label10", 3450, 240, "  Curve van medium X"),
    diagramLabel("Label11", 3855, 1290, "Geclassificeerd", kHelpFont, Centred),
    diagramLabel("Label12", 4275, 1530, "als Gas", kHelpFont, Centred),
    diagramLabel("Label13", 1380, 1650, "Vloeistof", kHelpFont),
    diagramLabel("Label14", 4080, 2280, "Vloeistof", kHelpFont),
    diagramLabel("Label15", 720, 3630, "Td  = ontwerptemperatuur (variabel)"),
    diagramLabel("Label16", 720, 3870,
                 "Tk  = kookpunt onder atmosferische omstandigheden (variabel)"),
});
constexpr auto kPhaseEnItems = std::to_array<Item>({
    textArea("txtHelp1(2)", 420, 450, 5295, 1695, kPhaseEn),
});

// ---- Fluid group ----------------------------------------------------------------------------

constexpr Font kFootnoteFont{"Arial", 6.75, Plain};

constexpr auto kGroupNlItems = std::to_array<Item>({
    textArea("txtHelp1(1)", 390, 420, 5295, 2535,
             " 2.  Fysische eigenschappen van een stof\r\n"
             "\r\n"
             " GROEP 1 omvat stoffen, in richtlijn 67/548/EEG(*) \r\n"
             " omschreven als: ontplofbaar, (zeer) licht\r\n"
             " ontvlambaar, ontvlambaar (wanneer de maximaal \r\n"
             " toelaatbare temperatuur hoger ligt dan het \r\n"
             " vlampunt), (zeer) giftig, oxyderend.\r\n"
             "\r\n"
             " GROEP 2 omvat alle stoffen die niet onder groep 1 \r\n"
             " vallen, inclusief stoom."),
    textArea("Text1", 390, 2970, 5295, 615,
             " (*) richtlijn 67/548/EEG van de RAAD VAN 27 juni 1967 betreffende de \r\n"
             " aanpassing van de wettelijke en bestuursrechtelijke bepaling inzake de indeling, "
             "\r\n"
             " verpakking en het kenmerken van gevaarlijke stoffen.",
             kFootnoteFont),
});
constexpr auto kGroupEnItems = std::to_array<Item>({
    textArea("txtHelp1(1)", 390, 420, 5295, 2925,
             "  2. Physical properties of fluids.\r\n"
             "\r\n"
             " GROUP 1 comprises fluids, covered by the Council \r\n"
             " Directive 67/548/EEC(*), defined as:\r\n"
             " explosive, extremely flammable, highly flammable, \r\n"
             " flammable (where the maximum allowable \r\n"
             " temperature is above flashpoint), very toxic, toxic, \r\n"
             " oxidizing.\r\n"
             "\r\n"
             " GROUP 2 comprises all other fluids not referred to \r\n"
             " group 1, including steam."),
    textArea("Text1", 390, 3330, 5295, 615,
             " (*) Covered by the definitions of Council Directive 67/548/EEC of 27 June 1967 \r\n"
             " on the approximation of the laws, regulations and administrative provisions \r\n"
             " relating to the classification, packaging and labelling of dangerous substances. ",
             kFootnoteFont),
});

// ---- Design data ----------------------------------------------------------------------------

constexpr std::string_view kDesignNl =
    "4.  Ontwerpgegevens\r\n"
    "\r\n"
    "Ontwerpdruk PS:\r\n"
    "De door de fabrikant opgegeven maximaal toelaatbare druk waarvoor de apparatuur is "
    "ontworpen. De druk wordt bepaald op de plaats waar de beveiligingen zijn aangesloten of, "
    "als dat niet van toepassing is, aan de bovenzijde van de apparatuur.\r\n"
    "\r\n"
    "Ontwerpdruk PS (Samenstel, Druksysteem en KVI):\r\n"
    "Gebruik dit veld wanneer voor de apparatuur binnen een samenstel of een druksysteem een "
    "andere druk geldt dan de eigen ontwerpdruk; meestal is dat de druk waartegen het systeem "
    "beveiligd is. Deze druk mag ook worden gebruikt om te bepalen of een Keuring voor "
    "Ingebruikneming (KVI) verplicht is.\r\n"
    "\r\n"
    "Volume V:\r\n"
    "De inwendige inhoud van een ruimte, met inbegrip van de inhoud van de aansluitstompen tot "
    "aan de eerste verbinding, maar zonder de inhoud van vaste inwendige delen.\r\n"
    "\r\n"
    " Diameter DN:\r\n"
    "De nominale afmeting DN: een numerieke aanduiding van de afmeting die voor alle onderdelen "
    "van een leidingsysteem gelijk is. Het is een afgerond getal dat alleen als referentie dient "
    "en niet rechtstreeks met de werkelijke afmetingen samenhangt.";

constexpr std::string_view kDesignEn =
    " 4. Design data\r\n"
    "\r\n"
    " Design pressure PS:\r\n"
    " The maximum pressure for which the equipment is designed, as specified by the "
    "manufacturer, defined at a location specified by him: where the protective devices are "
    "connected or, when that does not apply, at the top of the equipment.\r\n"
    "\r\n"
    " Volume V:\r\n"
    " The internal volume of a chamber, including the volume of nozzles to the first connection "
    "and excluding the volume of permanent internal parts.\r\n"
    "\r\n"
    " Diameter DN:\r\n"
    " The nominal size DN: a numerical designation of size which is common to all components in "
    "a piping system. It is a rounded number for reference purposes only and is not strictly "
    "related to the manufacturing dimensions.";

constexpr auto kDesignNlItems = std::to_array<Item>({
    textArea("txtHelp1(0)", 600, 420, 6975, 7815, kDesignNl),
});
constexpr auto kDesignEnItems = std::to_array<Item>({
    textArea("txtHelp1(0)", 600, 390, 5385, 6975, kDesignEn),
});

// ---- Design temperature ---------------------------------------------------------------------

constexpr auto kTemperatureNlItems = std::to_array<Item>({
    textArea("txtHelp1(4)", 450, 450, 5295, 1455,
             "\r\n"
             " Ontwerptemperatuur TS:\r\n"
             " De maximaal, door de fabrikant opgegeven \r\n"
             " toelaatbare temperatuur waarvoor de apparatuur is \r\n"
             " ontworpen."),
});
constexpr auto kTemperatureEnItems = std::to_array<Item>({
    textArea("txtHelp1(4)", 450, 450, 5295, 1455,
             " Design temperature TS:\r\n"
             "\r\n"
             " Maximum allowable temperature for which the \r\n"
             " equipment is designed, as specified by the \r\n"
             " manufacturer."),
});

// ---- Unstable gas ---------------------------------------------------------------------------

constexpr std::string_view kUnstableNl =
    "Onstabiel gas\r\n"
    "\r\n"
    "Een onstabiel gas is een gas of damp dat zichzelf spontaan kan omzetten, waarbij de druk "
    "plotseling stijgt. Dat kan al gebeuren na een kleine verandering van druk of temperatuur "
    "in een afgesloten ruimte.\r\n"
    "\r\n"
    "Zulke stoffen worden normaal gesproken alleen in gestabiliseerde vorm in de handel "
    "gebracht.\r\n"
    "\r\n"
    "De criteria voor de indeling van gassen staan in hoofdstuk 2.2.2.2.1 van het ADR:2001. In "
    "de tabellen A en B van hoofdstuk 3.2 van het ADR:2001 zijn deze stoffen aangeduid met "
    "\"gestabiliseerd\".\r\n"
    "\r\n"
    "Voorbeelden:\r\n"
    "- acetyleen (VN 1001)\r\n"
    "- methylacetyleen (VN 1060)\r\n"
    "- vinylfluoride (VN 1860)";

constexpr std::string_view kUnstableEn =
    "Unstable gas\r\n"
    "\r\n"
    "An unstable gas is a gas or vapour that can transform itself spontaneously with a sudden "
    "rise of pressure, for instance after a small change of pressure or temperature in a "
    "confined volume.\r\n"
    "\r\n"
    "Such substances are normally placed on the market in stabilised form only.\r\n"
    "\r\n"
    "The classification criteria of gases are found in chapter 2.2.2.2.1 of ADR:2001; tables A "
    "and B of chapter 3.2 of ADR:2001 mark these substances \"stabilised\".\r\n"
    "\r\n"
    "Examples:\r\n"
    "- acetylene (UN 1001)\r\n"
    "- methyl acetylene (UN 1060)\r\n"
    "- vinylfluoride (UN 1860)";

constexpr auto kUnstableNlItems = std::to_array<Item>({
    textArea("txtHelp1(0)", 330, 240, 5865, 5805, kUnstableNl),
});
constexpr auto kUnstableEnItems = std::to_array<Item>({
    textArea("txtHelp1(0)", 330, 240, 5865, 5085, kUnstableEn),
});

// ---- KVI help: BRZO, tables 1b and 2b -------------------------------------------------------

constexpr std::string_view kBrzo =
    "BRZO = Besluit Risico Zware Ongevallen 1999\r\n"
    "\r\n"
    "Uitreksel uit Bijlage I, deel 2, kolom van het BRZO\r\n"
    "\r\n"
    "\r\n"
    "Gevaarlijke stoffen en preparaten die zijn ingedeeld als:\r\n"
    "\r\n"
    "9. Gevaarlijk voor het milieu in combinatie met waarschuwingszin:\r\n"
    "    a. R50 (Zeer vergiftig voor in het water levende organismen)\r\n"
    "    b. R51 (Vergiftig voor in het water levende organismen) en\r\n"
    "        R53 (Kan in het aquatisch milieu op lange termijn schadelijke\r\n"
    "        effecten veroorzaken)\r\n"
    "\r\n"
    "10. Niet vallend onder een van de bovenstaande categorieën,\r\n"
    "     in combinatie met waarschuwingszin:\r\n"
    "    a. R14 (Reageert heftig met water), inclusief R14/15 (Reageert\r\n"
    "        heftig met water onder vorming van zeer licht ontvlambaar gas)\r\n"
    "    b. R29 (Vormt giftig gas in contact met water)";

constexpr auto kBrzoItems = std::to_array<Item>({
    textArea("txtHelpBRZO(0)", 360, 240, 6945, 4725, kBrzo),
});

constexpr Font kExemptionHeadFont{"Arial", 12, Bold};
constexpr std::string_view kExemptionHead = "Het drukvat is vrij van KVI, indien:";

constexpr auto kTable1bItems = std::to_array<Item>({
    textArea("txtHelp1(1)", 570, 450, 5175, 375, kExemptionHead, kExemptionHeadFont, kRed),
    textArea("txtHelp1(0)", 570, 1110, 5175, 4815,
             "1) Het bedoeld is als stationair bovengronds propaan- \r\n"
             "    of butaanopslagreservoir, waarbij:\r\n"
             "    - Het volume kleiner of gelijk is dan 5000 liter\r\n"
             "                                  en\r\n"
             "    - Voor zover ingedeeld is in categorie III of IV.\r\n"
             "\r\n"
             "\r\n"
             "2) Het bedoeld is als opslagreservoir op een \r\n"
             "    bouwterrein met gasafname, waarbij:\r\n"
             "    - Het volume kleiner of gelijk is dan 8000 liter\r\n"
             "                                  en\r\n"
             "    - Voor zover ingedeeld is in categorie III of IV.\r\n"
             "\r\n"
             "\r\n"
             "3) Het bedoeld is als opslagreservoir voor zuurstof en \r\n"
             "    distikstofoxyde (N2O), waarbij:\r\n"
             "    - Het volume kleiner of gelijk is dan 25000 liter\r\n"
             "                                  en\r\n"
             "    - Voor zover ingedeeld is in categorie III of IV."),
});
constexpr auto kTable2bItems = std::to_array<Item>({
    textArea("txtHelp1(1)", 570, 450, 5175, 375, kExemptionHead, kExemptionHeadFont, kRed),
    textArea("txtHelp1(0)", 570, 1110, 5175, 4005,
             "- Het bedoeld is als opslag van lucht, waarbij:\r\n"
             "  Het volume kleiner of gelijk is dan 2500 liter\r\n"
             "                                  en\r\n"
             "  de ontwerpdruk kleiner of gelijk is dan 30 bar\r\n"
             "                                  en\r\n"
             "  voor zover ingedeeld is in categorie III of IV\r\n"
             "\r\n"
             "\r\n"
             "- Het bedoeld is als opslagreservoir voor stikstof, \r\n"
             "  argon, helium of koolzuur, waarbij:\r\n"
             "  Het volume kleiner of gelijk is dan 40000 liter\r\n"
             "                                  en\r\n"
             "   voor zover ingedeeld is in categorie III of IV.\r\n"
             "\r\n"
             "\r\n"
             "- Het bedoeld is als fles voor een ademhalingstoestel"),
});

const auto kHelpLayouts = std::to_array<ScreenLayout>({
    {"frmHelptype", kTypeNlItems, closeAt(4320, 9090)},
    {"frmHelptypeEng", kTypeEnItems, closeAt(4170, 8280)},
    {"frmHelpfase", kPhaseNlItems, closeAt(6540, 9540)},
    {"frmHelpfaseEng", kPhaseEnItems, closeAt(4170, 2460)},
    {"frmHelpstofgroep", kGroupNlItems, closeAt(4110, 3720)},
    {"frmHelpstofgroepEng", kGroupEnItems, closeAt(4110, 4170)},
    {"frmHelpontwerpgegevens", kDesignNlItems, closeAt(6060, 8670)},
    {"frmHelpontwerpgegevensEng", kDesignEnItems, closeAt(4200, 7710)},
    {"frmHelpontwerptemperatuur", kTemperatureNlItems, closeAt(4170, 2460)},
    {"frmHelpontwerptemperatuurEng", kTemperatureEnItems, closeAt(4170, 2460)},
    {"frmHelponstabielgas", kUnstableNlItems, closeAt(4170, 6690)},
    {"frmHelponstabielgasEng", kUnstableEnItems, closeAt(4170, 5520)},
    {"frmHelpBRZO", kBrzoItems, closeAt(5430, 5550)},
    {"frmHelpKVItabel1b", kTable1bItems, closeAt(4290, 6420)},
    {"frmHelpKVItabel2b", kTable2bItems, closeAt(4290, 5610)},
});

} // namespace

std::span<const ScreenLayout> helpLayouts() {
    return kHelpLayouts;
}

} // namespace keturo::info
