#pragma once
// The engine's texts are UTF-8 (std::string, std::string_view); Qt's are QString. The two
// conversions every screen, the printing and the drawing commands use, and the program's name and
// version as the screens and the printout show them.

#include "keturo/version.h"

#include <QString>
#include <string>
#include <string_view>

namespace keturo::widgets {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string utf8(const QString& text) {
    return text.toStdString();
}

// "Keturo", "4.0.3" and "Version 4.0.3".
inline QString applicationTitle() {
    return qs(kApplicationTitle);
}
inline QString versionNumber() {
    return qs(kVersion);
}
inline QString versionText() {
    return qs(kVersionText);
}

} // namespace keturo::widgets
