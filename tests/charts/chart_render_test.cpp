// The marker rule on the charts, the rendered images and the chart widget.

#include "charts/chart_definition.h"
#include "charts/chart_widget.h"
#include "engine/chart_geometry.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>
#include <optional>

namespace keturo::charts {
namespace {

struct MarkerCase {
    const char* name;
    double ps;
    double size;
    double left;
    double top;
};

// The operating points the charts must show, with the top-left corner of the marker in twips.
constexpr MarkerCase kMarkerCases[] = {
    {"crossing of the 1-ticks", 1, 1, 1450, 3010},
    {"chart 1 corner at V 0.1, PS 1000", 1000, 0.1, 910, 1390},
    {"PS 10 bar, V 100 L", 10, 100, 2530, 2470},
    {"PS 0 sits on the size axis", 0, 100, 2530, 3550},
    {"negative PS sits on the size axis", -3, 10, 1990, 3550},
    {"V 0.01 left of the pressure axis", 1, 0.01, 370, 3010},
    {"V 0.001 outside the frame", 1, 0.001, -170, 3010},
};

TEST(ChartMarker, OperatingPointsPlaceTheMarker) {
    for (const MarkerCase& c : kMarkerCases) {
        const MarkerPosition position = markerPosition(c.ps, c.size);
        EXPECT_NEAR(position.left, c.left, 1e-9) << c.name;
        EXPECT_NEAR(position.top, c.top, 1e-9) << c.name;
    }
}

TEST(ChartMarker, LowerEndOfChart2ProductLineMeetsTheMarker) {
    // PS 0.5 bar and V 2000 L: the marker's centre within 3 twips (each way) of the lower end of
    // the PS * V = 1000 line of chart 2.
    const MarkerPosition position = markerPosition(0.5, 2000);
    const QPointF centre(position.left + kMarkerDiameter / 2, position.top + kMarkerDiameter / 2);
    bool found = false;
    for (const Language language : {Language::Dutch, Language::English}) {
        for (const Segment& segment : annexChart(2, language)->segments) {
            const QPointF end = toTwips(segment.to);
            const QPointF start = toTwips(segment.from);
            if (segment.role == SegmentRole::Boundary && start == QPointF(1500, chartY(1000)) &&
                end.x() > start.x()) {
                EXPECT_NEAR(end.x(), centre.x(), 3.0);
                EXPECT_NEAR(end.y(), centre.y(), 3.0);
                found = true;
            }
        }
    }
    EXPECT_TRUE(found);
}

// Centre of the red pixels of an image, or nothing when there are none.
std::optional<QPointF> redCentre(const QImage& image) {
    double sumX = 0;
    double sumY = 0;
    double weight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Red, including the smoothed rim of the circle over white.
            const double redness = (colour.red() - (colour.green() + colour.blue()) / 2.0) / 255.0;
            if (colour.red() > 200 && colour.green() < 200 && redness > 0.2) {
                sumX += (x + 0.5) * redness;
                sumY += (y + 0.5) * redness;
                weight += redness;
            }
        }
    }
    if (weight == 0) {
        return std::nullopt;
    }
    return QPointF(sumX / weight, sumY / weight);
}

struct RenderCase {
    double ps;
    double size;
    double scale;
};

TEST(ChartRender, RedMarkerIsCentredWhereTheRulePutsIt) {
    const ChartDefinition& annex = *annexChart(1, Language::Dutch);
    const ChartDefinition& kvi = *kviChart("6b", Language::English);
    for (const RenderCase c : {RenderCase{10, 100, 1}, RenderCase{1, 1, 1}, RenderCase{3, 7, 4},
                               RenderCase{0, 50, 1}, RenderCase{5000, 0.3, 2.5}}) {
        for (const ChartDefinition* chart : {&annex, &kvi}) {
            const MarkerPosition position = markerPosition(c.ps, c.size);
            const QImage image = renderChart(*chart, c.scale, position, chart->kvi);
            ASSERT_EQ(image.size(), QSize(qRound(457 * c.scale), qRound(265 * c.scale)));
            const auto centre = redCentre(image);
            ASSERT_TRUE(centre.has_value()) << c.ps << " " << c.size;
            const double pixelsPerTwip = c.scale / 15;
            EXPECT_NEAR(centre->x(), (position.left + kMarkerDiameter / 2) * pixelsPerTwip, 1.0);
            EXPECT_NEAR(centre->y(), (position.top + kMarkerDiameter / 2) * pixelsPerTwip, 1.0);
        }
    }
}

