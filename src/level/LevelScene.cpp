/*
 * Builds a level from its table row, switches tools and layers as steps finish, and runs the
 * celebration and the reward panel. The stored LevelNumber picks the row; OnEnabled applies it,
 * and OnStarted then publishes the controller for the tools. Lookups note their first failure in
 * fault_ and give null or false, so a chain of set-up calls stops there and its outer operation
 * logs one message through Report. LevelFun2, LevelFun3 and LevelStiker serve the steps in
 * between, and playPartical ends the level.
 */
#include "level/LevelScene.h"

#include <algorithm>
#include <cctype>

#include "ads/AdsManager.h"
#include "ads/GameAnalytics.h"
#include "ads/PlayBanners.h"
#include "level/LevelAccessories.h"
#include "level/LevelRefs.h"
#include "level/SpriteFade.h"
#include "menus/loadingScene.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteMask.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweens.h"
#include "state/GameManager.h"
#include "state/Levels.h"
#include "state/SoundManager.h"

namespace cs {

// Filled in OnStarted, not in OnEnabled, so until then the tools see no controller. Being a
// handle, it gives null once the scene object is gone.
Handle<LevelScene> LevelScene::instance;

namespace {
ResetEntry resetLevelScene{[] { LevelScene::instance = nullptr; }};

constexpr float kBannerHideDelay = 0.2f;       // seconds after start
constexpr float kBannerHideAgainDelay = 1.0f;  // seconds after start
constexpr float kRewardPanelDelay = 1.5f;      // seconds after the last step
constexpr float kLevelMusicVolume = 0.5f;
constexpr float kPanelFadeTime = 0.1f;  // seconds
// Alpha above 1 draws opaque; the panels fade toward 3 so they are solid well before the end.
constexpr float kPanelFadeAlpha = 3.0f;
// Must equal the id on the phone case's animation, or playPartical restarts nothing.
constexpr const char* kItemAnimationId = "animateTheItem";

SettingsStore& Store() {
    return SettingsStore::Current();
}
// Reads the store at each call, whereas LvlNumber is the copy made in OnEnabled. After
// LoadNextScene has stored the next number the two differ until the controller is enabled again.
int LevelNumber() {
    return Store().GetInt("LevelNumber");
}
// The first live behaviour of `object` that implements `Interface`.
template <class Interface>
Interface* Find(SceneObject* object) {
    if (!object) return nullptr;
    // A destroyed behaviour can still be in the list, so the match must also be alive; otherwise
    // the search goes on to the next one.
    for (auto& behaviour : object->Behaviours())
        if (auto* found = dynamic_cast<Interface*>(behaviour.get());
            found && !behaviour->IsDestroyed())
            return found;
    return nullptr;
}

void SetMusicVolume(float volume) {
    if (auto* sounds = SoundManager::instance.Get(); sounds && sounds->BG)
        sounds->BG->SetVolume(volume);
}
}  // namespace

// ---------------------------------------------------------------- references

bool LevelScene::Fault(const std::string& what) {
    // The first fault is kept because later ones may just follow from it. Returning false lets a
    // caller record the fault and give up in one statement.
    if (fault_.empty()) fault_ = what;
    return false;
}

// Ends an operation: it logs the recorded fault, if there is one, under the operation's name.
// Clearing it afterwards keeps it out of the next operation's report.
void LevelScene::Report(const char* operation) {
    if (!fault_.empty())
        Log::Error(Str("LevelScene.", operation, " on '", Object().Name(), "': ", fault_));
    fault_.clear();
}

SceneObject* LevelScene::ObjectAt(const std::vector<Handle<SceneObject>>& list, int index,
                                  const char* field) {
    // An index past the end counts as never wired: with 6 cases, PhoneCase[6] gives "PhoneCase[6]
    // is not set". A slot that exists can also be reported as gone, when its object was destroyed.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Fault(Str(field, "[", index, "] is not set"));
        return nullptr;
    }
    const Handle<SceneObject>& ref = list[static_cast<size_t>(index)];
    if (!ref) Fault(Str(field, "[", index, "] ", MissingWord(ref)));
    return ref.Get();
}

