#include "level/AlphaDilate.h"

#include <memory>

#include "platform/base/Assert.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shaders.h"

namespace cs {
namespace {

// The command list's temporaries, by the names its shader passes know them.
constexpr const char* kSourceTarget = "_AlphaDilateSource";
constexpr const char* kTemp1Target = "_AlphaDilateTemp1";
constexpr const char* kTemp2Target = "_AlphaDilateTemp2";
constexpr int kCameraSize = -1;  // a temporary as large as the camera's picture

bool SameShape(const RenderTargetPtr& target, const RenderTarget& like) {
    return target && target->Width() == like.Width() && target->Height() == like.Height() &&
           target->Bilinear() == like.Bilinear();
}

}  // namespace

// ---------------------------------------------------------------- AlphaDilate

Renderer& AlphaDilate::GetRenderer() const {
    return Object().GetEngine().System<Renderer>();
}

void AlphaDilate::OnStarted() {
    if (!cam) cam = Object().Get<SceneCamera>();
    CS_FAIL_IF(!cam, "AlphaDilate on '", Name(),
               "': the object has no SceneCamera; nothing is dilated");
    dilateMaterial = GetRenderer().CreateMaterial(kShaderAlphaDilate);
    AttachEffect();
}

void AlphaDilate::OnEnabled() {
    // The first enable comes before the start, which attaches; later ones attach here.
    if (dilateMaterial) AttachEffect();
}

void AlphaDilate::OnDisabled() {
    DetachEffect();
}

void AlphaDilate::OnDestroyed() {
    DetachEffect();
    ReleaseTargets();
}

void AlphaDilate::AttachEffect() {
    if (effectId_ != 0 || !cam) return;
    Renderer* renderer = &GetRenderer();
    Handle<AlphaDilate> self(this);
    effectId_ = renderer->AddImageEffect(
        cam->View(), [self, renderer](RenderTarget& source, RenderTarget& dest) {
            if (AlphaDilate* dilate = self.Get())
                dilate->Dilate(source, dest);
            else
                renderer->Blit(*source.Color(), dest);
        });
}

void AlphaDilate::DetachEffect() {
    if (effectId_ == 0) return;
    GetRenderer().RemoveImageEffect(effectId_);
    effectId_ = 0;
}

void AlphaDilate::Dilate(RenderTarget& source, RenderTarget& dest) {
    Renderer& renderer = GetRenderer();
    if (!cam) {
        // The camera went away under us: the picture passes unchanged.
        renderer.Blit(*source.Color(), dest);
        return;
    }
    // Kept from frame to frame; a frame of another size (the window was resized) gets new ones
    // of its own size, since a pass between targets of different sizes would stretch or crop.
    if (!SameShape(temp1, source) || !SameShape(temp2, source)) {
        ReleaseTargets();
        temp1 = renderer.GetTemporary(source.Width(), source.Height(), source.Bilinear());
        temp2 = renderer.GetTemporary(source.Width(), source.Height(), source.Bilinear());
    }
    const Material* material = dilateMaterial.get();
    renderer.Blit(*source.Color(), *temp1, material);
    renderer.Blit(*temp1->Color(), *temp2, material);
    renderer.Blit(*temp2->Color(), dest, material);
}

void AlphaDilate::ReleaseTargets() {
    if (!temp1 && !temp2) return;
    Renderer& renderer = GetRenderer();
    if (temp1) renderer.ReleaseTemporary(std::move(temp1));
    if (temp2) renderer.ReleaseTemporary(std::move(temp2));
    temp1.reset();
    temp2.reset();
}

// ---------------------------------------------------------------- AlphaDilateCommandBuffer

CommandListPtr AlphaDilateCommandBuffer::commandBuffer;

namespace {
ResetEntry resetAlphaDilateList{[] { AlphaDilateCommandBuffer::commandBuffer = nullptr; }};
}  // namespace

Renderer& AlphaDilateCommandBuffer::GetRenderer() const {
    return Object().GetEngine().System<Renderer>();
}

void AlphaDilateCommandBuffer::Build() {
    if (!cam) cam = Object().Get<SceneCamera>();
    if (cam) view_ = &cam->View();
    if (!cam || commandBuffer) return;
    dilateMaterial = GetRenderer().CreateMaterial(kShaderAlphaDilate);
    auto list = std::make_shared<CommandList>(kListName);
    for (const char* name : {kSourceTarget, kTemp1Target, kTemp2Target})
        list->GetTemporaryRT(name, kCameraSize, kCameraSize, true);
    list->Blit(CommandList::kCurrentActive, kSourceTarget);
    list->Blit(kSourceTarget, kTemp1Target, dilateMaterial);
    list->Blit(kTemp1Target, kTemp2Target, dilateMaterial);
    list->Blit(kTemp2Target, CommandList::kCameraTarget);
    for (const char* name : {kSourceTarget, kTemp1Target, kTemp2Target})
        list->ReleaseTemporaryRT(name);
    commandBuffer = std::move(list);
}

bool AlphaDilateCommandBuffer::Attached() const {
    if (!view_) return false;
    for (const auto& list : GetRenderer().CommandLists(*view_, kStage))
        if (list && list->Name() == kListName) return true;
    return false;
}

void AlphaDilateCommandBuffer::OnEnabled() {
    // Also the first hook of a new behaviour: the camera is taken here, before the start.
    Build();
    if (!cam || Attached()) return;
    GetRenderer().AddCommandList(*view_, kStage, commandBuffer);
}

void AlphaDilateCommandBuffer::OnStarted() {
    Build();
    CS_FAIL_IF(!cam, "AlphaDilateCommandBuffer on '", Name(),
               "': the object has no SceneCamera; nothing is dilated");
}

void AlphaDilateCommandBuffer::OnFrame() {
    if (!cam) {
        // The camera component went away: so does the dilation of its picture.
        Detach();
        view_ = nullptr;
        return;
    }
    Renderer& renderer = GetRenderer();
    const auto& lists = renderer.CommandLists(*view_, kStage);
    if (lists.empty() || (lists.back() && lists.back()->Name() == kListName)) return;
    // Something was added after it: the dilation goes back to the end.
    renderer.RemoveCommandList(*view_, kStage, commandBuffer);
    renderer.AddCommandList(*view_, kStage, commandBuffer);
}

void AlphaDilateCommandBuffer::Detach() {
    Build();
    if (!Attached()) return;
    GetRenderer().RemoveCommandList(*view_, kStage, commandBuffer);
}

void AlphaDilateCommandBuffer::OnDisabled() {
    Detach();
}

void AlphaDilateCommandBuffer::OnDestroyed() {
    Detach();
}

}  // namespace cs