TEST(ChartRender, MarkerOutsideTheFrameIsCutOffNotClamped) {
    const ChartDefinition& chart = *annexChart(5, Language::English);
    EXPECT_FALSE(redCentre(renderChart(chart, 1, std::nullopt)).has_value());
    for (const auto& [ps, size] : {std::pair{1.0, 0.001}, std::pair{1e7, 10.0},
                                   std::pair{1.0, 1e12}, std::pair{1e-3, 10.0}}) {
        EXPECT_FALSE(redCentre(renderChart(chart, 1, markerPosition(ps, size))).has_value())
            << ps << " " << size;
    }
    // Half outside on the left: only the part inside is drawn, against the frame's edge.
    const QImage half = renderChart(chart, 2, MarkerPosition{-52.5, 1000});
    const auto centre = redCentre(half);
    ASSERT_TRUE(centre.has_value());
    EXPECT_LT(centre->x(), 4.0);
}

TEST(ChartRender, PaintsIntoAnyTargetRectangle) {
    // The same chart painted into a part of a larger page is the image of that scale, shifted.
    const ChartDefinition& chart = *kviChart("3a", Language::Dutch);
    const MarkerPosition position = markerPosition(50, 20);
    QImage page(1200, 800, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        paintChart(painter, QRectF(100, 50, 914, 530), chart, position, false);
    }
    const auto centre = redCentre(page);
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x(), 100 + (position.left + 52.5) * 2 / 15, 1.0);
    EXPECT_NEAR(centre->y(), 50 + (position.top + 52.5) * 2 / 15, 1.0);
    // Nothing is painted outside the target.
    for (int x = 0; x < page.width(); ++x) {
        EXPECT_EQ(page.pixel(x, 10), qRgb(255, 255, 255));
        EXPECT_EQ(page.pixel(x, 700), qRgb(255, 255, 255));
    }
}

TEST(ChartRender, ExceptionLineOf6bIsDrawnOnlyWhenAsked) {
    const ChartDefinition& chart = *kviChart("6b", Language::Dutch);
    const QImage without = renderChart(chart, 1, std::nullopt, false);
    const QImage with = renderChart(chart, 1, std::nullopt, true);
    // Column x = 2475 / 15 = 165, below the slanted part of the boundary (PS 10, y 168) down to
    // PS 0.5 (y 215); above PS 15.38 the line runs beside the boundary at DN 65.
    int darkened = 0;
    for (int y = 170; y < 214; ++y) {
        EXPECT_EQ(without.pixel(165, y), qRgb(255, 255, 255)) << y;
        darkened += qGray(with.pixel(165, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(darkened, 10);
    EXPECT_LT(darkened, 40); // dotted, not solid
}

TEST(ChartWidget, MarkerChildIsPlacedFromTwipsAndClippedByTheFrame) {
    ChartWidget widget(*annexChart(1, Language::Dutch));
    EXPECT_EQ(widget.size(), QSize(457, 265));
    EXPECT_FALSE(widget.markerVisible());
    widget.setMarkerName(QStringLiteral("shpTabel1"));
    EXPECT_EQ(widget.findChild<QWidget*>(QStringLiteral("shpTabel1")), widget.markerWidget());

    widget.setMarker(markerPosition(10, 100));
    widget.setMarkerVisible(true);
    EXPECT_TRUE(widget.markerVisible());
    EXPECT_EQ(widget.marker(), markerPosition(10, 100));
    EXPECT_EQ(widget.markerWidget()->geometry(), QRect(169, 165, 7, 7));
    const QImage shown = widget.grab().toImage();
    const auto centre = redCentre(shown);
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x(), (2530 + 52.5) / 15, 1.0);
    EXPECT_NEAR(centre->y(), (2470 + 52.5) / 15, 1.0);

    widget.setMarker(markerPosition(1, 0.001)); // left -170: outside the frame
    EXPECT_EQ(widget.markerWidget()->geometry().left(), -11);
    EXPECT_FALSE(redCentre(widget.grab().toImage()).has_value());

    widget.setMarker(markerPosition(1, 1));
    widget.setMarkerVisible(false);
    EXPECT_FALSE(redCentre(widget.grab().toImage()).has_value());
}

TEST(ChartWidget, ExceptionLineFollowsTheSwitch) {
    ChartWidget widget(*kviChart("6b", Language::Dutch));
    EXPECT_FALSE(widget.exceptionLineVisible());
    const QImage before = widget.grab().toImage();
    widget.setExceptionLineVisible(true);
    EXPECT_TRUE(widget.exceptionLineVisible());
    const QImage after = widget.grab().toImage();
    EXPECT_NE(before, after);
    EXPECT_EQ(after, renderChart(widget.definition(), 1, std::nullopt, true));
}

} // namespace
} // namespace keturo::charts
