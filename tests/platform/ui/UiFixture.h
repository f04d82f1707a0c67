// A test world with one screen canvas on a 1080 x 1920 screen (canvas units = screen
// pixels), and helpers to place elements and to touch them.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSystem.h"
#include "testworld/TestWorld.h"

namespace cs {

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Camera::Main().SetScreenSize(Camera::kReferenceWidth, Camera::kReferenceHeight);
        canvas = &CreateCanvas(w.engine(), "Canvas");
    }

    SceneObject& Element(SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
        UiElementDef d;
        d.name = name;
        d.anchoredPosition = pos;
        d.sizeDelta = size;
        return CreateUiElement(w.engine(), parent, d);
    }
    SceneObject& Root() { return canvas->Object(); }
    UiSystem& Ui() { return *UiSystem::Of(w.engine()); }

    // Canvas point -> screen pixel is the identity on the reference screen; these go
    // through the camera anyway so a test may change the screen size.
    static Vec2 Screen(Vec2 canvasPoint) { return Camera::Main().CanvasToScreen(canvasPoint); }
    static Vec2 CentreOf(SceneObject& o) {
        Rect r = o.Get<RectTransform>()->ScreenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    void Press(Vec2 screen) {
        w.input().PressFinger(0, screen);
        w.Frames(1);
    }
    void Move(Vec2 screen) {
        w.input().MoveFinger(0, screen);
        w.Frames(1);
    }
    void Release() {
        w.input().ReleaseFinger(0);
        w.Frames(1);
    }
    void Tap(Vec2 screen) {
        Press(screen);
        Release();
    }

    TestWorld w;
    Canvas* canvas = nullptr;
};

}  // namespace cs