template <class T>
T* LevelScene::Referenced(const Handle<T>& ref, const char* field) {
    if (!ref) Fault(Str(field, " ", MissingWord(ref)));
    return ref.Get();
}

SceneObject* LevelScene::ChildOf(SceneObject* object, int index, const char* field) {
    // A null parent adds no fault of its own, since the lookup that gave the null has already
    // recorded one. This is what lets the lookups be nested.
    if (!object) return nullptr;
    SceneObject* child = object->Child(index);
    if (!child) Fault(Str(field, " has no child ", index));
    return child;
}

template <class T>
const T* LevelScene::EntryAt(const std::vector<T>& list, int index, const char* field) {
    if (index >= 0 && index < static_cast<int>(list.size()))
        return &list[static_cast<size_t>(index)];
    Fault(Str(field, "[", index, "] is not set"));
    return nullptr;
}

SpriteRenderer* LevelScene::RendererOf(SceneObject* object) {
    if (!object) return nullptr;
    auto* renderer = object->Get<SpriteRenderer>();
    if (!renderer) Fault(Str("'", object->Name(), "' has no sprite renderer"));
    return renderer;
}

// The result tells whether there was an object to switch, not whether it is now on: hiding an
// existing object gives true. The && and || chains in the set-up code depend on this.
bool LevelScene::Shown(SceneObject* object, bool on) {
    if (!object) return false;
    object->SetActive(on);
    return true;
}

// Callers often look up both arguments in the call itself, and C++ leaves their order open. If
// both are missing, either one may be the fault that gets logged.
bool LevelScene::SetSprite(SceneObject* object, const SpriteRef* sprite) {
    if (!object || !sprite) return false;
    auto* renderer = RendererOf(object);
    if (!renderer) return false;
    renderer->SetSprite(*sprite);
    return true;
}

bool LevelScene::Fade(SceneObject* object, float alpha, float seconds) {
    auto* renderer = RendererOf(object);
    if (!renderer) return false;
    // Starts the fade and returns at once, so true means that it began, not that it has ended.
    FadeSprite(*renderer, alpha, seconds);
    return true;
}

// ---------------------------------------------------------------- start-up

// Every reference some row of the level table uses; CoinPanal and homebtn are optional.
void LevelScene::RequireFields(RequiredFields& fields) const {
    // The counts follow from the highest index used in the set-up code: case 5 needs 6 entries,
    // layer 7 needs 8 in bgcolor, and glue spot 0 needs 1 in Steps. Using a higher index means
    // raising its count. Picture and colour lists are not named here; EntryAt checks them at use.
    fields.NeedAll("PhoneCase", PhoneCase, 6);
    fields.Need("Mask", Mask);
    fields.Need("PattranPanal", PattranPanal);
    fields.NeedAll("panalObjs", panalObjs, 6);
    fields.NeedAll("Steps", Steps, 1);
    fields.Need("prefab", prefab);
    fields.NeedAll("forGliter", forGliter, 6);
    fields.NeedAll("ParticalsSpray", ParticalsSpray, 6);
    fields.Need("Can", Can);
    fields.NeedAll("bgcolor", bgcolor, 8);
    fields.Need("Accessories", Accessories);
    fields.Need("AccessoriesIndicator", AccessoriesIndicator);
    fields.Need("StikerInd", StikerInd);
    fields.Need("uper", uper);
    fields.Need("ProgressBar", ProgressBar);
    fields.Need("Particals", Particals);
    fields.Need("RewardPanal", RewardPanal);
    fields.Need("spriteMask", spriteMask);
    fields.Need("accessory", accessory);
    fields.Need("stricker", stricker);
}

bool LevelScene::AccessoryCollided() const {
    return LevelAccessories::collided;
}

