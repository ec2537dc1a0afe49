#include "widgets/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace keturo::widgets {

void paintWrappingButton(QAbstractButton& button, QStyleOptionButton option, bool radio) {
    QStylePainter painter(&button);
    QStyle* style = button.style();
    const QString caption = option.text;
    option.text.clear();
    const QRect indicator = style->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &button);
    option.rect = indicator;
    painter.drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
                          option);
    const int gap = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                             : QStyle::PM_CheckBoxLabelSpacing,
                                       &option, &button);
    const QRect textRect = button.rect().adjusted(indicator.right() + gap + 1, 0, 0, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    painter.setPen(button.palette().color(
        button.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, flags, caption);
    if (button.hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&button);
        focus.rect = painter.boundingRect(textRect, flags, caption);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace keturo::widgets
