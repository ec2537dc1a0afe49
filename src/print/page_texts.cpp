#include "print/page_texts.h"

namespace keturo::print {

QString textIn(const BiText& text, Language language) {
    const std::string_view chosen = text.in(language);
    return QString::fromUtf8(chosen.data(), static_cast<qsizetype>(chosen.size()));
}

} // namespace keturo::print