void LevelScene::OnEnabled() {
    // A fresh store has no level yet: play the first one, and store it so that everything that
    // reads the level later (the tools, the reward panel) agrees.
    if (!Store().HasKey("LevelNumber")) {
        Log::Warning(
            Str("LevelScene '", Name(),
                "': key \"LevelNumber\" is not stored yet (a fresh store); playing level 1"));
        Store().SetInt("LevelNumber", 1);
    }
    // Must be set before LevelFun1, which picks its row by LvlNumber and does not read the store.
    LvlNumber = LevelNumber();
    LevelFun1();
    if (SceneObject* home = homebtn.Get()) home->SetActive(Store().GetInt("FirstTime") != 0);
}

void LevelScene::OnStarted() {
    // From here on the tools can reach the controller. The glue gun, for one, treats a missing
    // controller as leave to move and afterwards obeys its move flag.
    instance = this;
    LevelGate::Open(*this, *this);

    if (auto* ads = AdsManager::Instance.Get()) ads->DisableLastActive();
    // Both calls go by name through the Operations table, so the strings must match its entries.
    Invoke("hidebottomBanner", kBannerHideDelay);
    Invoke("hidebottomBannertwo", kBannerHideAgainDelay);

    const int level = LevelNumber();
    // The same key marks the level as started in the store and names it in the analytics events,
    // so start and completion can be paired.
    Store().SetInt(LevelKey(level), 1);
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, LevelKey(level));

    // playPartical stores 1 under this key, so the flag is turned on here only until a level has
    // been completed.
    if (Store().GetInt("playVoiceOverFirtTime") == 0) IsVoiceOverPlay = true;
    // Hidden for the play phase only; OpenRewardPanel switches the coins on again.
    if (SceneObject* coins = CoinPanal.Get(); coins && Store().GetInt("UserFlowCanged") == 0)
        coins->SetActive(false);
    SetMusicVolume(kLevelMusicVolume);
}

void LevelScene::hidebottomBanner() {
    MoveBannerToTop();
}

void LevelScene::hidebottomBannertwo() {
    if (auto* ads = AdsManager::Instance.Get()) ads->HideBannerBottom();
}

// ---------------------------------------------------------------- the level table

void LevelScene::LevelFun1() {
    const LevelRow* row = FindLevelRow(LvlNumber);
    // A number without a row changes nothing and logs nothing: the scene stays as it was built.
    if (!row) return;
    fault_.clear();
    RunRow(*row);
    Report("LevelFun1");
}

// Applies a row in a fixed order: case, extra, first tool, accessory, sticker, then the sticker
// flag. The first failure ends it, so what came before stays applied and what comes after is left
// alone, IsStiker included.
bool LevelScene::RunRow(const LevelRow& row) {
    const CaseSetup& setup = row.caseSetup;
    // A row of neither kind skips the case here. A glitter row can do so because DoSetGlitter
    // shows its own case and sets mobile.
    if (setup.kind == CaseSetupKind::SetCase && !DoSetCase(setup.caseIndex, setup.scale))
        return false;
    if (setup.kind == CaseSetupKind::SetCasePostion && !DoSetCasePosition(setup.caseIndex))
        return false;
    if (!RunCaseExtra(setup.extra)) return false;

    switch (row.firstTool) {
        case FirstTool::Paint:
            if (!DoSetColor(row.paint.spotPicture, row.paint.colour)) return false;
            break;
        case FirstTool::Glitter:
            if (!DoSetGlitter(row.glitter.glitter, row.glitter.caseIndex)) return false;
            break;
        case FirstTool::Pattern:
            if (!DoSetPattern(row.pattern)) return false;
            break;
    }
    // The row's own hint position is passed on, so this picks the five-argument overload and needs
    // no second search of the table.
    if (const auto& accessory = row.accessory;
        accessory &&
        !DoSetAccessories(accessory->index, accessory->glueGunLanding, accessory->glueSpot,
                          accessory->accessoryLanding, accessory->hintPosition))
        return false;
    if (const auto& sticker = row.sticker;
        sticker && !DoSetStickers(sticker->index, sticker->hint, sticker->landing))
        return false;
    // Three-valued on purpose: Unchanged keeps whatever IsStiker already holds instead of forcing
    // it to false.
    if (row.isStiker != StikerSetting::Unchanged) IsStiker = row.isStiker == StikerSetting::True;
    return true;
}

