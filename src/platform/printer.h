#pragma once
// Printing: the orientation of the next job, images of screens or pages printed at physical size,
// and the system's printer set-up dialog.

#include <QSizeF>
#include <functional>

class QImage;
class QPainter;
class QWidget;

namespace keturo::platform {

enum class PageOrientation { Portrait, Landscape };

// A page that can also be drawn as lines and text, like the PED page: a PDF file gets the
// drawing, so that its text stays text; a printer gets the image, as it always has.
struct PageDrawing {
    QSizeF twips;                         // the page's size in 1/1440 inch
    std::function<void(QPainter&)> paint; // coordinates in twips from the page's top left
};

class Printer {
public:
    virtual ~Printer() = default;
    virtual void setOrientation(PageOrientation orientation) = 0;
    // Prints `image` on the current page; `dotsPerInch` tells its physical size.
    virtual bool printImage(const QImage& image, double dotsPerInch) = 0;
    // Prints a page that is also a drawing: its image on a printer, its drawing in a PDF file.
    virtual bool printPage(const QImage& image, double dotsPerInch, const PageDrawing& drawing) {
        static_cast<void>(drawing);
        return printImage(image, dotsPerInch);
    }
    virtual void endJob() = 0;
    // The system's printer set-up dialog, owned by `owner`.
    virtual void setup(QWidget* owner) = 0;
};

} // namespace keturo::platform
