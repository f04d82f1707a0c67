// MoveShelf: a two-page shelf of interface buttons. NextPanal slides the shelf content to its
// second page and PrivPanal back to the first, each over 0.3 s; when a slide ends, the button
// that leads further the same way stops being interactable and the other one becomes so.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class Button;
class SceneObject;

class MoveShelf : public Behaviour {
public:
    static constexpr float kSecondPageX = -788.0f;  // local x of the content, canvas units
    static constexpr float kFirstPageX = 0.0f;
    static constexpr float kSlideTime = 0.3f;  // seconds

    Handle<SceneObject> target;  // the shelf content
    Handle<Button> Next;
    Handle<Button> Priv;

    void NextPanal();
    void PrivPanal();

    void RequireFields(RequiredFields& fields) const override;
    const OperationTable* Operations() const override;

private:
    // Slides the content to local x `contentX`; at the end Next is interactable when
    // `nextOpen`, Priv when not.
    void Slide(float contentX, bool nextOpen);
    void SwapButtons(bool nextOpen);
    // A button that is unset or gone is an error naming `field`.
    void SetInteractable(const Handle<Button>& button, const char* field, bool on) const;
};

}  // namespace cs
