#include "widgets/look.h"

#include "charts/chart_definition.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>

namespace keturo::widgets {

QFont screenFont(const QString& family, double points, unsigned style) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold((style & Bold) != 0);
    font.setItalic((style & Italic) != 0);
    font.setUnderline((style & Underline) != 0);
    return font;
}

void setBold(QWidget* widget, bool bold) {
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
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
    const auto* frame = qobject_cast<QGroupBox*>(parent);
    const QString frameCaption = frame != nullptr ? frame->title().trimmed() : QString();
    button->setAccessibleName(
        frameCaption.isEmpty() ? caption : caption + QStringLiteral(": ") + frameCaption);
    button->setFont(screenFont(kArial, 6.75, Bold));
    button->setAutoDefault(true);
    // The white face is fixed, so is the text on it: the palette's text could be light.
    button->setStyleSheet(QStringLiteral("QPushButton { color: #000000; background-color: #FFFFFF; "
                                         "border: 1px solid #808080; padding: 0px; }"));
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

namespace {

const char* const kValueLabel = "keturoValueLabel";

// What assistive technology is told of a value label: its name as set, its value and
// description the text it shows now.
class ValueLabelAccessible : public QAccessibleWidget {
public:
    explicit ValueLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const QLabel*>(widget());
        switch (kind) {
        case QAccessible::Value:
            return label->text();
        case QAccessible::Description:
            return label->accessibleDescription().isEmpty() ? label->text()
                                                            : label->accessibleDescription();
        default:
            return QAccessibleWidget::text(kind);
        }
    }
};

QAccessibleInterface* valueLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLabel") && object != nullptr &&
        object->property(kValueLabel).toBool()) {
        return new ValueLabelAccessible(static_cast<QLabel*>(object));
    }
    return nullptr;
}

} // namespace

void exposeValue(QLabel* label, const QString& name) {
    static const bool installed = [] {
        QAccessible::installFactory(valueLabelFactory);
        return true;
    }();
    Q_UNUSED(installed)
    label->setProperty(kValueLabel, true);
    // A text set earlier may have made Qt build (and keep) its plain label interface already:
    // drop that one so the next question builds ours.
    QAccessibleInterface* built = QAccessible::queryAccessibleInterface(label);
    if (built != nullptr && dynamic_cast<ValueLabelAccessible*>(built) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(built));
    }
    label->setAccessibleName(name);
}

bool isValueLabel(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) != nullptr && widget->property(kValueLabel).toBool();
}

QString inputName(const QString& caption, const QString& unit) {
    return caption.trimmed() + QStringLiteral(" in ") + unit.trimmed();
}

QString valueName(const QString& caption, bool dutch) {
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name.trimmed() + (dutch ? QStringLiteral(", waarde") : QStringLiteral(", value"));
}

QColor fixedTextBackdrop(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    return window.lightness() >= 128 ? window : QColor(0xF0, 0xF0, 0xF0);
}

void paintFixedTextBackdrop(QWidget* widget) {
    QPalette palette = widget->palette();
    const QColor backdrop = fixedTextBackdrop(palette);
    if (backdrop != palette.color(QPalette::Window)) {
        palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x00));
    }
    palette.setColor(QPalette::Window, backdrop);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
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

} // namespace keturo::widgets
