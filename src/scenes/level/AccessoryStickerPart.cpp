#include "scenes/level/LevelBuild.h"

namespace cs {

void BuildAccessoriesAndStickers(LevelBuild&) {}

}  // namespace cs
