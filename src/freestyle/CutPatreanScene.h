// CutPatreanScene: the controller of the pattern cut scene ("PatCutScene"), free style's
// pattern mode. It shows the case stored in "CaseNumber" in its outline frame and mask; the
// player picks a pattern, CutObjects starts the cut (the case's cut set and path, the cutter on
// its follower, the path turned white), and after the cut the Next buttons lead through the
// accessories (Panals[3]) and the stickers (Panals[4]) to the shop. The home button leaves for
// the free style selection at any time. It is the scene's CutterSource: the cover cutter's
// drag tool reads actualCutter from it.
//
// A stored case or mode without its element in the scene's arrays is logged naming the key
// and its value, and the scene plays 0 instead. CutObjects, MovetoShop and the home button
// act once; a step that reaches a missing entry logs it and skips it. The case's frame
// sizes and scale are free style's (FreeStyle::kFrameSizes, FreeStyle::kCaseScale).
#pragma once

#include <vector>

#include "freestyle/SceneExits.h"
#include "freestyle/StageSteps.h"
#include "level/CutterSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace cs {

class SplineFollower;
class SplinePath;
class SpriteMask;

class CutPatreanScene : public Behaviour, public CutterSource {
public:
    static constexpr int kPatternPanel = 2;
    static constexpr int kAccessoryPanel = StageSteps::kAccessoryPanel;
    static constexpr int kStickerPanel = StageSteps::kStickerPanel;
    static constexpr float kBannerHideDelay = 0.2f;       // seconds after start
    static constexpr float kBannerHideAgainDelay = 1.0f;  // seconds after start
    static constexpr float kBackgroundFadeTime = 0.5f;    // seconds, PanalBG at the cut
    static constexpr float kShopDelay = 2.5f;             // seconds of particles before the shop
    static constexpr const char* kNextAccessoriesPlacement = "NextAccesories_inter_";
    static constexpr const char* kNextStickerPlacement = "NextStriker_inter_";

    // ---- set by the scene ----
    Handle<SceneObject> ScreenShot;           // the outline frame (an interface image)
    std::vector<Handle<SceneObject>> Cases;   // by case number
    std::vector<Handle<SceneObject>> Cuts;    // the cut set of each case
    std::vector<Handle<SceneObject>> Shades;  // an overlay of each case, hidden at the cut
    std::vector<Handle<SplinePath>> Paths;    // the cut path round each case
    std::vector<SpritePtr> CasesMasks;        // outline of each case
    Handle<SpriteMask> masktarget;            // limits the pattern to the case
    std::vector<Handle<SceneObject>> Panals;  // by stage: the mode, 3 accessories, 4 stickers
    Handle<SplineFollower> Cutter;            // carries the cutter along the path
    Handle<SceneObject> PanalBG;              // a background sprite, faded out at the cut
    Handle<SceneObject> Particals;            // shown at the end
    Handle<SceneObject> actualCutter;         // the visible cutter

    // ---- set at run time ----
    Handle<SceneObject> pathObject;  // the path-colour object of the current cut

    // ---- buttons ----
    void CutObjects();
    void NextAsseccories();
    void NextStiker();
    void InterCallerOnNextBtn();
    void MovetoShop();
    void FreeStyleTypebutton();

    // ---- the steps, public for the delayed calls ----
    void EnableCase(int caseNumber);
    // The frame's size; `ysize` is not used.
    void MaskPosition(float ysize, float width, float height);
    void fun();
    void Shop();
    void HideBannerBottomBanner();
    void HideBannerBottomBannerTwo();

    // ---- read by tests ----
    int CaseShown() const { return case_; }
    int ModeShown() const { return mode_; }
    bool Cutting() const { return cutting_; }
    bool Leaving() const { return exit_.Leaving(); }

    SceneObject* ActualCutter() const override { return actualCutter.Get(); }

    void RequireFields(RequiredFields& fields) const override;
    void OnEnabled() override;
    void OnStarted() override;
    const OperationTable* Operations() const override;

private:
    bool CaseUsable(int caseNumber) const;
    void AskCountdown(const char* placementPrefix) const;

    int case_ = 0;
    int mode_ = kPatternPanel;
    bool cutting_ = false;
    SceneExit exit_;
    StageSteps steps_{*this, "CutPatreanScene"};
};

}  // namespace cs
