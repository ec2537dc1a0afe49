#pragma once
// An option button whose long caption wraps onto more lines within its box, as the
// storage-purpose options of the KVI screen need; text() stays the caption as written.

#include <QRadioButton>

namespace keturo::kvi {

class WrappingRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override;
};

} // namespace keturo::kvi
