#include "charts/chart_json.h"

#include "writers/writers.h"

namespace keturo::charts {

namespace {

std::string_view styleName(LineStyle style) {
    switch (style) {
    case LineStyle::Solid:
        return "solid";
    case LineStyle::Dashed:
        return "dashed";
    case LineStyle::Dotted:
        return "dotted";
    case LineStyle::DashDotDot:
        return "dashdotdot";
    }
    return "solid";
}

void appendPoint(std::string& out, QPointF point) {
    out.append("[")
        .append(writers::formatTwips(point.x()))
        .append(", ")
        .append(writers::formatTwips(point.y()))
        .append("]");
}

} // namespace

bool markerInsideFrame(MarkerPosition marker) {
    return marker.left + kMarkerDiameter > 0 && marker.left < kChartFrameWidth &&
           marker.top + kMarkerDiameter > 0 && marker.top < kChartFrameHeight;
}

std::string chartJson(const ChartDefinition& definition, std::optional<MarkerPosition> marker) {
    std::string out = "{\"chart\": ";
    writers::appendJsonString(out, definition.id);
    out.append(", \"lang\": ");
    writers::appendJsonString(out, definition.language == Language::Dutch ? "nl" : "en");
    if (!definition.kvi) {
        // The KVI charts are national; the Annex II charts name the directive their texts follow.
        out.append(", \"directive\": ");
        writers::appendJsonString(out, editionName(definition.edition));
    }
    out.append(", \"frame\": {\"width\": 6855, \"height\": 3975}, \"segments\": [");
    bool first = true;
    for (const Segment& segment : definition.segments) {
        out.append(first ? "" : ", ").append("{\"from\": ");
        appendPoint(out, toTwips(segment.from));
        out.append(", \"to\": ");
        appendPoint(out, toTwips(segment.to));
        out.append(", \"width\": ").append(std::to_string(segment.width));
        out.append(", \"style\": ");
        writers::appendJsonString(out, styleName(segment.style));
        out.append("}");
        first = false;
    }
    out.append("], \"texts\": [");
    first = true;
    for (const Caption& caption : definition.captions) {
        const QRectF rect = captionRect(caption);
        out.append(first ? "" : ", ").append("{\"text\": ");
        writers::appendJsonString(out, caption.text);
        out.append(", \"x\": ").append(writers::formatTwips(rect.left()));
        out.append(", \"y\": ").append(writers::formatTwips(rect.top())).append("}");
        first = false;
    }
    const MarkerPosition position = marker.value_or(parkMarker());
    out.append("], \"marker\": {\"left\": ").append(writers::formatTwips(position.left));
    out.append(", \"top\": ").append(writers::formatTwips(position.top));
    out.append(", \"visible\": ")
        .append(marker && markerInsideFrame(*marker) ? "true" : "false")
        .append("}}\n");
    return out;
}

} // namespace keturo::charts
