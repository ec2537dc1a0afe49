#include "print/page_texts.h"

#include "widgets/qt_text.h"

namespace keturo::print {

QString textIn(const BiText& text, Language language) {
    return widgets::qs(text.in(language));
}

} // namespace keturo::print
