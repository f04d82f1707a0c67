// A small free-style fixture: placed stickers (a Dragobj with its "Cage" frame, a picture and
// a 1 x 1 collider) under a case parent at the origin, handles with their own colliders, and
// a finger driven in exact screen pixels (192 pixels a world unit, (540, 960) at the origin).
#pragma once

#include "gestures/Dragobj.h"
#include "platform/core/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "testworld/TestWorld.h"

namespace cs::gestures_test {

constexpr float kDt = 1.0f / 60;          // the test world's step, seconds
constexpr float kPixelsPerUnit = 192.0f;  // reference screen

struct Sticker {
    SceneObject* object = nullptr;
    Dragobj* drag = nullptr;
    SceneObject* cage = nullptr;
    SpriteRenderer* picture = nullptr;
};

class GestureWorld {
public:
    TestWorld w;
    SceneObject* casePanel = nullptr;  // "PP": parent of the placed items

    GestureWorld() { casePanel = &w.Create("PP"); }

    Sticker MakeSticker(const std::string& name, Vec3 local) {
        Sticker s;
        s.object = &w.Create(name, casePanel);
        s.object->GetTransform().SetLocalPosition(local);
        s.object->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        s.object->Add<BoxCollider>().SetSize({2, 2});  // 1 x 1 world at scale 0.5
        s.cage = &w.Create("Cage", s.object);
        s.cage->SetActive(false);
        s.picture = &w.Create("Picture", s.object).Add<SpriteRenderer>();
        s.drag = &s.object->Add<Dragobj>();
        s.drag->Cage = s.cage;
        s.drag->spriteRenderer = s.picture;
        return s;
    }

    // A handle object with a small collider at a world point (a root object: local = world).
    template <class H>
    H& MakeHandle(const std::string& name, Vec3 world, SceneObject* target) {
        SceneObject& o = w.Create(name);
        o.GetTransform().SetPosition(world);
        o.Add<BoxCollider>().SetSize({0.4f, 0.4f});
        H& h = o.Add<H>();
        h.target = target;
        return h;
    }

    static Vec2 Pixels(Vec3 world) { return Camera::Main().WorldToScreen(world).xy(); }

    // ---- finger 0 in pixels; each call runs one frame ----
    void PressPixels(Vec2 p, int finger = 0) {
        finger_[finger] = p;
        w.input().PressFinger(finger, p);
        w.Frames(1);
    }
    void MoveBy(Vec2 d, int finger = 0) {
        finger_[finger] = finger_[finger] + d;
        w.input().MoveFinger(finger, finger_[finger]);
        w.Frames(1);
    }
    // Both fingers in one frame.
    void MoveBoth(Vec2 d0, Vec2 d1) {
        finger_[0] = finger_[0] + d0;
        finger_[1] = finger_[1] + d1;
        w.input().MoveFinger(0, finger_[0]);
        w.input().MoveFinger(1, finger_[1]);
        w.Frames(1);
    }
    void ReleaseFinger(int finger = 0) {
        w.input().ReleaseFinger(finger);
        w.Frames(1);
    }
    Vec2 Finger(int finger = 0) const { return finger_[finger]; }

private:
    Vec2 finger_[2];
};

}  // namespace cs::gestures_test
