// The way a path tween (Tweens::Path, LocalPath) takes through its waypoints: straight lines
// or a Catmull-Rom curve through every waypoint. Either way the tween moves at an even speed
// along the way and ends exactly on the last waypoint.
#pragma once

namespace cs {

enum class PathType { Linear, CatmullRom };

}  // namespace cs
