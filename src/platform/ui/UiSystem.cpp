/*
 * Draws the interface and finds what a press lands on with two recursive walks that mirror each
 * other. Walk visits a parent before its children, first child first; HitIn tries the last child
 * first and the parent after them, so its first hit is what was drawn last. Both start from the
 * active root canvases in the order SortCanvases keeps, and both apply canvas groups and scroll
 * viewports on the way down. Link connects them to the renderer and the input.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiImage.h"

namespace cs {

namespace {

// World units to canvas units through the main camera.
Affine2 WorldToCanvas() {
    const Camera& cam = Camera::Main();
    // Canvas units per world unit: a half height of 5 and a reference height of 1920 give 1920 /
    // 10 = 192. The offsets below put the camera's position at the middle of the reference screen.
    float k = Camera::kReferenceHeight / (2 * cam.HalfHeight());
    Vec3 p = cam.Position();
    return {
        k, 0, 0, k, Camera::kReferenceWidth / 2 - p.x * k, Camera::kReferenceHeight / 2 - p.y * k};
}

Rect Bounds(const Affine2& m, const Rect& r) {
    // All four corners are needed because the matrix may rotate; the result is then the upright
    // box around the turned rect.
    Vec2 pts[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                   m.Apply({r.x + r.w, r.y + r.h})};
    Vec2 mn = pts[0], mx = pts[0];
    for (Vec2 p : pts) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rects that do not meet get size zero, not a negative one: spans 0 to 100 and 150 to 200 give
    // x0 = 150, x1 = 100 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct DrawState {
    Affine2 adjust;  // world-space change made by pressed buttons above
    float alpha = 1;
    bool clipped = false;
    Rect clip{};
};

// The state is passed by value, so what an object changes in it reaches its own subtree but not
// its siblings. An inactive or destroyed object ends the walk for everything below it.
template <class F>
void Walk(Transform& t, DrawState s, const Affine2& toCanvas, F&& visit) {
    SceneObject& o = t.Object();
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
    for (auto* g : o.GetAll<CanvasGroup>())
        if (g->Enabled()) s.alpha *= g->alpha;
    if (auto* b = o.Get<Button>(); b && b->IsPressed()) {
        const Affine2& w = t.WorldMatrix();
        Affine2 shrink = Affine2::Make({0, 0}, 0, {Button::kPressedScale, Button::kPressedScale});
        // Read from the right: into the button's local space, scaled about its pivot, and back to
        // world. Multiplying onto the adjustment from above lets nested pressed buttons add up. No
        // Transform is touched, so HitIn still tests the button at full size.
        s.adjust = s.adjust * w * shrink * w.Inverse();
    }
    visit(o, s);
    // Set after the visit, so the viewport clips the children but not the scroll view's own
    // graphics. A nested view can only narrow the clip it inherits.
    if (auto* sv = o.Get<ScrollView>()) {
        if (RectTransform* vp = sv->Viewport()) {
            Affine2 m = toCanvas * s.adjust * vp->GetTransform().WorldMatrix();
            Rect r = Bounds(m, vp->LocalRect());
            s.clip = s.clipped ? Intersect(s.clip, r) : r;
            s.clipped = true;
        }
    }
    // Children may be re-ordered by hooks run from drawing (none should): walk a copy.
    std::vector<Transform*> kids = t.Children();
    for (auto* c : kids) Walk(*c, s, toCanvas, visit);
}

// Topmost raycast graphic below `t` containing the world point.
Graphic* HitIn(Transform& t, Vec2 world, bool outside) {
    SceneObject& o = t.Object();
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return nullptr;
    for (auto* g : o.GetAll<CanvasGroup>())
        if (g->Enabled() && !g->blocksRaycasts) return nullptr;
    // Only the children are held to this viewport; the object's own graphics are tested below with
    // the flag from above, which matches the clipping order in Walk.
    bool kidsOutside = outside;
    if (auto* sv = o.Get<ScrollView>())
        if (RectTransform* vp = sv->Viewport())
            kidsOutside = outside || !vp->ContainsWorldPoint(world);
    const auto& kids = t.Children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (Graphic* g = HitIn(**it, world, kidsOutside)) return g;
    if (outside) return nullptr;
    auto graphics = o.GetAll<Graphic>();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget || !g->IsActiveAndEnabled()) continue;
        if (auto* r = o.Get<RectTransform>(); r && r->ContainsWorldPoint(world)) return g;
    }
    return nullptr;
}

}  // namespace

void UiSystem::Register(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) != canvases_.end()) return;
    // Breaks ties in sort order. A canvas that leaves the list and registers again gets a higher
    // number and so is drawn above its equals.
    c->registration = nextRegistration_++;
    canvases_.push_back(c);
    SortCanvases();
}

void UiSystem::Unregister(Canvas* c) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end());
}

// Drawing and hit tests take the list as it stands, so this must run again whenever a listed
// canvas changes its sort order.
void UiSystem::SortCanvases() {
    std::stable_sort(canvases_.begin(), canvases_.end(), [](Canvas* a, Canvas* b) {
        if (a->SortOrder() != b->SortOrder()) return a->SortOrder() < b->SortOrder();
        return a->registration < b->registration;
    });
}

void UiSystem::SyncCanvases() {
    for (auto* c : canvases_) c->SyncToCamera();
}

Graphic* UiSystem::RaycastGraphic(Vec2 screen) const {
    Vec2 world = Camera::Main().ScreenToWorld({screen.x, screen.y, 0}).xy();
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        Canvas* c = *it;
        if (!c->IsRoot() || !c->IsActiveAndEnabled()) continue;
        if (Graphic* g = HitIn(c->GetTransform(), world, false)) return g;
    }
    return nullptr;
}

SceneObject* UiSystem::HitTest(Vec2 screen) const {
    Graphic* g = RaycastGraphic(screen);
    if (!g) return nullptr;
    for (SceneObject* o = &g->Object(); o; o = o->Parent()) {
        if (auto* b = o->Get<Button>(); b && b->IsActiveAndEnabled()) return o;
        if (auto* s = o->Get<ScrollView>(); s && s->IsActiveAndEnabled()) return o;
        // Checked after the button and scroll view, so those on the canvas object itself still
        // count. A nested canvas also stops the climb, which keeps its presses from the scroll
        // views of the outer one.
        if (o->Get<Canvas>()) break;
    }
    // A bare raycast target takes the press too, so a plain backdrop keeps taps from the world
    // beneath it.
    return &g->Object();
}

Vec2 UiSystem::PointerScreen() const {
    return engine_.System<Input>().PointerPosition();
}

bool UiSystem::PointerCancelled() const {
    const Input& in = engine_.System<Input>();
    for (int i = 0; i < in.TouchCount(); ++i)
        if (in.GetTouch(i).phase == TouchPhase::Cancelled) return true;
    return false;
}

void UiSystem::Link() {
    // A second pass would add the drawable, hit tester and locator twice.
    if (linked_) return;
    linked_ = true;
    // The renderer and the input live as long as the engine, like this system: no removal.
    engine_.System<Renderer>().AddDrawable(this);
    Input& in = engine_.System<Input>();
    in.AddHitTester(kHitPriority, [this](Vec2 s) { return HitTest(s); });
    in.AddLocator(kHitPriority, [](SceneObject& o) -> std::optional<ScreenPlace> {
        auto* r = o.Get<RectTransform>();
        if (!r || !CanvasOf(o)) return std::nullopt;
        Rect sr = r->ScreenRect();
        ScreenPlace place;
        place.bounds = {{sr.x, sr.y}, {sr.x + sr.w, sr.y + sr.h}};
        place.point = place.bounds.Center();
        return place;
    });
}

void UiSystem::Step(FrameStage, float) {
    SyncCanvases();
}

std::vector<Graphic*> UiSystem::DrawOrder() const {
    std::vector<Graphic*> out;
    for (auto* c : canvases_) {
        if (!c->IsRoot() || !c->IsActiveAndEnabled()) continue;
        Walk(c->GetTransform(), {}, WorldToCanvas(), [&](SceneObject& o, const DrawState&) {
            for (auto* g : o.GetAll<Graphic>())
                if (g->IsActiveAndEnabled()) out.push_back(g);
        });
    }
    return out;
}

void UiSystem::Draw(Renderer& renderer) {
    // Step synced at the input stage; syncing again picks up camera moves made later in the frame,
    // before any matrix is read.
    SyncCanvases();
    const Affine2 toCanvas = WorldToCanvas();
    const Camera& cam = Camera::Main();
    // Screen pixels per canvas unit: a view 960 pixels high over a reference height of 1920 gives
    // 0.5.
    float raster = cam.ViewHeight() / Camera::kReferenceHeight;
    for (auto* c : canvases_) {
        if (!c->IsRoot() || !c->IsActiveAndEnabled()) continue;
        Walk(c->GetTransform(), {}, toCanvas, [&](SceneObject& o, const DrawState& s) {
            Button* button = o.Get<Button>();
            UiImage* target = button ? button->TargetGraphic() : nullptr;
            for (auto* g : o.GetAll<Graphic>()) {
                if (!g->IsActiveAndEnabled()) continue;
                UiDrawContext ctx;
                ctx.renderer = &renderer;
                ctx.toCanvas = toCanvas * s.adjust * o.GetTransform().WorldMatrix();
                ctx.alpha = s.alpha;
                // Only graphics on the button's own object are compared with its target, so a
                // label on a child object keeps its colour when the button is disabled.
                if (button && g == target && !button->IsInteractable())
                    ctx.tint = button->disabledTint;
                ctx.clipped = s.clipped;
                ctx.clip = s.clip;
                ctx.rasterScale = raster;
                ctx.owner = &o;
                g->Draw(ctx);
            }
        });
    }
}

void InstallUi(Engine& engine) {
    auto& ui = engine.AddSystem<UiSystem>(std::make_unique<UiSystem>(engine), {FrameStage::Input});
    ui.Link();
}

}  // namespace cs