bool LevelScene::RunCaseExtra(CaseExtra extra) {
    switch (extra) {
        case CaseExtra::None:
            return true;
        case CaseExtra::PaintOnCase0:
            // Each && goes on only if the object before it was found, so a missing tool 0 leaves
            // tool 1 and the case layer untouched.
            return Shown(ObjectAt(panalObjs, 0, "panalObjs"), false) &&
                   Shown(ObjectAt(panalObjs, 1, "panalObjs"), true) &&
                   Shown(ChildOf(ObjectAt(PhoneCase, 0, "PhoneCase"), 1, "PhoneCase[0]"), true);
        case CaseExtra::HideUper:
            return Shown(Referenced(uper, "uper"), false);
        case CaseExtra::Level22Paint: {
            // This one setup uses images 6 and 7 for the bottle and the layer, while DoSetGlitter
            // indexes the same list by glitter number. Reordering images affects both.
            if (!SetSprite(ObjectAt(bgcolor, 7, "bgcolor"), EntryAt(images, 7, "images")))
                return false;
            if (!Shown(ObjectAt(panalObjs, 0, "panalObjs"), false)) return false;
            SceneObject* bottle = ObjectAt(panalObjs, 1, "panalObjs");
            if (!Shown(bottle, true) || !SetSprite(bottle, EntryAt(images, 6, "images")))
                return false;
            SceneObject* layer = ChildOf(ObjectAt(PhoneCase, 5, "PhoneCase"), 0, "PhoneCase[5]");
            if (!layer) return false;
            auto* mask = layer->Get<SpriteMask>();
            if (!mask) return Fault("child 0 of PhoneCase[5] has no sprite mask");
            mask->SetEnabled(true);
            return true;
        }
    }
    return true;
}

// ---------------------------------------------------------------- set-up operations

void LevelScene::SetCase(int caseIndex, Vec3 previewScale) {
    // The named set-up operations wrap the Do versions, which only record faults. RunRow calls the
    // Do versions directly, so a whole row gives one report under LevelFun1 instead of one for
    // each part.
    DoSetCase(caseIndex, previewScale);
    Report("SetCase");
}
void LevelScene::SetCasePostion(int caseIndex) {
    DoSetCasePosition(caseIndex);
    Report("SetCasePostion");
}
// The third argument is accepted and ignored, so it has no effect on the paint spot.
void LevelScene::SetColor(int spotPicture, int colour, int) {
    DoSetColor(spotPicture, colour);
    Report("SetColor");
}
void LevelScene::SetGliter(int glitter, int caseIndex) {
    DoSetGlitter(glitter, caseIndex);
    Report("SetGliter");
}
void LevelScene::SetPetran(int pattern) {
    DoSetPattern(pattern);
    Report("SetPetran");
}
void LevelScene::SetAccessories(int accessory, Vec3 glueGunLanding, Vec3 glueSpot,
                                Vec3 accessoryLanding) {
    DoSetAccessories(accessory, glueGunLanding, glueSpot, accessoryLanding);
    Report("SetAccessories");
}
void LevelScene::SetStikers(int sticker, Vec3 hint, Vec3 landing) {
    DoSetStickers(sticker, hint, landing);
    Report("SetStikers");
}

