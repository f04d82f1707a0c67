// FreeStyleSelection: the free style choice screen. It opens with both banners up (the bottom
// one not hidden by adverts) and asks for the rating prompt. The mode buttons store
// "ModeNumber" (spray 0 and glitter 1 are reported, any other key is stored quietly); the back
// button leaves for "ModeSelection" through "Loading", marking the first run done.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class FreeStyleSelection : public Behaviour {
public:
    static constexpr const char* kModeKey = "ModeNumber";
    static constexpr float kShrinkTime = 0.3f;  // seconds

    // ---- set by the scene ----
    Handle<SceneObject> img;  // shrunk away by scalezero
    Handle<SceneObject> bgs;  // hidden once img has shrunk

    // ---- operations ----
    void Modebutton();
    void MoveTOMode();
    void setPrefabs(int PrefabKey);
    void scalezero();
    void ShoWRewarded();

    void OnStarted() override;
    const OperationTable* Operations() const override;
};

}  // namespace cs
