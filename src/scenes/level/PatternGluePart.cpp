#include "scenes/level/LevelBuild.h"

namespace cs {

void BuildPatternAndGlue(LevelBuild&) {}

}  // namespace cs
