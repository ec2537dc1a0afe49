#include "widgets/app_context.h"

namespace keturo::widgets {

NumberFormat numberFormatOf(const QLocale& locale) {
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

QString applicationTitle() {
    return QStringLiteral("Keturo");
}

QString versionNumber() {
    return QStringLiteral(KETURO_VERSION);
}

} // namespace keturo::widgets
