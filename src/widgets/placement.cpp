#include "widgets/placement.h"

#include "widgets/twips.h"

#include <QWidget>

namespace keturo::widgets {

bool storeWindowPlacement(const QWidget& window, platform::SettingsStore& store) {
    if (window.isMinimized()) {
        return false;
    }
    const QRect frame = window.frameGeometry();
    const QString section = QStringLiteral("Settings");
    const std::pair<const char*, int> values[] = {
        {"MainLeft", frame.left()},
        {"MainTop", frame.top()},
        {"MainWidth", frame.width()},
        {"MainHeight", frame.height()},
    };
    bool written = true;
    for (const auto& [key, pixels] : values) {
        written = store.write(section, QString::fromLatin1(key),
                              QString::number(twipsFromPixels(pixels))) &&
                  written;
    }
    return written;
}

} // namespace keturo::widgets
