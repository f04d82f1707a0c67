// A placed sticker and its handles for the tests of references that go away: a Dragobj with
// its "Cage" frame and picture under a case panel, handles on 0.4 x 0.4 colliders at world
// points clear of it, and the error log of the world.
#pragma once

#include <algorithm>
#include <string>

#include "gestures/Dragobj.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "testworld/TestWorld.h"
#include "platform/physics/BoxCollider.h"

namespace cs::gestures_test {

// How many of the errors logged in `w` so far contain `text`.
inline int ErrorsWith(const TestWorld& w, const std::string& text) {
    return static_cast<int>(std::count_if(
        w.Errors().begin(), w.Errors().end(),
        [&](const std::string& error) { return error.find(text) != std::string::npos; }));
}

struct StickerRig {
    TestWorld w;
    SceneObject* sticker = nullptr;  // 1 x 1 at the origin
    SceneObject* cage = nullptr;
    SpriteRenderer* picture = nullptr;
    Dragobj* drag = nullptr;

    StickerRig() {
        SceneObject& panel = w.Create("PP");
        sticker = &w.Create("Sticker", &panel);
        sticker->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        sticker->Add<BoxCollider>().SetSize({2, 2});
        cage = &w.Create("Cage", sticker);
        cage->SetActive(false);
        picture = &w.Create("Picture", sticker).Add<SpriteRenderer>();
        drag = &sticker->Add<Dragobj>();
        drag->Cage = cage;
        drag->spriteRenderer = picture;
    }

    template <class H>
    H& AddHandle(const std::string& name, Vec3 world, SceneObject* target) {
        SceneObject& object = w.Create(name);
        object.GetTransform().SetPosition(world);
        object.Add<BoxCollider>().SetSize({0.4f, 0.4f});
        H& handle = object.Add<H>();
        handle.target = target;
        return handle;
    }

    void Destroy(SceneObject* object) {
        w.engine().Destroy(object);
        w.Frames(1);
    }
};

}  // namespace cs::gestures_test
