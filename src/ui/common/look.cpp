#include "ui/common/look.h"

#include "charts/chart_definition.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace keturo::ui {

QFont screenFont(const QString& family, double points, unsigned style) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold((style & Bold) != 0);
    font.setItalic((style & Italic) != 0);
    font.setUnderline((style & Underline) != 0);
    return font;
}

void registerFonts() {
    static const bool registered = [] {
        charts::registerFontSubstitutions();
        return true;
    }();
    Q_UNUSED(registered)
}

QPushButton* makeHelpButton(QWidget* parent, const QString& name, const QString& caption,
                            const QString& toolTip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setAccessibleName(caption);
    button->setFont(screenFont(kArial, 6.75, Bold));
    button->setAutoDefault(true);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #FFFFFF; border: 1px solid #808080; padding: 0px; }"));
    return button;
}

QLabel* makeLinkLabel(QWidget* parent, const QString& name, const QString& caption,
                      const QString& toolTip) {
    auto* label = new ClickableLabel(caption, parent);
    label->setObjectName(name);
    label->setToolTip(toolTip);
    label->setFont(screenFont(kTimes, 12, Underline));
    label->setStyleSheet(QStringLiteral("color: #0000C0; background: transparent;"));
    label->setCursor(Qt::ArrowCursor);
    return label;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

void WrappingCheckBox::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    option.rect = indicator;
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
    const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const QRect textRect = rect().adjusted(indicator.right() + gap + 1, 0, 0, 0);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(
            textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit pressed();
    }
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace keturo::ui
