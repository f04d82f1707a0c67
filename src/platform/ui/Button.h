// A pressable interface element. A click fires when the finger is released over the same
// button it pressed, while the button is interactable (its own flag and every canvas
// group above); it calls the bound operations (target behaviour, operation name,
// argument) in order, then the click listeners.
//
// Pressed look: while held the button draws at 95 % of its size about its pivot (the
// Transform's scale is not touched, so tweens on it are safe), its bottom-edge object
// is hidden and its graphic may swap to a pressed sprite. Dragging further than the drag
// threshold inside a scroll view hands the drag to the scroll view and drops the click.
// Non-interactable buttons still catch presses (they are drawn there) and do nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Listeners.h"
#include "platform/core/Operations.h"
#include "platform/input/OperationBound.h"
#include "platform/render/Sprite.h"

namespace cs {

class SceneObject;
class ScrollView;
class UiImage;

class Button : public Behaviour, public OperationBound {
public:
    static constexpr float kPressedScale = 0.95f;
    static constexpr float kDragThreshold = 20.0f;  // reference pixels

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Own flag, canvas groups above, and live.
    bool IsInteractable() const;

    // ---- what a click does ----
    struct Binding {
        Handle<Behaviour> target;
        std::string operation;
        OpArg argument;
    };
    void Bind(Behaviour& target, std::string operation, OpArg argument = {});
    void ClearBindings() { bindings_.clear(); }
    const std::vector<Binding>& Bindings() const { return bindings_; }
    // The first binding's operation (empty when none): how the scenario driver finds it.
    const std::string& BoundOperation() const override;

    [[nodiscard]] Subscription AddClickListener(std::function<void()> fn) {
        return clicked_.Add(std::move(fn));
    }
    // What a completed tap does; nothing when not interactable.
    void Click();

    // ---- look ----
    // The graphic that shows the state (defaults to the image on this object).
    void SetTargetGraphic(UiImage* image);
    UiImage* TargetGraphic() const;
    // Shown while pressed instead of the graphic's sprite (the art without its edge).
    SpritePtr pressedSprite;
    // The darker bottom edge, hidden while pressed.
    void SetEdge(SceneObject* edge);
    // Greyed tint multiplied in while not interactable.
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.6f};

    bool IsPressed() const { return pressed_; }

    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    void OnDisabled() override;

private:
    void SetPressedLook(bool on);

    bool interactable_ = true;
    bool pressed_ = false;
    bool dragging_ = false;  // handed to a scroll view
    Vec2 pressAt_{};         // canvas units
    std::vector<Binding> bindings_;
    Listeners<> clicked_;
    Handle<UiImage> graphic_;
    Handle<SceneObject> edge_;
    SpritePtr releasedSprite_;
    Handle<ScrollView> scroll_;
};

}  // namespace cs