bool LevelScene::DoSetCasePosition(int caseIndex) {
    SceneObject* mask = Referenced(Mask, "Mask");
    SceneObject* phone = ObjectAt(PhoneCase, caseIndex, "PhoneCase");
    const SpriteRef* outline = EntryAt(masks, caseIndex, "masks");
    // All three are looked up before anything changes, so a missing one leaves the mask with its
    // old outline, place and scale.
    if (!mask || !phone || !outline) return false;
    auto* spriteMask = mask->Get<SpriteMask>();
    if (!spriteMask) return Fault("Mask has no sprite mask");
    spriteMask->sprite = *outline;
    // Local values are copied, so mask and case line up only while their parents share the same
    // space. Rotation is not copied.
    mask->GetTransform().SetLocalPosition(phone->GetTransform().LocalPosition());
    mask->GetTransform().SetLocalScale(phone->GetTransform().LocalScale());
    return true;
}

bool LevelScene::DoSetCase(int caseIndex, Vec3 previewScale) {
    if (!DoSetCasePosition(caseIndex)) return false;
    SceneObject* phone = PhoneCase[static_cast<size_t>(caseIndex)].Get();  // checked just now
    phone->SetActive(true);
    // Remembered for playPartical, which attaches the decorations to this case and restarts its
    // animation.
    mobile = phone;
    SpriteRenderer* preview = Referenced(PattranPanal, "PattranPanal");
    if (!preview) return false;
    preview->GetTransform().SetLocalScale(previewScale);
    return true;
}

bool LevelScene::DoSetColor(int spotPicture, int colour) {
    // Shown before the pictures are checked, so the bar stays on even if a picture or colour turns
    // out to be missing.
    if (!Shown(Referenced(ProgressBar, "ProgressBar"), true)) return false;
    SpriteRenderer* spot = RendererOf(Referenced(prefab, "prefab"));
    const SpriteRef* picture = EntryAt(PrefabImg, spotPicture, "PrefabImg");
    // Written with cs:: because the class has a member called Color, which hides the type of that
    // name here.
    const cs::Color* paint = EntryAt(paintcolor, colour, "paintcolor");
    if (!spot || !picture || !paint) return false;
    spot->SetSprite(*picture);
    spot->SetColor(*paint);
    return true;
}

bool LevelScene::DoSetGlitter(int glitter, int caseIndex) {
    if (!Shown(Referenced(ProgressBar, "ProgressBar"), true)) return false;
    if (!Shown(Referenced(Mask, "Mask"), false)) return false;
    // One number picks the whole set: glitter 2 uses forGliter[2], GliterImages[2],
    // ParticalsSpray[2], BotolImg[2] and images[2]. These lists must keep the same order.
    SceneObject* overlay = ObjectAt(forGliter, glitter, "forGliter");
    if (!Shown(overlay, true) ||
        !SetSprite(overlay, EntryAt(GliterImages, glitter, "GliterImages")))
        return false;
    SceneObject* particles = ObjectAt(ParticalsSpray, glitter, "ParticalsSpray");
    if (!Shown(particles, true)) return false;
    SceneObject* phone = ObjectAt(PhoneCase, caseIndex, "PhoneCase");
    if (!Shown(phone, true) || !Shown(ChildOf(phone, 1, "PhoneCase"), true)) return false;
    // Glitter does not go through DoSetCase, so the case for the celebration is remembered here.
    mobile = phone;
    if (!Shown(ObjectAt(panalObjs, 0, "panalObjs"), false)) return false;
    SceneObject* bottle = ObjectAt(panalObjs, 5, "panalObjs");
    const SpriteRef* bottlePicture = EntryAt(BotolImg, glitter, "BotolImg");
    if (!bottle || !bottlePicture) return false;
    // Loaded before the bottle is switched on, so it already has its particles and picture when it
    // appears. A bottle without the interface gives a warning and the set-up goes on.
    if (auto* spray = Find<LevelSprayLoad>(bottle))
        spray->LoadSpray(particles, *bottlePicture);
    else
        Log::Warning(Str("LevelScene.SetGliter: '", bottle->Name(), "' has no spray bottle"));
    bottle->SetActive(true);
    return SetSprite(Referenced(Can, "Can"), EntryAt(images, glitter, "images"));
}

