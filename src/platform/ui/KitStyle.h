// The look every menu, panel and counter shares: the palette of the art direction, the
// text sizes, and the colours of each button style. Kit builders (KitButton.h, KitPanel.h,
// KitSwitch.h, KitCounter.h, KitLevelButton.h) take their colours and sizes from here.
#pragma once

#include "platform/core/Math.h"

namespace cs {

enum class ButtonStyle { Pink, Violet, Gold, Green, White };

namespace Kit {

// ---- palette ----
inline const Color Pink = Color::Hex("#FF5C8A");
inline const Color PinkDark = Color::Hex("#C2185B");
inline const Color Violet = Color::Hex("#7C4DFF");
inline const Color VioletDark = Color::Hex("#4A25B8");
inline const Color Gold = Color::Hex("#FFB300");
inline const Color GoldDark = Color::Hex("#B87800");
inline const Color Green = Color::Hex("#2ECC71");
inline const Color GreenDark = Color::Hex("#1E8E4E");
inline const Color White = Color::Hex("#FFFFFF");
inline const Color WhiteEdge = Color::Hex("#D9C6D1");
inline const Color Ink = Color::Hex("#4A2C40");  // text on light
inline const Color Blush = Color::Hex("#FFE8F1");
inline const Color Sky = Color::Hex("#E9F3FF");
inline const Color Cream = Color::Hex("#FFF6DD");
inline const Color Lilac = Color::Hex("#EFE7FF");
inline const Color Locked = Color::Hex("#A898C4");  // a level not open yet
inline const Color LockedEdge = Color::Hex("#7A6A98");
inline const Color Backdrop{0.18f, 0.08f, 0.14f, 0.6f};  // dims the screen behind a panel

// ---- text ----
constexpr int kTitleSize = 96;
constexpr int kHeadingSize = 64;
constexpr int kButtonTextSize = 44;
constexpr int kSmallTextSize = 32;
inline constexpr const char* kTitleFont = "Comfortaa-Bold";
inline constexpr const char* kSmallFont = "Quicksand";

// ---- shapes ----
constexpr float kButtonRadius = 0.4f;  // of the height
constexpr float kEdgeHeight = 6;       // the darker bottom edge, reference pixels
constexpr float kCardRadius = 48;

struct StyleColors {
    Color face;
    Color edge;
    Color text;  // labels and icons
};
inline StyleColors ColorsOf(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Pink:
            return {Pink, PinkDark, White};
        case ButtonStyle::Violet:
            return {Violet, VioletDark, White};
        case ButtonStyle::Gold:
            return {Gold, GoldDark, White};
        case ButtonStyle::Green:
            return {Green, GreenDark, White};
        case ButtonStyle::White:
            return {White, WhiteEdge, Ink};
    }
    return {Pink, PinkDark, White};
}

}  // namespace Kit
}  // namespace cs
