// How a drawing treats the masks of its mask group. Each group is one stencil bit, so there
// are kMaskGroups of them; a group outside 0..kMaskGroups-1 is clamped into that range by the
// renderer, never used as given.
#pragma once

namespace cs {

constexpr int kMaskGroups = 8;  // one stencil bit each

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

}  // namespace cs
