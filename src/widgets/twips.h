#pragma once
// Screen geometry is written in twips (1/1440 inch) as the layouts give it and turned into
// pixels here only: 15 twips make one pixel at 96 dots per inch.

#include <QRect>

class QWidget;

namespace keturo::widgets {

inline constexpr double kTwipsPerPixel = 15.0;

// Pixels for a length in twips, rounded; far-out values are held to what an int can carry.
int px(double twips);
// Twips for a length in pixels.
int twipsFromPixels(int pixels);

QRect twipsRect(double left, double top, double width, double height);

// Places `widget` inside its parent's client area.
void placeTwips(QWidget* widget, double left, double top, double width, double height);
void moveTwips(QWidget* widget, double left, double top);

} // namespace keturo::widgets
