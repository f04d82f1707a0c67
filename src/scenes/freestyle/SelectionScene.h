// The free style choice screen "FreeStyleSelection": three mode cards (spray, glitter,
// pattern), six cases, the select button, the way back to the mode choice and a how-to panel.
#pragma once

namespace cs {

class Engine;

void BuildFreeStyleSelection(Engine& engine);
void RegisterFreeStyleSelection(Engine& engine);

}  // namespace cs
