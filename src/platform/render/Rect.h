// An axis-aligned rectangle: its bottom-left corner and its size, in whatever units the user
// says (world units, canvas units, texture uv). A negative size is allowed (a mirrored uv
// rectangle), but Contains only means something for a rectangle of positive size.
#pragma once

#include "platform/core/Math.h"

namespace cs {

// x, y of the bottom-left corner and the size, in whatever units the user says.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const Rect&) const = default;
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
};

}  // namespace cs
