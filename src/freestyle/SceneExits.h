// The ways out of a free style scene (spray and glitter, the pattern cut): to the shop after
// the celebration, or home to the free style choice. Each scene leaves once: it keeps a
// SceneExit, and a second press while it is on its way out does nothing more.
#pragma once

#include "platform/core/Handle.h"

namespace cs {

class Engine;
class SceneObject;

class SceneExit {
public:
    // Marks the scene as leaving; false when it already is.
    bool Start() {
        if (leaving_) return false;
        leaving_ = true;
        return true;
    }
    bool Leaving() const { return leaving_; }

private:
    bool leaving_ = false;
};

// The counts of placed stickers and accessories start again from 0.
void ClearDecorationCounts();
// The shop button: marks the scene as leaving (false, doing nothing more, when it already is),
// clears the counts and shows the celebration's particles; the scene calls LeaveForShop once
// they have played.
bool CelebrateBeforeShop(SceneExit& exit, const Handle<SceneObject>& particles);
// GameManager.PackaAdd is set and the loading screen takes the player to "Shop".
void LeaveForShop(Engine& engine);
// The home button: the tap sound, the counts cleared, PackaAdd, the loading screen to
// "FreeStyleSelection", and the "_home_btn_click" event pair named after the scene being left
// (the scene changes after this call).
void LeaveForSelection(Engine& engine);

}  // namespace cs