bool LevelScene::DoSetPattern(int pattern) {
    if (!Shown(ObjectAt(panalObjs, 1, "panalObjs"), false)) return false;
    SceneObject* tool = ObjectAt(panalObjs, 0, "panalObjs");
    const SpriteRef* picture = EntryAt(Pattren_images, pattern, "Pattren_images");
    if (!Shown(tool, true) || !SetSprite(tool, picture)) return false;
    SpriteRenderer* preview = Referenced(PattranPanal, "PattranPanal");
    if (!preview) return false;
    // The picture cannot be null here: SetSprite above would have given false and ended the call.
    preview->SetSprite(*picture);
    return true;
}

// The operation by name: a level's own accessory index finds the hint position of its row.
bool LevelScene::DoSetAccessories(int accessory, Vec3 glueGunLanding, Vec3 glueSpot,
                                  Vec3 accessoryLanding) {
    // The accessory index is used as a level number here. If that row is absent or has no
    // accessory, the position stays empty and the hint is left where it is.
    const LevelRow* row = FindLevelRow(accessory);
    std::optional<Vec3> hintPosition;
    if (row && row->accessory) hintPosition = row->accessory->hintPosition;
    return DoSetAccessories(accessory, glueGunLanding, glueSpot, accessoryLanding, hintPosition);
}

bool LevelScene::DoSetAccessories(int accessory, Vec3 glueGunLanding, Vec3 glueSpot,
                                  Vec3 accessoryLanding, std::optional<Vec3> hintPosition) {
    SceneObject* gun = ObjectAt(panalObjs, 2, "panalObjs");
    SceneObject* spot = ObjectAt(Steps, 0, "Steps");
    SceneObject* item = Referenced(Accessories, "Accessories");
    SceneObject* hint = Referenced(AccessoriesIndicator, "AccessoriesIndicator");
    const SpriteRef* picture = EntryAt(Access_images, accessory, "Access_images");
    // Everything needed is looked up before the first change, so one missing reference leaves gun,
    // glue spot and accessory as they were.
    if (!gun || !spot || !item || !hint || !picture) return false;

    if (auto* tool = Find<LevelLanding>(gun))
        tool->SetLevelLanding(glueGunLanding);
    else
        Log::Warning(Str("LevelScene.SetAccessories: '", gun->Name(), "' has no glue gun"));
    AccessLocation = glueSpot;
    // The glue spot is placed in world space, whereas the two landings handed to the tools and the
    // hint position below are local. Numbers cannot be swapped between them.
    spot->GetTransform().SetPosition(glueSpot);
    if (!SetSprite(item, picture) || !SetSprite(hint, picture)) return false;
    if (auto* tool = Find<LevelLanding>(item))
        tool->SetLevelLanding(accessoryLanding);
    else
        Log::Warning(Str("LevelScene.SetAccessories: '", item->Name(), "' has no accessory"));
    if (hintPosition) hint->GetTransform().SetLocalPosition(*hintPosition);
    return true;
}

bool LevelScene::DoSetStickers(int sticker, Vec3 hint, Vec3 landing) {
    SceneObject* panel = ObjectAt(panalObjs, 4, "panalObjs");
    SceneObject* hintObject = Referenced(StikerInd, "StikerInd");
    const SpriteRef* picture = EntryAt(Sticker_images, sticker, "Sticker_images");
    // panel and hintObject may be null up to this line; SetSprite gives false for a null, which is
    // what makes their use below valid.
    if (!SetSprite(panel, picture) || !SetSprite(hintObject, picture)) return false;
    StikerLocation = hint;
    // This hint is placed in world space, unlike the accessory hint, which gets a local position.
    hintObject->GetTransform().SetPosition(hint);
    if (auto* tool = Find<LevelLanding>(panel))
        tool->SetLevelLanding(landing);
    else
        Log::Warning(Str("LevelScene.SetStikers: '", panel->Name(), "' has no sticker"));
    return true;
}

// ---------------------------------------------------------------- step operations

