// Two ways to put the alpha dilation ("Custom/AlphaDilate") on the camera, so that every frame
// spreads its coverage a few texels outward and the see-through seams between painted cells
// close. Each goes on the object that carries the SceneCamera and does nothing (with an error
// naming the object) without one.
//
// AlphaDilate: an image effect of three dilation passes through two intermediate targets that
// it keeps (re-made when the frame size changes, so a resized window is neither stretched nor
// cropped) and gives back to the renderer when it is destroyed; the engine's teardown at quit
// destroys it too.
//
// AlphaDilateCommandBuffer: one command list named "AlphaDilate", shared by every instance and
// built once, that copies the camera's picture, dilates it twice and copies it back. It sits at
// the camera's after-image-effects stage while a behaviour is enabled and is moved back to the
// end of that stage every frame, so the dilation runs last. Lists are matched by name.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/render/CommandList.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneCamera.h"

namespace cs {

class Renderer;

// Three dilation passes as an image effect of the camera.
class AlphaDilate : public Behaviour {
public:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void AttachEffect();
    void DetachEffect();
    // source → temp1 → temp2 → dest, each through the dilation.
    void Dilate(RenderTarget& source, RenderTarget& dest);
    void ReleaseTargets();
    Renderer& GetRenderer() const;

    Handle<SceneCamera> cam;
    MaterialPtr dilateMaterial;
    RenderTargetPtr temp1, temp2;
    int effectId_ = 0;  // the renderer's id of the attached effect; 0: none
};

// The shared "AlphaDilate" command list at the camera's after-image-effects stage.
class AlphaDilateCommandBuffer : public Behaviour {
public:
    static constexpr const char* kListName = "AlphaDilate";
    static constexpr CameraEvent kStage = CameraEvent::AfterImageEffects;

    // One list for the whole program, built by the first instance that has a camera; it keeps
    // that instance's material.
    static CommandListPtr commandBuffer;

    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    // Takes the camera of this object if none yet; builds the shared list if there is none.
    void Build();
    void Detach();
    bool Attached() const;  // a list named "AlphaDilate" is at the stage of view_
    Renderer& GetRenderer() const;

    Handle<SceneCamera> cam;
    MaterialPtr dilateMaterial;
    // The camera whose stage holds the list: it outlives the SceneCamera (an object destroyed
    // with its camera may lose the component before this behaviour is disabled).
    Camera* view_ = nullptr;
};

}  // namespace cs
