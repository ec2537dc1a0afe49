#include "charts/chart_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace keturo::charts::layout {

namespace {

constexpr double kAxisX = 960;  // the pressure axis stands at size 0.1
constexpr double kAxisY = 3600; // the size axis lies at PS 0.1
constexpr double kTickLength = 120;
constexpr double kTickCaptionGap = 30;
constexpr double kColumnLineGap = 20;

struct TickText {
    double value;
    const char* text;
};

constexpr std::array kSizeTicks{TickText{0.1, "0,1"},   TickText{1, "1"},
                                TickText{10, "10"},     TickText{100, "100"},
                                TickText{1000, "1000"}, TickText{10000, "10000"}};
constexpr std::array kPressureTicks{TickText{10000, "10000"}, TickText{1000, "1000"},
                                    TickText{100, "100"},     TickText{10, "10"},
                                    TickText{1, "1"},         TickText{0.5, "0,5"}};

Segment thin(QPointF from, QPointF to, SegmentRole role) {
    return {twipsPoint(from.x(), from.y()), twipsPoint(to.x(), to.y()), 1, LineStyle::Solid, role};
}

} // namespace

QPointF at(double size, double ps) {
    return toTwips(valuePoint(size, ps));
}

QPointF offset(QPointF point, double dx, double dy) {
    return point + QPointF(dx, dy);
}

ChartBuilder::ChartBuilder(std::string id, Language language, bool kvi, SizeAxis sizeAxis,
                           DirectiveEdition edition) {
    definition_.id = std::move(id);
    definition_.language = language;
    definition_.kvi = kvi;
    definition_.edition = kvi ? DirectiveEdition::Ped97_23_EC : edition;
    auto& segments = definition_.segments;
    segments.push_back(thin({720, kAxisY}, {kRightEdgeX, kAxisY}, SegmentRole::Axis));
    segments.push_back(thin({kAxisX, kTopY}, {kAxisX, 3720}, SegmentRole::Axis));
    for (const TickText& tick : kSizeTicks) {
        const double x = chartX(tick.value);
        if (tick.value > 0.1) {
            segments.push_back(thin({x, kAxisY}, {x, kAxisY + kTickLength}, SegmentRole::Tick));
        }
        sizeTick(tick.text, tick.value);
    }
    for (const TickText& tick : kPressureTicks) {
        const double y = chartY(tick.value);
        if (tick.value >= 1) {
            segments.push_back(thin({kAxisX - kTickLength, y}, {kAxisX, y}, SegmentRole::Tick));
        }
        pressureTick(tick.text, tick.value);
    }
    caption("PS (bar)", {kAxisX - 60, 30}, CaptionStyle::Axis, kTopRight);
    caption(sizeAxis == SizeAxis::Volume ? "V (L)" : "DN (mm)", {kRightEdgeX + 40, kAxisY},
            CaptionStyle::Axis, kLeftMiddle);
}

ChartBuilder& ChartBuilder::line(ChartPoint from, ChartPoint to) {
    definition_.segments.push_back(
        {from, to, definition_.kvi ? 3 : 2, LineStyle::Solid, SegmentRole::Boundary});
    return *this;
}

ChartBuilder& ChartBuilder::pointer(QPointF from, QPointF to) {
    definition_.segments.push_back(thin(from, to, SegmentRole::Pointer));
    return *this;
}

std::string ChartBuilder::inEdition(std::string text) const {
    if (definition_.kvi || definition_.edition == DirectiveEdition::Ped97_23_EC ||
        definition_.id.size() != 1) {
        return text;
    }
    return chartTextIn(text, definition_.id[0] - '0', definition_.language, definition_.edition);
}

ChartBuilder& ChartBuilder::caption(std::string text, QPointF anchor, CaptionStyle style,
                                    Qt::Alignment alignment) {
    definition_.captions.push_back(
        {inEdition(std::move(text)), anchor, style, alignment, 0, false});
    return *this;
}

ChartBuilder& ChartBuilder::boxed(std::string text, QPointF anchor, Qt::Alignment alignment) {
    definition_.captions.push_back(
        {std::move(text), anchor, CaptionStyle::LineLabel, alignment, 0, true});
    return *this;
}

ChartBuilder& ChartBuilder::boxedWithPointer(std::string text, QPointF centre, QPointF target) {
    boxed(std::move(text), centre, kCentre);
    return pointTo(target);
}

ChartBuilder& ChartBuilder::band(std::string text, QPointF anchor) {
    return caption(std::move(text), anchor, CaptionStyle::BandRegion, kCentre);
}

ChartBuilder& ChartBuilder::pointTo(QPointF target) {
    const Caption& caption = definition_.captions.back();
    const double pad = caption.boxed ? 0 : 20;
    const QRectF box = inkRect(caption).adjusted(-pad, -pad, pad, pad);
    const QPointF centre = box.center();
    // Leave the box where the straight line from its centre to the target crosses its border.
    const QPointF direction = target - centre;
    double t = 1;
    if (std::abs(direction.x()) > 1e-9) {
        t = std::min(t, box.width() / 2 / std::abs(direction.x()));
    }
    if (std::abs(direction.y()) > 1e-9) {
        t = std::min(t, box.height() / 2 / std::abs(direction.y()));
    }
    return pointer(centre + direction * t, target);
}

ChartBuilder& ChartBuilder::wrapped(std::string text, QPointF anchor, double width,
                                    CaptionStyle style, Qt::Alignment alignment) {
    definition_.captions.push_back(
        {inEdition(std::move(text)), anchor, style, alignment, width, false});
    return *this;
}

ChartBuilder& ChartBuilder::region(std::string text, QPointF anchor) {
    return caption(std::move(text), anchor, CaptionStyle::Region, kCentre);
}

ChartBuilder& ChartBuilder::pressureTick(std::string text, double ps) {
    return caption(std::move(text), {kAxisX - kTickLength - kTickCaptionGap, chartY(ps)},
                   CaptionStyle::Tick, kRightMiddle);
}

ChartBuilder& ChartBuilder::sizeTick(std::string text, double size) {
    return caption(std::move(text), {chartX(size), kAxisY + kTickLength + 20}, CaptionStyle::Tick,
                   kTopCentre);
}

ChartBuilder& ChartBuilder::levelCaption(std::string text, double ps, double right) {
    return caption(std::move(text), {right - 30, chartY(ps) - 30}, CaptionStyle::LineLabel,
                   kBottomRight);
}

ChartBuilder& ChartBuilder::title(std::string text) {
    return caption(std::move(text), {kColumnLeft, 60}, CaptionStyle::Title, kTopLeft);
}

double ChartBuilder::columnText(std::string text, double top) {
    wrapped(std::move(text), {kColumnLeft, top}, kColumnWidth, CaptionStyle::Text, kTopLeft);
    return captionRect(definition_.captions.back()).bottom() + kColumnLineGap;
}

double ChartBuilder::columnLines(std::initializer_list<std::string_view> lines, double top) {
    for (const std::string_view text : lines) {
        caption(std::string(text), {kColumnLeft, top}, CaptionStyle::Text, kTopLeft);
        top = captionRect(definition_.captions.back()).bottom();
    }
    return top + kColumnLineGap;
}

ChartBuilder& ChartBuilder::exceptionLine(QPointF from, QPointF to) {
    definition_.exceptionLine = Segment{twipsPoint(from.x(), from.y()), twipsPoint(to.x(), to.y()),
                                        1, LineStyle::Dotted, SegmentRole::Exception};
    return *this;
}

} // namespace keturo::charts::layout
