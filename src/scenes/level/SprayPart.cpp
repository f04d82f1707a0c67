#include "scenes/level/LevelBuild.h"

namespace cs {

void BuildSprayTools(LevelBuild&) {}

}  // namespace cs
