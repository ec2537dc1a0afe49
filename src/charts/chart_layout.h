#pragma once
// Building blocks shared by the Annex II and the KVI charts: the frame with its axes, ticks and
// tick captions, and small helpers to place boundaries and captions.

#include "charts/chart_definition.h"

#include <string>

namespace keturo::charts::layout {

// The right-hand column with title, reference and notes.
inline constexpr double kColumnLeft = 4300;
inline constexpr double kColumnWidth = 2520;

inline constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
inline constexpr Qt::Alignment kTopCentre = Qt::AlignHCenter | Qt::AlignTop;
inline constexpr Qt::Alignment kCentre = Qt::AlignCenter;
inline constexpr Qt::Alignment kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment kRightMiddle = Qt::AlignRight | Qt::AlignVCenter;
inline constexpr Qt::Alignment kBottomLeft = Qt::AlignLeft | Qt::AlignBottom;
inline constexpr Qt::Alignment kBottomRight = Qt::AlignRight | Qt::AlignBottom;
inline constexpr Qt::Alignment kBottomCentre = Qt::AlignHCenter | Qt::AlignBottom;
inline constexpr Qt::Alignment kTopRight = Qt::AlignRight | Qt::AlignTop;

// The twips of a (size, PS) point.
QPointF at(double size, double ps);
// `point` moved by (dx, dy) twips.
QPointF offset(QPointF point, double dx, double dy);

enum class SizeAxis { Volume, NominalSize };

class ChartBuilder {
public:
    // A frame with both axes, the decade ticks and their captions and the axis captions. The
    // texts of an Annex II chart (id "1" to "9") are written with the names of `edition`.
    ChartBuilder(std::string id, Language language, bool kvi, SizeAxis sizeAxis,
                 DirectiveEdition edition = DirectiveEdition::Ped97_23_EC);

    // A boundary segment, 2 pixels wide (3 for the thick KVI boundary).
    ChartBuilder& line(ChartPoint from, ChartPoint to);
    // A thin pointer line between two places in twips.
    ChartBuilder& pointer(QPointF from, QPointF to);
    ChartBuilder& caption(std::string text, QPointF anchor, CaptionStyle style,
                          Qt::Alignment alignment = kTopLeft);
    // A line caption in a small box.
    ChartBuilder& boxed(std::string text, QPointF anchor, Qt::Alignment alignment = kCentre);
    // A boxed line caption centred on `centre` with a pointer line from the box to `target`.
    ChartBuilder& boxedWithPointer(std::string text, QPointF centre, QPointF target);
    // A caption broken into lines within `width` twips.
    ChartBuilder& wrapped(std::string text, QPointF anchor, double width, CaptionStyle style,
                          Qt::Alignment alignment = kTopLeft);
    // A region name (Times New Roman bold) centred on `anchor`.
    ChartBuilder& region(std::string text, QPointF anchor);
    // A region name in a narrow band, in smaller letters, centred on `anchor`.
    ChartBuilder& band(std::string text, QPointF anchor);
    // A pointer line from the edge of the caption added last to `target`.
    ChartBuilder& pointTo(QPointF target);
    // A caption beside the pressure axis at PS `ps` / under the size axis at size `size`.
    ChartBuilder& pressureTick(std::string text, double ps);
    ChartBuilder& sizeTick(std::string text, double size);
    // "PS = ..." above the right end of the horizontal line at `ps` that ends at `right`.
    ChartBuilder& levelCaption(std::string text, double ps, double right = kRightEdgeX);
    // Title at the top of the right-hand column.
    ChartBuilder& title(std::string text);
    // Lines of text in the right-hand column from `top` downwards; returns the next free top.
    double columnText(std::string text, double top);
    double columnLines(std::initializer_list<std::string_view> lines, double top);
    ChartBuilder& exceptionLine(QPointF from, QPointF to);

    ChartDefinition build() { return std::move(definition_); }

    // A text of this chart as its edition writes it.
    [[nodiscard]] std::string inEdition(std::string text) const;

private:
    ChartDefinition definition_;
};

} // namespace keturo::charts::layout
