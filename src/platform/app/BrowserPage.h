// What the page around the game in the browser asks of it, and tells it: errors always reach
// the browser's console (also after the game turned its log output off), the page hears when
// the first frame is on screen, and the page (and its browser test) can ask where an object
// is, which scene runs and what a setting holds. Only the browser build has it.
#pragma once

#include "platform/core/Engine.h"

namespace cs {

// Links the page to this engine; call once, before the browser runs the frames. The engine
// outlives the page's questions (it lives until the page is closed).
void OpenBrowserPage(Engine& engine);

// Tells the page a frame has been shown (the first one ends the page's loading notice).
void NoteFrameShown();
// Tells the page the game has ended (the player chose to quit): the page says so, since a
// browser tab cannot close itself.
void NoteGameEnded();

}  // namespace cs
