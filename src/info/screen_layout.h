#pragma once
// The fixed-text screens (help, articles, modules, version, disclaimer, publisher) are data: a
// list of items, each a text area, label, frame, shape, line, button or picture with its name,
// place in twips, font and colours. One generic screen builds the widgets from such a list.

#include <cstdint>
#include <span>
#include <string_view>

namespace keturo::info {

// A colour as 0xRRGGBB, or one of the roles below.
using Rgb = std::int32_t;
inline constexpr Rgb kInherit = -1;    // text: the screen's; background: transparent
inline constexpr Rgb kWindowBack = -2; // the system's window background
inline constexpr Rgb kButtonFace = -3; // the system's button face
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kRed = 0xFF0000;
inline constexpr Rgb kDarkRed = 0xC00000;
inline constexpr Rgb kBlue = 0x0000FF;
inline constexpr Rgb kNavy = 0x000080;
inline constexpr Rgb kGreen = 0x00C000;
inline constexpr Rgb kGrey = 0x808080;
inline constexpr Rgb kLightGrey = 0xE0E0E0;
inline constexpr Rgb kSilver = 0xC0C0C0;

enum TextStyle : unsigned { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

struct Font {
    std::string_view family{}; // empty: the screen's font
    double points = 0;
    unsigned style = Plain;
};

inline constexpr Font kInheritFont{};
inline constexpr Font kHelpFont{"Arial", 9.75, Bold};
inline constexpr Font kHeadingFont{"Arial", 11.25, Bold};
inline constexpr Font kSansBig{"MS Sans Serif", 12, Bold};
inline constexpr Font kSansText{"MS Sans Serif", 9.75, Plain};
inline constexpr Font kSansSmall{"MS Sans Serif", 8.25, Plain};
inline constexpr Font kArialSmall{"Arial", 8.25, Plain};
inline constexpr Font kArialSmallBold{"Arial", 8.25, Bold};

enum class ItemKind { TextArea, Label, Frame, Shape, Line, Button, Picture };
enum class PenStyle { Solid, Dash, DashDotDot };

enum ItemFlag : unsigned {
    NoFlags = 0,
    Centred = 1,     // label text centred in its box
    Hidden = 2,      // not visible when the screen opens
    Rounded = 4,     // shape: rounded rectangle
    Hatched = 8,     // shape: upward-diagonal hatch in its fill colour
    Borderless = 16, // frame: no border line
    Wrapped = 32,    // label text wraps within its width
};

struct Item {
    ItemKind kind = ItemKind::Label;
    std::string_view name{};
    std::string_view parent{}; // the frame it sits in; empty: the screen
    // Place in twips relative to the parent's client area; a line gives its two end points.
    // A label with no width is sized to its text.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view text{};
    Font font = kInheritFont;
    Rgb colour = kInherit; // text, line or border
    Rgb back = kInherit;   // background or fill
    unsigned flags = NoFlags;
    int penWidth = 1;
    PenStyle pen = PenStyle::Solid;
};

// How a screen's own close button looks and where it sits (its caption comes from the catalogue).
struct CloseButton {
    std::string_view name = "cmdSluiten";
    int left = 0;
    int top = 0;
    int width = 1575;
    int height = 375;
    Font font = kSansSmall;
};

// A close button of the usual size at its place.
constexpr CloseButton closeAt(int left, int top) {
    return {.left = left, .top = top};
}

struct ScreenLayout {
    std::string_view name{};
    std::span<const Item> items;
    CloseButton close;
    Font font = kHelpFont;
    Rgb back = kWhite;
};

// Short ways to write the items of a layout table.
constexpr Item textArea(std::string_view name, int left, int top, int width, int height,
                        std::string_view text, Font font = kHelpFont, Rgb colour = kInherit) {
    return {.kind = ItemKind::TextArea,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = text,
            .font = font,
            .colour = colour};
}

constexpr Item label(std::string_view name, int left, int top, std::string_view text,
                     Font font = kInheritFont, unsigned flags = NoFlags) {
    return {.kind = ItemKind::Label,
            .name = name,
            .left = left,
            .top = top,
            .text = text,
            .font = font,
            .flags = flags};
}

constexpr Item line(std::string_view name, int x1, int y1, int x2, int y2, int penWidth = 1,
                    PenStyle pen = PenStyle::Solid, Rgb colour = kBlack) {
    return {.kind = ItemKind::Line,
            .name = name,
            .left = x1,
            .top = y1,
            .width = x2,
            .height = y2,
            .colour = colour,
            .penWidth = penWidth,
            .pen = pen};
}

constexpr Item shape(std::string_view name, int left, int top, int width, int height, Rgb fill,
                     unsigned flags = NoFlags) {
    return {.kind = ItemKind::Shape,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .back = fill,
            .flags = flags};
}

constexpr Item button(std::string_view name, int left, int top, int width, int height,
                      std::string_view caption) {
    return {.kind = ItemKind::Button,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = caption};
}

// The same item, placed in a frame.
constexpr Item in(std::string_view frame, Item item) {
    item.parent = frame;
    return item;
}

// The same item with other colours, flags or size.
constexpr Item coloured(Item item, Rgb colour, Rgb back = kInherit) {
    item.colour = colour;
    item.back = back;
    return item;
}
constexpr Item flagged(Item item, unsigned flags) {
    item.flags |= flags;
    return item;
}
constexpr Item sized(Item item, int width, int height) {
    item.width = width;
    item.height = height;
    return item;
}

} // namespace keturo::info
