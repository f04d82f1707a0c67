// The panels: PanalBehaviour closes a popup (its card shrinks, then its backdrop hides) and
// serves the privacy notice's accept and read buttons; PanalOpen closes the input gate of the
// dragged tools while its object shows; PanalToUse is the exit panel the back key opens.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class PanalBehaviour : public Behaviour {
public:
    static constexpr float kCloseTime = 0.15f;  // seconds

    Handle<SceneObject> panal;    // the card that shrinks
    Handle<SceneObject> panalbg;  // the backdrop hidden after it

    void RequireFields(RequiredFields& f) const override {
        f.Need("panal", panal);
        f.Need("panalbg", panalbg);
    }

    void CloseBtn();
    // Stores the acceptance, closes, and lets Home show its normal buttons.
    void AccaptPrivacy();
    void VisitPrivacy();

    const OperationTable* Operations() const override;
};

// While its object shows, VideoPanals.touch is false: the dragged tools ignore the finger.
class PanalOpen : public Behaviour {
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

class PanalToUse : public Behaviour {
public:
    static constexpr float kCloseTime = 0.15f;  // seconds
    static Handle<PanalToUse> instance;

    Handle<SceneObject> exitpanal;  // the card
    Handle<SceneObject> exit;       // the whole panel, shown by the back key

    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void RequireFields(RequiredFields& f) const override {
        f.Need("exitpanal", exitpanal);
        f.Need("exit", exit);
    }

    void scalezero();
    void ExitPanal();
    void ExitGame();

    const OperationTable* Operations() const override;
};

}  // namespace cs
