// FreeStyle: the controller of the free style scene ("freeStyleGameplay"). It shows the case
// stored in "CaseNumber" and the first stage of the mode stored in "ModeNumber" (0 spray, 1
// glitter, whose first tool comes 1.3 s after the glitter tools), then the Next buttons lead
// through the accessories (Panals[3]) and the stickers (Panals[4]) to the shop. The home
// button leaves for the free style selection at any time.
//
// A stored case or mode without its element in the scene's arrays (a store from an older
// game, a hand-edited one) is logged naming the key and its value, and the scene plays case 0
// or mode 0. A mode without a first tool (2, the pattern mode, belongs to another scene) only
// shows its panel; every step that reaches into an array skips an entry the scene lacks. The
// shop and home buttons act once: a second press while the scene is leaving does nothing.
#pragma once

#include <vector>

#include "freestyle/SceneExits.h"
#include "freestyle/StageSteps.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace cs {

class BoxCollider;
class SpriteMask;

class FreeStyle : public Behaviour {
public:
    static constexpr int kSprayMode = 0;
    static constexpr int kGlitterMode = 1;
    static constexpr int kPatternMode = 2;  // played in its own scene; here it has no tool
    static constexpr int kAccessoryPanel = StageSteps::kAccessoryPanel;
    static constexpr int kStickerPanel = StageSteps::kStickerPanel;
    static constexpr float kFirstGlitterToolDelay = 1.3f;  // seconds after the glitter tools
    static constexpr float kBannerHideDelay = 0.2f;        // seconds after start
    static constexpr float kBannerHideAgainDelay = 1.0f;   // seconds after start
    static constexpr float kShopDelay = 2.5f;              // seconds of particles before the shop
    static constexpr Vec3 kCaseScale{0.4f, 0.45f, 0};      // the shown case and its mask

    // The outline frame's size per case, in canvas units (cases past the table keep theirs).
    static constexpr Vec2 kFrameSizes[] = {{543, 931.5f},    {543, 1202.653f},  {543, 1202.653f},
                                           {780.5f, 991.7f}, {652.5f, 1223.5f}, {592.3418f, 958}};

    // ---- set by the scene ----
    Handle<SceneObject> GlittersPerant;            // the glitter tools, shown in mode 1 only
    std::vector<Handle<BoxCollider>> GlitterObjs;  // the glitter tools' colliders
    Handle<SceneObject> ScreenShot;                // the outline frame (an interface image)
    std::vector<Handle<SceneObject>> Cases;        // by case number
    std::vector<SpritePtr> CasesMasks;             // outline of each case
    std::vector<Handle<SceneObject>> FirstSteps;   // first tool by mode (0 spray, 1 glitter)
    Handle<SpriteMask> masktarget;                 // limits decorations to the case
    std::vector<Handle<SceneObject>> Panals;       // by stage: the mode, 3 accessories, 4 stickers
    Handle<SceneObject> prefab;                    // the paint template (a sprite)
    Color paintcolor{};                            // starting paint colour
    Handle<SceneObject> collidersParent;           // its children carry the body's box colliders
    Handle<SceneObject> Particals;                 // shown at the end
    std::vector<Handle<BoxCollider>> colliders;    // gathered at start from collidersParent

    // ---- buttons ----
    void NextAsseccories();
    void NextStiker();
    void MovetoShop();
    void FreeStyleTypebutton();
    void generateBoxColliders();
    // ---- called by the colour buttons ----
    void enableAllColliders();

    // ---- the steps of the start-up, public for the delayed calls ----
    void EnableCase(int caseNumber);
    void Modes(int mode);
    void getBodyAllColliders();
    void Shop();
    void HideBottmBanner();
    void HideBottmBannerBotmm();

    // ---- read by tests ----
    // The case and the mode this scene plays (the stored ones, or 0 in their place).
    int CaseShown() const { return case_; }
    int ModeShown() const { return mode_; }
    bool Leaving() const { return exit_.Leaving(); }

    void RequireFields(RequiredFields& fields) const override;
    void OnEnabled() override;
    void OnStarted() override;
    const OperationTable* Operations() const override;

private:
    bool CaseUsable(int caseNumber) const;
    bool Ready(const char* operation) const;  // the references every step uses are set
    void ShowFirstGlitterTool();
    Routine FirstGlitterToolLater();

    int case_ = 0;
    int mode_ = 0;
    SceneExit exit_;
    StageSteps steps_{*this, "FreeStyle"};
};

}  // namespace cs
