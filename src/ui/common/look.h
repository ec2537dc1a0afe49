#pragma once
// The look the screens share: fonts by their design names (substituted by metric-compatible
// fonts at start-up), the help buttons on the frames' top edges, the web-link labels, and a few
// widget kinds the layouts need.

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace keturo::ui {

inline const QString kArial = QStringLiteral("Arial");
inline const QString kTimes = QStringLiteral("Times New Roman");
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

enum FontStyle : unsigned { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

QFont screenFont(const QString& family, double points, unsigned style = Plain);

// Registers the font substitutions once per process.
void registerFonts();

// A help button on the top edge of a data-entry frame: white, Arial 6.75 pt bold.
QPushButton* makeHelpButton(QWidget* parent, const QString& name, const QString& caption,
                            const QString& toolTip);

// A web-link label: Times New Roman 12 pt underlined, #0000C0, transparent, normal pointer.
QLabel* makeLinkLabel(QWidget* parent, const QString& name, const QString& caption,
                      const QString& toolTip);

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text);

// A check box whose caption wraps onto more lines when its box is high enough, as long
// captions on the main screens do; text() stays the caption as written.
class WrappingCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override;
};

// A label that reports presses, for the web links.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void pressed();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace keturo::ui
