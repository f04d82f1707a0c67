// The pattern cut scene "PatCutScene" (the CutPatreanScene controller and what it shows).
#pragma once

#include "platform/core/Engine.h"

namespace cs {

void BuildPatCutScene(Engine& engine);
void RegisterPatCutScene(Engine& engine);

}  // namespace cs
