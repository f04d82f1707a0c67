/*
 * Runs the pattern cut scene from the stored choice of case to the exit. OnEnabled settles `case_`
 * and `mode_` and shows the case; later steps reuse these two as indexes into the scene's parallel
 * arrays. CutObjects swaps the scene over to cutting and hands the path object to fun through
 * `pathObject`. The Next operations leave the change of panels to `steps_`, and both ways out go
 * through `exit_`. Most steps log a missing piece and carry on with the rest.
 */
#include "freestyle/CutPatreanScene.h"

#include <iterator>
#include <string>

#include "ads/AddTimerScripts.h"
#include "ads/AdsManager.h"
#include "ads/PlayBanners.h"
#include "freestyle/FreeStyle.h"
#include "level/ColorChange.h"
#include "menus/MenuCommon.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "state/GameManager.h"

namespace cs {
namespace {
// The count is taken from the table itself, so the bounds test in EnableCase follows when sizes
// are added or removed.
constexpr int kFrameSizeCount = static_cast<int>(std::size(FreeStyle::kFrameSizes));

// The first path-colour object in `root` or below it, inactive ones included.
SceneObject* FindPathColour(SceneObject& root) {
    // The search goes depth first: the root wins over its children, and the first child's whole
    // subtree is searched before the second child.
    if (root.Get<PathColor>()) return &root;
    for (Transform* child : root.GetTransform().Children())
        if (SceneObject* found = FindPathColour(child->Object())) return found;
    return nullptr;
}
}  // namespace

void CutPatreanScene::RequireFields(RequiredFields& fields) const {
    fields.Need("ScreenShot", ScreenShot);
    fields.NeedAll("Cases", Cases);
    // Cuts, Shades and Paths are indexed with the same case number as Cases, so each needs at
    // least as many entries.
    fields.NeedAll("Cuts", Cuts, Cases.size());
    fields.NeedAll("Shades", Shades, Cases.size());
    fields.NeedAll("Paths", Paths, Cases.size());
    // Just the number of outlines is checked here, not whether each sprite is set.
    fields.Need("CasesMasks", CasesMasks.size() >= Cases.size());
    fields.Need("masktarget", masktarget);
    fields.NeedAll("Panals", Panals, kStickerPanel + 1);
    fields.Need("Cutter", Cutter);
    fields.Need("PanalBG", PanalBG);
    fields.Need("Particals", Particals);
    fields.Need("actualCutter", actualCutter);
}

// ---------------------------------------------------------------- start-up

void CutPatreanScene::OnEnabled() {
    Object().GetEngine().System<Input>().SetMultiTouch(false);
    // A store from an older game, or one edited by hand, can hold a case or a mode this
    // scene has no element for.
    case_ = steps_.StoredChoice("CaseNumber", [this](int c) { return CaseUsable(c); });
    mode_ = steps_.StoredChoice("ModeNumber",
                                [this](int mode) { return StageSteps::ModeUsable(Panals, mode); });
    // EnableCase comes last because it needs a case number that has already been checked against
    // the arrays.
    EnableCase(case_);
}

void CutPatreanScene::OnStarted() {
    if (auto* ads = AdsManager::Instance.Get()) ads->DisableLastActive();
    // The banner is handled in two steps: moved to the top 0.2 seconds after start, then the
    // bottom one hidden at 1 second. The strings have to match the names registered in
    // Operations().
    Invoke("HideBannerBottomBanner", kBannerHideDelay);
    Invoke("HideBannerBottomBannerTwo", kBannerHideAgainDelay);
    Object().GetEngine().System<Input>().SetMultiTouch(false);
}

bool CutPatreanScene::CaseUsable(int c) const {
    // The size is compared before the entry is read, and the test for a negative number below runs
    // before any call of this lambda. With six Cases and five Paths, case 5 is refused because 5 <
    // 5 fails, although its picture exists.
    auto has = [c](const auto& list) { return c < static_cast<int>(list.size()) && list[c]; };
    return c >= 0 && has(Cases) && has(Cuts) && has(Shades) && has(Paths) &&
           c < static_cast<int>(CasesMasks.size());
}

void CutPatreanScene::EnableCase(int c) {
    SceneObject* shown = steps_.Entry(Cases, c, "Cases");
    if (!shown || c >= static_cast<int>(CasesMasks.size())) {
        Log::Error(Str("CutPatreanScene on '", Name(), "': EnableCase(", c, "): no such case"));
        return;
    }
    // The same outline serves twice: as the picture of the frame and, further down, as the shape
    // of the mask. A missing frame is logged and does not stop the case from being shown.
    const SpritePtr& outline = CasesMasks[static_cast<size_t>(c)];
    SceneObject* frame = ScreenShot.Get();
    if (auto* image = frame ? frame->Get<UiImage>() : nullptr)
        image->SetSprite(outline);
    else
        Log::Error(Str("CutPatreanScene on '", Name(), "': ScreenShot ",
                       frame ? "has no interface image" : "is not set or gone"));
    // Cases past the table keep the frame the scene gave them.
    if (c < kFrameSizeCount)
        MaskPosition(0, FreeStyle::kFrameSizes[c].x, FreeStyle::kFrameSizes[c].y);

    // The case is activated before the mask is looked up, so without a mask it still appears, at
    // the place and scale the scene gave it.
    shown->SetActive(true);
    SpriteMask* mask = masktarget.Get();
    if (!mask) {
        Log::Error(Str("CutPatreanScene on '", Name(), "': masktarget is not set or gone"));
        return;
    }
    mask->sprite = outline;
    Transform& maskPlace = mask->Object().GetTransform();
    // The case takes the mask's place and scale so that picture and outline lie on top of each
    // other.
    shown->GetTransform().SetPosition(maskPlace.Position());
    shown->GetTransform().SetLocalScale(maskPlace.LocalScale());
    // The fixed scale is applied just when the case is really visible; under an inactive parent it
    // keeps the scale copied from the mask. Case and mask must change together, or the outline
    // would no longer fit the picture.
    if (shown->ActiveInHierarchy()) {
        shown->GetTransform().SetLocalScale(FreeStyle::kCaseScale);
        maskPlace.SetLocalScale(FreeStyle::kCaseScale);
    }
}

void CutPatreanScene::MaskPosition(float /*ysize*/, float width, float height) {
    // A missing frame is passed over without a message because EnableCase has already logged it.
    SceneObject* frame = ScreenShot.Get();
    if (auto* rect = frame ? frame->Get<RectTransform>() : nullptr)
        rect->SetSizeDelta({width, height});
}

void CutPatreanScene::HideBannerBottomBanner() {
    MoveBannerToTop();
}

void CutPatreanScene::HideBannerBottomBannerTwo() {
    if (auto* ads = AdsManager::Instance.Get()) ads->HideBannerBottom();
}

// ---------------------------------------------------------------- the cut

void CutPatreanScene::CutObjects() {
    if (cutting_) return;
    // The flag is set before the first step and this file never clears it, so a cut that ran into
    // missing entries cannot be started again by a second press.
    cutting_ = true;
    const int c = case_;
    if (SceneObject* background = PanalBG.Get()) {
        // The two lambdas hold a plain pointer to the renderer. SetLink ties the tween to that
        // renderer, so they are not called once it has been destroyed.
        if (auto* sprite = background->Get<SpriteRenderer>())
            Tweens::Fade(
                TweenTarget(sprite), [sprite] { return sprite->GetColor(); },
                [sprite](Color color) { sprite->SetColor(color); }, 0, kBackgroundFadeTime)
                .SetLink(*sprite);
        else
            Log::Error(Str("CutPatreanScene on '", Name(), "': PanalBG '", background->Name(),
                           "' has no sprite renderer to fade"));
    }
    SceneObject* cutSet = steps_.Entry(Cuts, c, "Cuts");
    if (cutSet) {
        cutSet->SetActive(true);
        // Just the first child is switched on; the other children of the cut set keep their own
        // active state.
        if (SceneObject* first = cutSet->Child(0)) first->SetActive(true);
    }
    if (SceneObject* shade = steps_.Entry(Shades, c, "Shades")) shade->SetActive(false);

    SplinePath* path = c < static_cast<int>(Paths.size()) ? Paths[c].Get() : nullptr;
    if (SplineFollower* follower = Cutter.Get()) {
        // The path is set before the follower's object is activated, so it does not begin on the
        // previous one. If this case has no path, the follower keeps the one it had and is still
        // activated.
        if (path)
            follower->SetPath(path);
        else
            Log::Error(Str("CutPatreanScene on '", Name(), "': Paths[", c, "] is not set or gone"));
        follower->Object().SetActive(true);
    } else {
        Log::Error(Str("CutPatreanScene on '", Name(), "': Cutter is not set or gone"));
    }

    // Inactive children are searched too, so parts of the cut set that are still hidden are found.
    // Without a cut set the handle becomes null and fun does nothing.
    pathObject = cutSet ? FindPathColour(*cutSet) : nullptr;
    if (!pathObject && cutSet)
        Log::Error(Str("CutPatreanScene on '", Name(), "': cut set '", cutSet->Name(),
                       "' has no PathColor; its path keeps its colours"));
    fun();
}

void CutPatreanScene::fun() {
    SceneObject* path = pathObject.Get();
    if (!path) return;
    // Just the direct children are painted; the path object itself and anything deeper keep their
    // colours.
    for (Transform* child : path->GetTransform().Children())
        if (auto* sprite = child->Object().Get<SpriteRenderer>())
            sprite->SetColor(Color{1, 1, 1, 1});
}

// ---------------------------------------------------------------- the stages

void CutPatreanScene::AskCountdown(const char* placementPrefix) const {
    GameManager* game = GameManager::Instance.Get();
    // No game manager, or in-game ads switched off, means no countdown and no message.
    if (!game || !game->IsInGameAdsOn()) return;
    // The placement is the prefix followed by the active scene's name, for example
    // "NextStriker_inter_" and "PatCutScene" give "NextStriker_inter_PatCutScene".
    if (AddTimerScripts* timers = AddTimerScripts::Instance.Get())
        timers->ShowTimerCountDownShort(placementPrefix +
                                        Object().GetEngine().Scenes().ActiveName());
}

void CutPatreanScene::NextAsseccories() {
    AskCountdown(kNextAccessoriesPlacement);
    steps_.ToAccessories(Panals, mode_, Cases, case_);
}

void CutPatreanScene::NextStiker() {
    AskCountdown(kNextStickerPlacement);
    steps_.ToStickers(Panals);
}

void CutPatreanScene::InterCallerOnNextBtn() {
    // This uses the same placement text as the countdown in NextStiker, so the two must stay in
    // step if the prefix changes.
    if (auto* ads = AdsManager::Instance.Get())
        ads->ShowInterstitialFixedInGame(kNextStickerPlacement +
                                         Object().GetEngine().Scenes().ActiveName());
}

void CutPatreanScene::MovetoShop() {
    // Shop is scheduled only if the celebration reports that it started, which keeps a repeated
    // press from queueing a second exit.
    if (CelebrateBeforeShop(exit_, Particals)) Invoke("Shop", kShopDelay);
}

void CutPatreanScene::Shop() {
    LeaveForShop(Object().GetEngine());
}

void CutPatreanScene::FreeStyleTypebutton() {
    if (!exit_.Start()) return;
    LeaveForSelection(Object().GetEngine());
}

const OperationTable* CutPatreanScene::Operations() const {
    // The table is built on the first call and shared by all instances, so it holds member
    // pointers and no state of an object. MaskPosition is not listed and can be reached from code
    // alone.
    static const OperationTable table =
        OperationTable::Of<CutPatreanScene>()
            .Add("CutObjects", &CutPatreanScene::CutObjects)
            .Add("NextAsseccories", &CutPatreanScene::NextAsseccories)
            .Add("NextStiker", &CutPatreanScene::NextStiker)
            .Add("InterCallerOnNextBtn", &CutPatreanScene::InterCallerOnNextBtn)
            .Add("MovetoShop", &CutPatreanScene::MovetoShop)
            .Add("FreeStyleTypebutton", &CutPatreanScene::FreeStyleTypebutton)
            .Add("EnableCase", &CutPatreanScene::EnableCase)
            .Add("fun", &CutPatreanScene::fun)
            .Add("Shop", &CutPatreanScene::Shop)
            .Add("HideBannerBottomBanner", &CutPatreanScene::HideBannerBottomBanner)
            .Add("HideBannerBottomBannerTwo", &CutPatreanScene::HideBannerBottomBannerTwo);
    return &table;
}

}  // namespace cs
