// The seven screens with the most important articles of the Dutch regulation on periodic
// re-inspection of pressure equipment: heading, paragraph and lettered-list blocks. Every text
// ends with a line break, so each area shows an empty last line.

#include "info/layouts.h"

#include <array>

namespace keturo::info {

namespace {

// The three block styles of the article screens.
constexpr Item heading(std::string_view name, int left, int top, int width, int height,
                       std::string_view text) {
    return textArea(name, left, top, width, height, text, kHeadingFont, kBlack);
}
constexpr Item paragraph(std::string_view name, int left, int top, int width, int height,
                         std::string_view text, Rgb colour = kDarkRed) {
    return textArea(name, left, top, width, height, text, kHelpFont, colour);
}
constexpr Item list(std::string_view name, int left, int top, int width, int height,
                    std::string_view text) {
    return textArea(name, left, top, width, height, text, kHelpFont, kBlack);
}

constexpr auto kArticle3 = std::to_array<Item>({
    heading("Text2", 450, 360, 8850, 345, "Artikel 3 Grenzen en uitvoering van de herkeuring\r\n"),
    paragraph("Text1", 450, 1020, 8850, 1365,
              "1. Drukvaten en installatieleidingen, alsmede de daarbij behorende "
              "veiligheidsappendages, die op grond van artikel 12c van het besluit aan een "
              "herkeuring zijn onderworpen, worden herkeurd binnen de grenzen die deze regeling "
              "stelt, voorzover het betreft:\r\n"),
    list("txtHelp1(0)", 650, 2100, 8850, 2205,
         "a. drukvaten en installatieleidingen als bedoeld in artikel 2, eerste lid, zonder de "
         "in dat lid genoemde grenzen voor opslagreservoirs voor propaan, butaan, zuurstof, "
         "distikstofoxyde (N2O), stikstof, argon, helium en koolzuur (CO2);\r\n"
         "b. flessen voor ademhalingstoestellen.\r\n"),
    paragraph("Text4", 450, 4320, 8850, 885,
              "2. De onderzoeken, bedoeld in artikel 12c, zesde lid, van het besluit, worden "
              "overeenkomstig het WESA-schema drukapparatuur uitgevoerd. \r\n"),
    paragraph("Text5", 450, 5250, 8850, 1305,
              "3. De gebruiker van drukapparatuur is bevoegd om de onderzoeken, bedoeld in het "
              "tweede lid, zelf uit te voeren onder toezicht van de aangewezen "
              "keuringsinstelling, mits hij voldoet aan de volgende voorwaarden, die in het "
              "WESA-schema drukapparatuur nader zijn uitgewerkt:\r\n"),
    list("txtHelp1(1)", 650, 6390, 8850, 2025,
         "a. de inspectieafdeling van de gebruiker beschikt over een kwaliteitssysteem dat "
         "volgens het WESA-schema drukapparatuur door de aangewezen keuringsinstelling is "
         "gecertificeerd;\r\n"
         "b. de onderzoeken worden uitgevoerd onder toezicht van de aangewezen "
         "keuringsinstelling, op de wijze die het WESA-schema drukapparatuur voorschrijft.\r\n"),
});

constexpr auto kArticle6 = std::to_array<Item>({
    heading("Text2", 450, 330, 4755, 345, "Artikel 6 Herkeurtermijnen\r\n"),
    paragraph("Text1", 450, 1020, 8850, 285,
              "1. De vaste herkeurtermijnen voor de drukapparatuur, bedoeld in artikel 3, eerste "
              "lid, zijn:\r\n"),
    list("txtHelp1(0)", 650, 1410, 8850, 4005,
         "a. 4 jaar voor drukvaten, ingedeeld in tabel 1 tot en met 4 van bijlage II bij de "
         "richtlijn, met dien verstande dat de termijn 6 jaar bedraagt indien bij de vorige "
         "keuring geen nieuwe of verdere aantasting is geconstateerd en die ook niet wordt "
         "verwacht;\r\n"
         "b. 2 jaar voor met vuur gestookte of anderszins verwarmde drukapparatuur met "
         "oververhittingsgevaar, ingedeeld in tabel 1 tot en met 5 van bijlage II bij de "
         "richtlijn;\r\n"
         "c. 4 jaar voor installatieleidingen, ingedeeld in tabel 6 tot en met 9 van bijlage II "
         "bij de richtlijn, met dien verstande dat de termijn 6 jaar bedraagt onder de "
         "voorwaarde die in onderdeel a is genoemd;\r\n"
         "d. 5 jaar voor flessen voor ademhalingstoestellen.\r\n"),
    paragraph("Text4", 450, 5790, 8850, 555,
              "2. Voor veiligheidsappendages geldt dat de herkeurtermijn gelijk is aan de vaste "
              "termijn van het te beveiligen drukapparaat.\r\n"),
    paragraph("Text5", 450, 6660, 8850, 915,
              "3. In afwijking van het eerste lid kan door de aangewezen keuringsinstelling een "
              "andere herkeurtermijn worden vastgesteld voor drukapparatuur die deel uitmaakt van "
              "een groep gelijke apparaten die parallel en onder gelijke omstandigheden in "
              "bedrijf zijn.\r\n"),
    paragraph("Text3", 450, 7890, 8850, 1245,
              "NB: U hoeft voor de Keuring voor Ingebruikneming geen Aangewezen "
              "Keuringsinstelling te betrekken. De algemene zorgplicht blijft echter onverkort "
              "gelden: de gebruiker moet ervoor zorgen dat de drukapparatuur op de juiste wijze "
              "in gebruik wordt genomen en dat zij periodiek wordt geïnspecteerd, zodat zij "
              "veilig kan blijven werken.\r\n",
              kBlue),
});

constexpr auto kArticle7 = std::to_array<Item>({
    heading("Text2", 450, 360, 8850, 345, "Artikel 7 Kalenderjaar van herkeuring\r\n"),
    list("txtHelp1(0)", 450, 1290, 8850, 6255,
         "a. Bij de bepaling van het kalenderjaar waarin de eerste herkeuring moet plaatsvinden, "
         "wordt uitgegaan van de datum van de verklaring van ingebruikneming. De eerste "
         "herkeuring vindt plaats in het kalenderjaar waarin de herkeurtermijn, gerekend vanaf "
         "die datum, verstrijkt.\r\n"
         "\r\n"
         "b. Bij de bepaling van het kalenderjaar waarin een volgende herkeuring moet "
         "plaatsvinden, wordt uitgegaan van het kalenderjaar waarin de vorige herkeuring had "
         "moeten plaatsvinden. Een toegestane overschrijding van de termijn als bedoeld in "
         "artikel 10 blijft daarbij buiten beschouwing, zodat de volgende herkeuring niet "
         "opschuift.\r\n"
         "\r\n"
         "c. Voor opslagreservoirs voor zuurstof en distikstofoxyde (N2O) met een volume tot en "
         "met 25.000 liter en voor opslagreservoirs voor stikstof, argon, helium en koolzuur "
         "(CO2) met een volume tot en met 40.000 liter gelden ook de verklaringen die zijn "
         "afgegeven door leden van de vereniging van fabrikanten van industriële gassen als "
         "verklaring van ingebruikneming in de zin van onderdeel a, mits de verklaring de "
         "datum van ingebruikneming en de identificatie van het reservoir vermeldt.\r\n"
         "\r\n"
         "d. Is er geen verklaring van ingebruikneming, dan wordt voor de bepaling van het "
         "kalenderjaar van de eerste herkeuring uitgegaan van de datum van de verklaring van "
         "overeenstemming die de fabrikant bij de drukapparatuur heeft afgegeven.\r\n"),
});

constexpr auto kArticle8 = std::to_array<Item>({
    heading("Text2", 450, 300, 8850, 345, "Artikel 8 Termijnverlenging en uitvoering\r\n"),
    paragraph("Text1", 450, 780, 11450, 2505,
              "1. Termijnverlenging kan worden verleend voor de drukapparatuur, genoemd in "
              "artikel 6, eerste lid, met een vaste herkeurtermijn van meer dan 2 jaar, met "
              "uitzondering van flessen en veiligheidsappendages.\r\n"
              "2. De verlengde termijn bedraagt ten hoogste het dubbele van de vaste "
              "herkeurtermijn.\r\n"
              "3. Termijnverlenging kan voor het eerst worden verleend na afloop van de tweede "
              "vaste herkeurtermijn; bij een vaste termijn van 2 jaar na afloop van de derde.\r\n"
              "4. De termijnverlenging betreft uitsluitend het inwendig onderzoek.\r\n"
              "5. Termijnverlenging wordt slechts verleend indien:\r\n"),
    list("txtHelp1(0)", 650, 2970, 11300, 1035,
         "a. er geen materiaal met verhoogde scheurgevoeligheid is toegepast;\r\n"
         "b. er aanvullend passend onderzoek wordt uitgevoerd;\r\n"
         "c. reparaties, wijzigingen of geconstateerde afwijkingen geen beletselen vormen voor "
         "de verlenging.\r\n"),
    paragraph("Text3", 450, 3720, 11450, 735,
              "6. De termijnverlenging kan door een aangewezen keuringsinstelling worden verleend "
              "onder de voorwaarden dat de inspectieafdeling van de gebruiker:\r\n"),
    list("txtHelp1(1)", 650, 4230, 11475, 855,
         "a. beschikt over een door de instelling gecertificeerd kwaliteitssysteem als bedoeld "
         "in artikel 3, derde lid, onderdeel a; \r\n"
         "b. beschikt over voldoende deskundig personeel.\r\n"),
    paragraph("Text4", 450, 4770, 11450, 4695,
              "7. De aanvraag voor een termijnverlenging wordt gedaan door de gebruiker bij de "
              "aangewezen keuringsinstelling, uiterlijk drie maanden voordat de lopende "
              "herkeurtermijn verstrijkt.\r\n"
              "8. Bij de aanvraag verstrekt de gebruiker de gegevens die nodig zijn om te "
              "beoordelen of aan de voorwaarden van het vijfde en het zesde lid is voldaan, "
              "waaronder de resultaten van de voorgaande onderzoeken.\r\n"
              "9. Tijdens de verlengde termijn wordt de drukapparatuur ten minste eenmaal "
              "uitwendig onderzocht, op het moment dat de vaste herkeurtermijn zou zijn "
              "verstreken.\r\n"
              "10. De aangewezen keuringsinstelling legt de verleende termijnverlenging vast in "
              "de verklaring van herkeuring, met de voorwaarden waaronder zij is verleend.\r\n"
              "11. De verklaring van herkeuring vermeldt ook het kalenderjaar waarin de volgende "
              "herkeuring moet plaatsvinden.\r\n"
              "12. De aangewezen keuringsinstelling houdt toezicht op de naleving van de "
              "voorwaarden en trekt de termijnverlenging in wanneer daaraan niet langer wordt "
              "voldaan.\r\n"
              "13. De gebruiker bewaart de gegevens van de onderzoeken die tijdens de verlengde "
              "termijn zijn uitgevoerd en stelt ze op verzoek ter beschikking van de aangewezen "
              "keuringsinstelling.\r\n"),
});

constexpr auto kArticle9 = std::to_array<Item>({
    heading("Text2", 450, 420, 8850, 345, "Artikel 9 Termijnflexibilisering en uitvoering\r\n"),
    paragraph("Text1", 450, 1140, 11450, 3495,
              "1. Termijnflexibilisering kan worden verleend voor de drukapparatuur, genoemd in "
              "artikel 8, eerste lid.\r\n"
              "2. De geflexibiliseerde termijn bedraagt ten hoogste viermaal de vaste "
              "herkeurtermijn, met een maximum van 18 jaar; voor veiligheidsappendages met een "
              "vaste termijn van 2 jaar bedraagt zij ten hoogste 4 jaar.\r\n"
              "3. Termijnflexibilisering kan voor het eerst worden verleend na afloop van de "
              "tweede vaste herkeurtermijn; bij een vaste termijn van 2 jaar na afloop van de "
              "derde.\r\n"
              "4. De termijnflexibilisering betreft uitsluitend het inwendig onderzoek.\r\n"
              "5. Termijnflexibilisering wordt slechts verleend indien de gebruiker:\r\n"),
    list("txtHelp1(0)", 650, 3540, 11300, 2505,
         "a. een door een aangewezen keuringsinstelling gecertificeerd kwaliteitssysteem "
         "hanteert;\r\n"
         "b. de risico's van de drukapparatuur systematisch beheerst en dat kan aantonen;\r\n"
         "c. jaarlijks een inspectieprogramma opstelt en dat aan de instelling voorlegt;\r\n"
         "d. de gegevens over de integriteit van elk drukapparaat actueel vastlegt;\r\n"
         "e. beschikt over een actueel overzicht van de installaties met hun drukapparatuur.\r\n"),
    paragraph(
        "Text3", 450, 5520, 11450, 3075,
        "6. De aanvraag voor de termijnflexibilisering wordt gedaan door de gebruiker bij "
        "de aangewezen keuringsinstelling en gaat vergezeld van de gegevens waaruit blijkt "
        "dat aan de voorwaarden van het vijfde lid is voldaan.\r\n"
        "7. De aangewezen keuringsinstelling legt de verleende termijnflexibilisering en "
        "het kalenderjaar van de volgende herkeuring vast in de verklaring van herkeuring.\r\n"
        "8. De aangewezen keuringsinstelling houdt toezicht op de naleving van de "
        "voorwaarden door middel van periodieke audits en trekt de termijnflexibilisering "
        "in wanneer daaraan niet langer wordt voldaan.\r\n"
        "9. De gebruiker legt de bevindingen van alle onderzoeken die binnen de "
        "geflexibiliseerde termijn worden uitgevoerd vast en bewaart ze zolang de "
        "drukapparatuur in gebruik is; hij stelt ze op verzoek ter beschikking van de "
        "aangewezen keuringsinstelling.\r\n"),
});

constexpr auto kArticle101112 = std::to_array<Item>({
    heading("Text2", 450, 600, 8625, 345, "Artikel 10: Overschrijding herkeurtermijn\r\n"),
    paragraph("Text1", 450, 1020, 8850, 1545,
              "De aangewezen keuringsinstelling of aangewezen keuringsdienst van gebruikers kan, "
              "indien dat om bijzondere redenen nodig is, toestaan dat de herkeuring later "
              "plaatsvindt dan in het kalenderjaar waarin zij had moeten plaatsvinden. De "
              "overschrijding bedraagt ten hoogste 6 maanden en heeft geen gevolgen voor het "
              "kalenderjaar waarin de daaropvolgende herkeuring moet plaatsvinden.\r\n"),
    heading("Text3", 450, 2970, 8625, 345, "Artikel 11: Verkorting herkeurtermijn\r\n"),
    paragraph("Text4", 450, 3360, 8850, 1275,
              "De aangewezen keuringsinstelling of aangewezen keuringsdienst van gebruikers kan "
              "een kortere termijn vaststellen dan de herkeurtermijn die op grond van artikel 6 "
              "geldt, of een vast tijdstip in het jaar bepalen waarop de herkeuring moet "
              "plaatsvinden. Bepalend daarvoor kunnen zijn:\r\n"),
    list("txtHelp1(0)", 650, 4350, 8850, 1245,
         "a. de staat waarin de drukapparatuur zich bevindt;\r\n"
         "b. de invloed van de in de drukapparatuur aanwezige stoffen;\r\n"
         "c. de invloed van specifieke bedrijfsomstandigheden;\r\n"
         "d. de constructieve uitvoering van het drukapparaat.\r\n"),
    heading("Text6", 450, 6030, 8625, 345, "Artikel 12: Merktekens\r\n"),
    paragraph("Text5", 450, 6390, 8850, 1155,
              "Op flessen voor ademhalingstoestellen worden de datum van herkeuring en het "
              "identificatiemerk van de aangewezen keuringsinstelling of de aangewezen "
              "keuringsdienst van gebruikers goed leesbaar en onuitwisbaar aangebracht.\r\n"),
});

constexpr auto kArticle1314 = std::to_array<Item>({
    heading("Text2", 450, 600, 8625, 345, "Artikel 13: Intredekeuring\r\n"),
    paragraph("Text1", 450, 1020, 8850, 1095,
              "De aangewezen keuringsinstelling of de aangewezen keuringsdienst van gebruikers "
              "hanteert bij de beoordelingen en onderzoeken, bedoeld in artikel 12d, zesde en "
              "achtste lid, van het besluit, als basis de actuele versie van de oorspronkelijk "
              "toegepaste normen. \r\n"),
    heading("Text3", 450, 2970, 8625, 345, "Artikel 14: Wijzigingen & Reparaties\r\n"),
    paragraph("Text4", 450, 3360, 8850, 3075,
              "1. Bij de uitvoering van wijzigingen of reparaties aan drukapparatuur, bedoeld in "
              "artikel 12c van het besluit, beoordeelt de aangewezen keuringsinstelling vooraf "
              "het ontwerp van de wijziging of reparatie en houdt zij toezicht op de uitvoering "
              "ervan. Na afloop stelt zij vast of de drukapparatuur weer voldoet aan de eisen "
              "die voor haar gelden.\r\n"
              "\r\n"
              "2. Voor de toepassing van de essentiële veiligheidseisen bij een wijziging of "
              "reparatie geldt de categorie waarin de drukapparatuur volgens bijlage II bij de "
              "richtlijn is ingedeeld. Is de drukapparatuur niet volgens bijlage II ingedeeld, "
              "dan geldt categorie IV.\r\n"),
});

const auto kArticleLayouts = std::to_array<ScreenLayout>({
    {"frmHelpArtikel3", kArticle3, closeAt(4320, 9090)},
    {"frmHelpArtikel6", kArticle6, closeAt(7890, 9150)},
    {"frmHelpArtikel7", kArticle7, closeAt(4320, 9090)},
    {"frmHelpArtikel8", kArticle8, closeAt(5370, 9330)},
    {"frmHelpArtikel9", kArticle9, closeAt(5370, 9330)},
    {"frmHelpArtikel101112", kArticle101112, closeAt(4320, 9090)},
    {"frmHelpArtikel1314", kArticle1314, closeAt(4320, 9090)},
});

} // namespace

std::span<const ScreenLayout> articleLayouts() {
    return kArticleLayouts;
}

} // namespace keturo::info
