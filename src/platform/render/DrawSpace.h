// The units a drawing, a mask or a sprite is given in. Canvas drawings always draw over the
// world ones, whatever their sorting; do not mix the units of two spaces in one drawing.
#pragma once

namespace cs {

// World: world units through the main camera. Canvas: reference pixels of the letterboxed
// view, (0,0) bottom left to (1080,1920) top right; always drawn over the world.
enum class DrawSpace { World = 0, Canvas = 1 };

}  // namespace cs
