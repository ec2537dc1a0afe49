#include "widgets/app_context.h"

namespace keturo::widgets {

NumberFormat numberFormatOf(const QLocale& locale) {
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

} // namespace keturo::widgets
