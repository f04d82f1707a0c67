/*
 * Fits a 9:16 view into the window and converts points between window pixels, canvas units and the
 * world. SetScreenSize works out the view rectangle and the conversions build on it, so it must be
 * called again when the window size changes.
 */
#include "platform/core/Camera.h"

#include "platform/core/ResetList.h"

namespace cs {
namespace {
Camera g_main;
ResetEntry resetMain{[] { g_main = Camera{}; }};
}  // namespace

Camera& Camera::Main() {
    return g_main;
}

void Camera::SetScreenSize(float w, float h) {
    // A size of at least 1 keeps the view from being 0, which the conversions divide by.
    screenW_ = w > 1 ? w : 1;
    screenH_ = h > 1 ? h : 1;
    float aspect = kReferenceWidth / kReferenceHeight;
    // A 1920 x 1080 window is too wide: the view is 1080 x 0.5625 = 607.5 wide and starts at x =
    // 656.25.
    if (screenW_ / screenH_ > aspect) {  // too wide: bars left and right
        viewH_ = screenH_;
        viewW_ = screenH_ * aspect;
    } else {  // too tall: bars top and bottom
        viewW_ = screenW_;
        viewH_ = screenW_ / aspect;
    }
    viewX_ = (screenW_ - viewW_) / 2;
    viewY_ = (screenH_ - viewH_) / 2;
}

Vec3 Camera::ScreenToWorld(Vec3 s) const {
    float upp = UnitsPerPixel();
    float x = position_.x + (s.x - viewX_ - viewW_ / 2) * upp;
    float y = position_.y + (s.y - viewY_ - viewH_ / 2) * upp;
    return {x, y, position_.z + s.z};
}

Vec3 Camera::WorldToScreen(Vec3 w) const {
    float ppu = 1.0f / UnitsPerPixel();
    return {viewX_ + viewW_ / 2 + (w.x - position_.x) * ppu,
            viewY_ + viewH_ / 2 + (w.y - position_.y) * ppu, w.z - position_.z};
}

Vec2 Camera::ScreenToCanvas(Vec2 s) const {
    return {(s.x - viewX_) * kReferenceWidth / viewW_, (s.y - viewY_) * kReferenceHeight / viewH_};
}

Vec2 Camera::CanvasToScreen(Vec2 c) const {
    return {viewX_ + c.x * viewW_ / kReferenceWidth, viewY_ + c.y * viewH_ / kReferenceHeight};
}

Vec2 Camera::WorldToCanvas(Vec3 w) const {
    return ScreenToCanvas(WorldToScreen(w).xy());
}

Vec3 Camera::CanvasToWorld(Vec2 c) const {
    Vec2 s = CanvasToScreen(c);
    // Depth 0 puts the point at the camera's own z.
    return ScreenToWorld({s.x, s.y, 0});
}

}  // namespace cs
