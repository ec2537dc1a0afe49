#pragma once
// Where a point lies on the charts (Annex II and KVI alike): logarithmic axes, 540 twips a
// decade, value 1 of both axes at (1500, 3060) twips inside a 6855 x 3975 twip frame.

namespace keturo {

inline constexpr double kChartFrameWidth = 6855;
inline constexpr double kChartFrameHeight = 3975;
inline constexpr double kTwipsPerDecade = 540;
inline constexpr double kUnitX = 1500; // size 1
inline constexpr double kUnitY = 3060; // PS 1
inline constexpr double kMarkerDiameter = 105;
inline constexpr double kMarkerOffset = 50; // top-left corner left of and above the point
inline constexpr double kParkedLeft = 910;
inline constexpr double kAxisMarkerTop = 3550; // on the size axis, where PS <= 0 is shown

double chartX(double size); // 1500 + 540 * log10(size)
double chartY(double ps);   // 3060 - 540 * log10(ps)

struct MarkerPosition {
    double left = kParkedLeft;
    double top = kAxisMarkerTop;
    friend constexpr bool operator==(const MarkerPosition&, const MarkerPosition&) = default;
};

// The marker's top-left corner for the operating point. PS <= 0 cannot be shown on a
// logarithmic axis: the marker then sits on the size axis (top 3550), still at its size.
// There is no clamping; a marker outside the frame is cut off by it.
// The size must be greater than zero; otherwise the marker is parked.
MarkerPosition markerPosition(double ps, double size);

// Where step 2 puts every marker: below the start of the size axis.
constexpr MarkerPosition parkMarker() {
    return {kParkedLeft, kAxisMarkerTop};
}

// Where step 4 puts the markers of the tables that were not selected: on the size axis.
MarkerPosition markerOnSizeAxis(double size);

} // namespace keturo
