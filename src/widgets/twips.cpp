#include "widgets/twips.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace keturo::widgets {

int px(double twips) {
    if (!std::isfinite(twips)) {
        return 0;
    }
    constexpr double limit = 1.0e6; // pixels; far beyond any screen
    return static_cast<int>(std::lround(std::clamp(twips / kTwipsPerPixel, -limit, limit)));
}

int twipsFromPixels(int pixels) {
    return static_cast<int>(pixels * kTwipsPerPixel);
}

QRect twipsRect(double left, double top, double width, double height) {
    return {px(left), px(top), px(width), px(height)};
}

void placeTwips(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}

void moveTwips(QWidget* widget, double left, double top) {
    widget->move(px(left), px(top));
}

} // namespace keturo::widgets
