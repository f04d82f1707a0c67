// The main camera: orthographic, half height 5 world units, drawn for a 1080 x 1920
// portrait reference screen and letterboxed into whatever window it gets.
//
// Screen pixels have their origin at the bottom left of the window (y up). The visible
// 9:16 area is centred in the window; pixels outside it (the bars) still convert, so a
// touch on a bar lands just beyond the edge of the world view.
// Canvas units are reference pixels: (0,0) bottom left, (1080,1920) top right.
#pragma once

#include "platform/core/Math.h"

namespace cs {

class Camera {
public:
    static constexpr float kReferenceWidth = 1080.0f;   // pixels
    static constexpr float kReferenceHeight = 1920.0f;  // pixels
    static constexpr float kHalfHeight = 5.0f;          // world units

    Camera() { SetScreenSize(kReferenceWidth, kReferenceHeight); }

    void SetScreenSize(float widthPixels, float heightPixels);
    float ScreenWidth() const { return screenW_; }
    float ScreenHeight() const { return screenH_; }
    // The letterboxed view in window pixels (x, y of its bottom left, width, height).
    float ViewX() const { return viewX_; }
    float ViewY() const { return viewY_; }
    float ViewWidth() const { return viewW_; }
    float ViewHeight() const { return viewH_; }

    Vec3 Position() const { return position_; }
    void SetPosition(Vec3 p) { position_ = p; }
    float HalfHeight() const { return halfHeight_; }
    void SetHalfHeight(float h) { halfHeight_ = h > 0 ? h : kHalfHeight; }
    float HalfWidth() const { return halfHeight_ * kReferenceWidth / kReferenceHeight; }
    // World units per window pixel.
    float UnitsPerPixel() const { return 2 * halfHeight_ / viewH_; }

    // The world point under a screen point; its z is `depth` in front of the camera
    // (an orthographic camera at z = -10 looking at +z gives z = camera z + depth).
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec2 WorldToCanvas(Vec3 world) const;
    Vec3 CanvasToWorld(Vec2 canvas) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

    // The camera the game draws and converts with.
    static Camera& Main();

private:
    float screenW_ = 0, screenH_ = 0;
    float viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0;
    Vec3 position_{0, 0, -10};
    float halfHeight_ = kHalfHeight;
};

}  // namespace cs
