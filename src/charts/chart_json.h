#pragma once
// A chart as JSON: every segment and caption as drawn, in twips relative to the frame.

#include "charts/chart_definition.h"

#include <optional>
#include <string>

namespace keturo::charts {

// {"chart", "lang", "directive" (Annex II charts only), "frame", "segments", "texts", "marker"};
// the marker is parked and not visible
// when none is given, and not visible when it lies wholly outside the frame.
std::string chartJson(const ChartDefinition& definition, std::optional<MarkerPosition> marker);

// Whether any part of the marker's circle lies inside the frame.
bool markerInsideFrame(MarkerPosition marker);

} // namespace keturo::charts
