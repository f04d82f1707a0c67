/*
 * Runs the free style scene, where a case is sprayed or glittered and then decorated. OnEnabled
 * reads the stored case and mode, EnableCase sets up the case with its frame, mask and panel, and
 * Modes brings out the first tool. OnStarted gathers the body's box colliders into `colliders`,
 * which enableAllColliders later switches on for the colour buttons. Operations guarded by Ready
 * do nothing at all when a required field is missing, and can therefore use the handles untested.
 */
#include "freestyle/FreeStyle.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/PlayBanners.h"
#include "level/collisionScript.h"
#include "menus/MenuCommon.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "state/GameManager.h"

namespace cs {

namespace {
constexpr int kFrameSizeCount = static_cast<int>(std::size(FreeStyle::kFrameSizes));
// The active scene's name is appended to this prefix to form the ad placement.
constexpr const char* kInterstitialPrefix = "NextAsseccories_inter_";
}  // namespace

void FreeStyle::RequireFields(RequiredFields& fields) const {
    fields.Need("GlittersPerant", GlittersPerant);
    fields.Need("ScreenShot", ScreenShot);
    fields.NeedAll("Cases", Cases);
    // One outline is enough to pass here; whether a given case has its own is decided in
    // CaseUsable and EnableCase.
    fields.Need("CasesMasks", !CasesMasks.empty());
    fields.NeedAll("FirstSteps", FirstSteps);
    fields.Need("masktarget", masktarget);
    fields.NeedAll("Panals", Panals, kStickerPanel + 1);
    fields.Need("prefab", prefab);
    fields.Need("collidersParent", collidersParent);
    fields.Need("Particals", Particals);
}

bool FreeStyle::Ready(const char* operation) const {
    // The list is rebuilt on every call because a handle that was set at start can lose its object
    // during play.
    RequiredFields fields;
    RequireFields(fields);
    for (const std::string& field : fields.Missing())
        Log::Error(Str("FreeStyle on '", Name(), "': ", operation, ": ", field,
                       " is not set or gone; nothing done"));
    return fields.Missing().empty();
}

// ---------------------------------------------------------------- start-up

void FreeStyle::OnEnabled() {
    // On a missing field the stored choice is not read either, so `case_` and `mode_` keep the
    // values they had.
    if (!Ready("start")) return;
    Object().GetEngine().System<Input>().SetMultiTouch(false);
    // This tints the template before any colour button is pressed.
    if (auto* paint = prefab->Get<SpriteRenderer>())
        paint->SetColor(paintcolor);
    else
        Log::Error(Str("FreeStyle on '", Name(), "': prefab '", prefab->Name(),
                       "' has no sprite renderer to take paintcolor"));
    // A store from an older game can hold a case or a mode this scene has no element for:
    // indexing with it would read past the arrays.
    case_ = steps_.StoredChoice("CaseNumber", [this](int c) { return CaseUsable(c); });
    mode_ = steps_.StoredChoice("ModeNumber",
                                [this](int mode) { return StageSteps::ModeUsable(Panals, mode); });
    // `mode_` has to be settled before this call, because EnableCase reads it to choose the panel
    // and to decide whether the case takes paint. In spray mode both calls activate the bottle,
    // and the second changes nothing.
    EnableCase(case_);
    Modes(mode_);
}

void FreeStyle::OnStarted() {
    if (auto* ads = AdsManager::Instance.Get()) ads->DisableLastActive();
    Invoke("HideBottmBanner", kBannerHideDelay);
    Invoke("HideBottmBannerBotmm", kBannerHideAgainDelay);
    // Until this has run the list is empty and enableAllColliders has nothing to switch on.
    getBodyAllColliders();
}

bool FreeStyle::CaseUsable(int caseNumber) const {
    // The order matters: the range tests come before Cases[caseNumber], so a stored number such as
    // -1 or one past the end never indexes the array.
    return caseNumber >= 0 && caseNumber < static_cast<int>(Cases.size()) &&
           caseNumber < static_cast<int>(CasesMasks.size()) && Cases[caseNumber];
}

void FreeStyle::EnableCase(int c) {
    if (!Ready("EnableCase")) return;
    SceneObject* shown = steps_.Entry(Cases, c, "Cases");
    // Entry looks at Cases alone, so the outlines need their own test. With six cases and five
    // outlines, case 5 is refused here before CasesMasks is indexed.
    if (!shown || c >= static_cast<int>(CasesMasks.size())) {
        Log::Error(Str("FreeStyle on '", Name(), "': EnableCase(", c, "): no such case"));
        return;
    }
    const SpritePtr& outline = CasesMasks[static_cast<size_t>(c)];
    if (auto* frame = ScreenShot->Get<UiImage>())
        frame->SetSprite(outline);
    else
        Log::Error(Str("FreeStyle on '", Name(), "': ScreenShot '", ScreenShot->Name(),
                       "' has no interface image"));
    // Cases past the table keep the frame the scene gave them.
    if (c < kFrameSizeCount)
        if (auto* rect = ScreenShot->Get<RectTransform>()) rect->SetSizeDelta(kFrameSizes[c]);

    // Activation must come before the ActiveInHierarchy test at the end, which would otherwise
    // fail for a case that starts hidden.
    shown->SetActive(true);
    masktarget->sprite = outline;
    Transform& maskPlace = masktarget->Object().GetTransform();
    // The case is laid over the mask, so that the outline and the picture coincide.
    shown->GetTransform().SetPosition(maskPlace.Position());
    shown->GetTransform().SetLocalScale(maskPlace.LocalScale());

    if (SceneObject* panel = steps_.Entry(Panals, mode_, "Panals")) panel->SetActive(true);
    if (mode_ == kSprayMode) {
        if (SceneObject* bottle = steps_.Entry(FirstSteps, kSprayMode, "FirstSteps"))
            bottle->SetActive(true);
        // The paint contact and its box are switched on just in spray mode. A case without a
        // collisionScript is left as it is, box included, and nothing is logged.
        if (auto* paint = shown->Get<collisionScript>()) {
            if (auto* box = shown->Get<BoxCollider>()) box->SetEnabled(true);
            paint->SetEnabled(true);
        }
    }
    // Under an inactive parent the case keeps the scale copied from the mask. Otherwise both get
    // the same fixed scale, so they still match.
    if (shown->ActiveInHierarchy()) {
        shown->GetTransform().SetLocalScale(kCaseScale);
        maskPlace.SetLocalScale(kCaseScale);
    }
}

void FreeStyle::Modes(int mode) {
    if (!Ready("Modes")) return;
    // Any mode other than spray and glitter falls through without a change, leaving the glitter
    // parent as it was.
    if (mode == kSprayMode) {
        if (SceneObject* bottle = steps_.Entry(FirstSteps, kSprayMode, "FirstSteps"))
            bottle->SetActive(true);
        GlittersPerant->SetActive(false);
    } else if (mode == kGlitterMode) {
        GlittersPerant->SetActive(true);
        // The delay runs in a routine, so Modes returns at once and the tool appears later.
        StartRoutine(FirstGlitterToolLater());
    }
}

Routine FreeStyle::FirstGlitterToolLater() {
    // The tool is looked up after the wait, so an entry that has gone in the meantime is noticed
    // then.
    co_await WaitSeconds{kFirstGlitterToolDelay};
    ShowFirstGlitterTool();
}

void FreeStyle::ShowFirstGlitterTool() {
    if (SceneObject* tool = steps_.Entry(FirstSteps, kGlitterMode, "FirstSteps"))
        tool->SetActive(true);
}

void FreeStyle::HideBottmBanner() {
    MoveBannerToTop();
}

void FreeStyle::HideBottmBannerBotmm() {
    if (auto* ads = AdsManager::Instance.Get()) ads->HideBannerBottom();
}

void FreeStyle::getBodyAllColliders() {
    SceneObject* parent = collidersParent.Get();
    if (!parent) {
        Log::Error(Str("FreeStyle on '", Name(), "': collidersParent is not set or gone"));
        return;
    }
    // Just direct children count as body parts. The boxes are added to the list without clearing
    // it, so another call by name lists them again; switching a box on twice has no further
    // effect.
    for (Transform* child : parent->GetTransform().Children()) {
        if (auto* box = child->Object().Get<BoxCollider>())
            colliders.push_back(box);
        else
            Log::Error(Str("FreeStyle on '", Name(), "': body part '", child->Object().Name(),
                           "' has no box collider"));
    }
}

void FreeStyle::enableAllColliders() {
    // The list holds handles, so a body part destroyed since start reads as null and is passed
    // over.
    for (auto& each : colliders)
        if (BoxCollider* box = each.Get()) box->SetEnabled(true);
}

void FreeStyle::generateBoxColliders() {
    // Despite the name no collider is made here; the operation just shows the spray bottle.
    if (SceneObject* bottle = steps_.Entry(FirstSteps, kSprayMode, "FirstSteps"))
        bottle->SetActive(true);
}

// ---------------------------------------------------------------- the stages

void FreeStyle::NextAsseccories() {
    Engine& engine = Object().GetEngine();
    // The ad is requested ahead of the field check, so it is asked for even when a missing field
    // then stops the change of stage.
    if (auto* ads = AdsManager::Instance.Get())
        ads->ShowInterstitialFixedInGame(kInterstitialPrefix + engine.Scenes().ActiveName());
    if (!Ready("NextAsseccories")) return;
    // A mode without a first tool (the pattern mode opened here) has nothing to put away.
    if (SceneObject* tool = steps_.Entry(FirstSteps, mode_, "FirstSteps", false))
        tool->SetActive(false);
    steps_.ToAccessories(Panals, mode_, Cases, case_);
    // Glitter pieces stop reacting through their boxes once the accessories stage begins; in the
    // other modes these boxes are not touched.
    if (mode_ == kGlitterMode)
        for (auto& each : GlitterObjs)
            if (BoxCollider* box = each.Get()) box->SetEnabled(false);
}

void FreeStyle::NextStiker() {
    steps_.ToStickers(Panals);
}

void FreeStyle::MovetoShop() {
    // The shop opens after kShopDelay, and only when the celebration reports that it started.
    if (CelebrateBeforeShop(exit_, Particals)) Invoke("Shop", kShopDelay);
}

void FreeStyle::Shop() {
    LeaveForShop(Object().GetEngine());
}

void FreeStyle::FreeStyleTypebutton() {
    // `exit_` is also handed to the celebration in MovetoShop, so both ways out of the scene share
    // one gate.
    if (!exit_.Start()) return;
    LeaveForSelection(Object().GetEngine());
}

const OperationTable* FreeStyle::Operations() const {
    // These names are also the strings passed to Invoke above, so "Shop" and the two banner steps
    // must keep their spelling in both places.
    static const OperationTable table =
        OperationTable::Of<FreeStyle>()
            .Add("NextAsseccories", &FreeStyle::NextAsseccories)
            .Add("NextStiker", &FreeStyle::NextStiker)
            .Add("MovetoShop", &FreeStyle::MovetoShop)
            .Add("FreeStyleTypebutton", &FreeStyle::FreeStyleTypebutton)
            .Add("generateBoxColliders", &FreeStyle::generateBoxColliders)
            .Add("enableAllColliders", &FreeStyle::enableAllColliders)
            .Add("getBodyAllColliders", &FreeStyle::getBodyAllColliders)
            .Add("Shop", &FreeStyle::Shop)
            .Add("HideBottmBanner", &FreeStyle::HideBottmBanner)
            .Add("HideBottmBannerBotmm", &FreeStyle::HideBottmBannerBotmm)
            .Add("EnableCase", &FreeStyle::EnableCase)
            .Add("Modes", &FreeStyle::Modes);
    return &table;
}

}  // namespace cs
