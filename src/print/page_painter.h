#pragma once
// The PED print page as a layout in twips (1/1440 inch) at its printed size: 11070 twips wide,
// the lowest line of text starting at y 15135. One painter serves every destination: an image for
// the printer, a PDF page for keturo-cli report.

#include "engine/chart_geometry.h"
#include "engine/directive_edition.h"
#include "engine/texts.h"

#include <QImage>
#include <QString>
#include <optional>

class QPainter;

namespace keturo::print {

inline constexpr double kPageWidth = 11070;
inline constexpr double kLastLineTop = 15135;
inline constexpr double kPageHeight = 15330; // the last line and its descent
inline constexpr double kTwipsPerInch = 1440;

// Where the chart of the determined table stands on the page.
inline constexpr double kChartLeft = 2400;
inline constexpr double kChartTop = 9330;

// Every field of the page as it will be printed.
struct PageContent {
    Language language = Language::Dutch;
    // Whose names the fixed texts of the page use (the summary box, the legal notice, the chart);
    // the fields carry the main screen's texts as they stand.
    DirectiveEdition edition = DirectiveEdition::Ped97_23_EC;
    QString description;                  // lblOmschrijving
    QString table;                        // lblTabelbepaling
    QString category;                     // lblCat
    bool exceptionShown = false;          // lblUitzondering
    QString modules;                      // lblMod
    QString pressure;                     // lblDruk
    QString size;                         // lblVolume
    QString product;                      // lblPSxV
    QString sizeCaption;                  // lblVolumeDiameter
    QString productCaption;               // lblPSxVDN
    QString sizeUnit;                     // lblLmm
    QString unstableGasAnswer;            // lblOptJa
    QString temperatureAnswer;            // lblOptTdJa
    QString date;                         // lblDatum
    QString title;                        // lblTitle
    QString version;                      // lblVersie
    int chartTable = 0;                   // the visible chart fraTabel1..9; 0: none
    std::optional<MarkerPosition> marker; // shpTabelN, in twips from the chart's top left

    // A field by the name of its label on the page ("lblCat", ...); empty for an unknown name.
    [[nodiscard]] QString field(QStringView name) const;
};

// Paints the page with the painter's coordinates in twips from the top left of the printable
// area (the caller scales to its device).
void paintPage(QPainter& painter, const PageContent& content);

// The page as an image at `dotsPerInch`, white background, its physical size recorded in it.
QImage renderPage(const PageContent& content, double dotsPerInch);

} // namespace keturo::print
