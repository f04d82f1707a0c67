// GliterBehave: sits on the glitter bottle's spray collider and lays the chosen glitter on the
// case. A hidden glitter cell (tag "Gliterobj", a sprite renderer, transparent at first) that
// the spray touches takes the picture Pic and fades in, and is named "Opened" once shown; a
// shown cell is re-pictured: it takes Pic at the end of a 0.2 s fade, so a cell sprayed again
// with the glitter it already has looks the same.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Sprite.h"

namespace cs {

class GliterBehave : public Behaviour {
public:
    static constexpr const char* kCellTag = "Gliterobj";
    static constexpr const char* kShownName = "Opened";
    static constexpr float kFadeTime = 0.2f;  // seconds

    // ---- set by the scene and by GliterClick ----
    SpritePtr Pic;  // the glitter picture laid on cells

    void RequireFields(RequiredFields& fields) const override;
    void OnTriggerStart(Collider& other) override;

private:
    bool toldNoPicture_ = false;  // a missing Pic is logged once, not at every cell
};

}  // namespace cs