void LevelScene::LevelFun2(int step) {
    fault_.clear();
    // Step 2 follows the bottle and step 3 leads to the glue spot or the sticker. Other numbers
    // change nothing.
    if (step == 2) {
        AfterBottle();
    } else if (step == 3) {
        SceneObject* spot = ObjectAt(Steps, 0, "Steps");
        const LevelRow* row = FindLevelRow(LevelNumber());
        if (Shown(spot, true)) {
            // A missing row counts as the glue route. On the sticker route tool 2 is hidden first,
            // and tool 4 appears only if tool 2 was found.
            if (row && row->patternGoesToSticker) {
                Shown(ObjectAt(panalObjs, 2, "panalObjs"), false) &&
                    Shown(ObjectAt(panalObjs, 4, "panalObjs"), true);
            } else {
                Shown(spot, true);
            }
        }
    }
    Report("LevelFun2");
}

SceneObject* LevelScene::TargetOf(StepTarget target, int index) {
    switch (target) {
        case StepTarget::Tool:
            return ObjectAt(panalObjs, index, "panalObjs");
        case StepTarget::Layer:
            return ObjectAt(bgcolor, index, "bgcolor");
        case StepTarget::GlueSpot:
            return ObjectAt(Steps, index, "Steps");
        // Mask and Uper are single objects, so index has no effect for them; for the other targets
        // it picks the list entry.
        case StepTarget::Mask:
            return Referenced(Mask, "Mask");
        case StepTarget::Uper:
            return Referenced(uper, "uper");
    }
    return nullptr;
}

bool LevelScene::RunAfterBottle(const AfterBottleAction& action, const LevelRow& row) {
    switch (action.verb) {
        case AfterBottleVerb::Show:
            return Shown(TargetOf(action.target, action.index), true);
        case AfterBottleVerb::Hide:
            return Shown(TargetOf(action.target, action.index), false);
        case AfterBottleVerb::Fade:
            return Fade(TargetOf(action.target, action.index), action.alpha, action.seconds);
        case AfterBottleVerb::LaterPattern:
            // The pattern comes from the row, not from the action, so the action's target and
            // index play no part.
            return DoSetPattern(row.laterPattern);
        case AfterBottleVerb::UperColor: {
            // Color is the class member, not the colour type. The copy gives SetSprite an object
            // to point at for the length of the call.
            const SpriteRef colour = Color;
            return SetSprite(ChildOf(TargetOf(action.target, action.index), 1, "uper"), &colour);
        }
    }
    return true;
}

// The row's list runs in order and stops at the first missing reference; a forgiving row
// (levels 1 and 2) clears that fault, so nothing is logged.
bool LevelScene::AfterBottle() {
    // This happens before the row is known, so a missing progress bar is logged even on the
    // forgiving levels and the row's list does not run.
    if (!Shown(Referenced(ProgressBar, "ProgressBar"), false)) return false;
    const LevelRow* row = FindLevelRow(LevelNumber());
    // No row means no actions, which counts as success.
    if (!row) return true;
    bool ok = true;
    for (const AfterBottleAction& action : row->afterBottle)
        if (!RunAfterBottle(action, *row)) {
            ok = false;
            break;
        }
    if (row->afterBottleForgiving) {
        fault_.clear();
        return true;
    }
    return ok;
}

void LevelScene::LevelFun3() {
    fault_.clear();
    // The glue gun calls this at its hand-over, just before it switches the accessory on. A
    // missing panel is logged, and the gun's own steps go on.
    Fade(ObjectAt(panalObjs, 3, "panalObjs"), kPanelFadeAlpha, kPanelFadeTime);
    Report("LevelFun3");
}

void LevelScene::LevelStiker() {
    fault_.clear();
    // Called by the accessory after landing when IsStiker is set, before it switches the sticker
    // object on.
    Fade(ObjectAt(panalObjs, 4, "panalObjs"), kPanelFadeAlpha, kPanelFadeTime);
    Report("LevelStiker");
}

// ---------------------------------------------------------------- completion

