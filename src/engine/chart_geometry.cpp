#include "chart_geometry.h"

#include <cmath>
#include <numbers>

namespace keturo {

namespace {
// log10 as the natural logarithm divided by ln 10, as the charts have always computed it.
double log10ViaLn(double x) {
    return std::log(x) / std::numbers::ln10;
}
} // namespace

double chartX(double size) {
    return kUnitX + kTwipsPerDecade * log10ViaLn(size);
}
double chartY(double ps) {
    return kUnitY - kTwipsPerDecade * log10ViaLn(ps);
}

MarkerPosition markerPosition(double ps, double size) {
    if (!(size > 0) || !std::isfinite(size)) {
        return parkMarker();
    }
    const double left = chartX(size) - kMarkerOffset;
    if (!(ps > 0) || !std::isfinite(ps)) {
        return {left, kAxisMarkerTop};
    }
    return {left, chartY(ps) - kMarkerOffset};
}

MarkerPosition markerOnSizeAxis(double size) {
    return markerPosition(0, size);
}

} // namespace keturo
