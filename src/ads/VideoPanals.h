// VideoPanals: the shared panels of the rewarded offers and the program-wide input gate.
// `touch` is true when the program starts; while a panel is open it is false and every
// dragged tool and gesture ignores presses and drags (releases are never gated).
// The panels are scene objects set by the scene, each optional: an operation that meets one
// that is not set skips it. An offer tapped without internet shows `no_internet`.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class VideoPanals : public Behaviour {
public:
    static bool touch;
    static bool ads;  // cleared by the mode buttons; nothing reads it
    static Handle<VideoPanals> instance;

    Handle<SceneObject> videoPanel;
    Handle<SceneObject> videoPanel_scene;
    Handle<SceneObject> ExitPanal;
    Handle<SceneObject> no_internet;
    Handle<SceneObject> no_video;

    // Hides videoPanel and videoPanel_scene.
    void NoVideo();
    // Tap sound, a rewarded request for WatchVideo.callBackObject, then NoVideo.
    void ShowVideo();
    void WatchVideorewardadd();
    // Hides ExitPanal.
    void Eixtt();
    // Tap sound; the first child of the panel named `panel` (one of the panels above) shrinks
    // to nothing over 0.1 s, then the panel is hidden. An unknown name is a logged error.
    void scalezero(const std::string& panel);

    void OnStarted() override;
    void OnDestroyed() override;
    const OperationTable* Operations() const override;
};

}  // namespace cs