// The celebration never stops at a missing decoration: the player must reach the reward
// panel, so each step reports its own fault and the rest still runs.
void LevelScene::playPartical() {
    // From the next level start on, OnStarted finds 1 here and no longer turns IsVoiceOverPlay on.
    Store().SetInt("playVoiceOverFirtTime", 1);

    fault_.clear();
    // mobile is set by DoSetCase or DoSetGlitter; if neither has succeeded, attaching and
    // animation are skipped with a fault, and the particles still show.
    if (SceneObject* phone = Referenced(mobile, "mobile")) {
        Transform* caseTransform = &phone->GetTransform();
        for (SceneObject* deco :
             {Referenced(spriteMask, "spriteMask"), Referenced(accessory, "accessory"),
              Referenced(stricker, "stricker")})
            if (deco) deco->GetTransform().SetParent(caseTransform, true);
        for (auto* animation : phone->GetAll<TweenAnimation>())
            if (animation->id == kItemAnimationId) animation->Restart();
    }
    Shown(Referenced(Particals, "Particals"), true);
    Report("playPartical");

    SetMusicVolume(kLevelMusicVolume);
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Complete, LevelKey(LevelNumber()));
    // The routine waits on its own, so playPartical returns at once and the reward panel follows
    // 1.5 s later.
    StartRoutine(OpenRewardPanel());
}

Routine LevelScene::OpenRewardPanel() {
    co_await WaitSeconds{kRewardPanelDelay};
    if (SceneObject* coins = CoinPanal.Get()) coins->SetActive(true);
    // Other operations may have run during the wait, so this part starts with an empty fault and
    // makes its own report, under playPartical because it continues that call.
    fault_.clear();
    if (SceneObject* panel = Referenced(RewardPanal, "RewardPanal")) panel->SetActive(true);
    Report("playPartical");
    // The number is read after the wait and not carried over from playPartical. Level 3 gives the
    // key "LevelEnd3".
    Store().SetInt("LevelEnd" + std::to_string(LevelNumber()), 1);
}

// ---------------------------------------------------------------- buttons

void LevelScene::LevelSelection() {
    if (auto* game = GameManager::Instance.Get()) {
        game->PackaAdd = true;
        game->IsSpecialvlOrRewardedLvl = false;
        game->RewardedLvl = false;
    }
    if (auto* sounds = SoundManager::instance.Get(); sounds && sounds->tapAudio)
        sounds->tapAudio->Play();
    Engine& engine = Object().GetEngine();
    // Read before the move to the next scene, while the level's scene is still the active one. A
    // scene called LevelScene gives the events "LevelScene_Home" and "levelscene_home".
    const std::string scene = engine.Scenes().ActiveName();
    LogEventPair(scene + "_Home", LowerCase(scene) + "_home");
    loadingScene::GoVia(engine, "LevelSelection");
}

void LevelScene::LoadNextScene() {
    // Stored before the load, because the new scene's OnEnabled reads it to choose the row:
    // finishing level 3 stores 4, and the same scene is then built as level 4.
    Store().SetInt("LevelNumber", LevelNumber() + 1);
    Object().GetEngine().Scenes().Load("LevelScene");
}

const OperationTable* LevelScene::Operations() const {
    // Built once, at the first call, and shared by all instances. The set-up operations such as
    // SetCase are not listed, so they cannot be reached by name through this table.
    static const OperationTable table =
        OperationTable::Of<LevelScene>()
            .Add("LevelFun1", &LevelScene::LevelFun1)
            .Add("LevelFun2", &LevelScene::LevelFun2)
            .Add("LevelFun3", &LevelScene::LevelFun3)
            .Add("LevelStiker", &LevelScene::LevelStiker)
            .Add("playPartical", &LevelScene::playPartical)
            .Add("LevelSelection", &LevelScene::LevelSelection)
            .Add("LoadNextScene", &LevelScene::LoadNextScene)
            .Add("hidebottomBanner", &LevelScene::hidebottomBanner)
            .Add("hidebottomBannertwo", &LevelScene::hidebottomBannertwo);
    return &table;
}

}  // namespace cs
