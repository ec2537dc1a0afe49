#pragma once
// Printing: the orientation of the next job, images of screens or pages printed at physical size,
// and the system's printer set-up dialog.

class QImage;
class QWidget;

namespace keturo::platform {

enum class PageOrientation { Portrait, Landscape };

class Printer {
public:
    virtual ~Printer() = default;
    virtual void setOrientation(PageOrientation orientation) = 0;
    // Prints `image` on the current page; `dotsPerInch` tells its physical size.
    virtual bool printImage(const QImage& image, double dotsPerInch) = 0;
    virtual void endJob() = 0;
    // The system's printer set-up dialog, owned by `owner`.
    virtual void setup(QWidget* owner) = 0;
};

} // namespace keturo::platform
