#include "level/LevelScene.h"

#include <algorithm>
#include <cctype>

#include "ads/AdsManager.h"
#include "ads/GameAnalytics.h"
#include "level/LevelAccessories.h"
#include "level/LevelRefs.h"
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
#include "state/SoundManager.h"
#include "state/loadingScene.h"

namespace cs {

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
constexpr const char* kItemAnimationId = "animateTheItem";

SettingsStore& Store() {
    return SettingsStore::Current();
}
int LevelNumber() {
    return Store().GetInt("LevelNumber");
}
std::string LevelKey(int n) {
    return "Level" + std::to_string(n);
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

template <class Interface>
Interface* Find(SceneObject* o) {
    if (!o) return nullptr;
    for (auto& b : o->Behaviours())
        if (auto* i = dynamic_cast<Interface*>(b.get()); i && !b->IsDestroyed()) return i;
    return nullptr;
}

void SetMusicVolume(float v) {
    if (auto* s = SoundManager::instance.Get(); s && s->BG) s->BG->SetVolume(v);
}
}  // namespace

// ---------------------------------------------------------------- references

bool LevelScene::Fault(const std::string& what) {
    if (fault_.empty()) fault_ = what;
    return false;
}

void LevelScene::Report(const char* operation) {
    if (!fault_.empty())
        Log::Error(Str("LevelScene.", operation, " on '", Object().Name(), "': ", fault_));
    fault_.clear();
}

SceneObject* LevelScene::Obj(const std::vector<Handle<SceneObject>>& list, int i,
                             const char* field) {
    if (i < 0 || i >= static_cast<int>(list.size())) {
        Fault(Str(field, "[", i, "] is not set"));
        return nullptr;
    }
    const Handle<SceneObject>& ref = list[static_cast<size_t>(i)];
    if (!ref) Fault(Str(field, "[", i, "] ", MissingWord(ref)));
    return ref.Get();
}

template <class T>
T* LevelScene::Obj(const Handle<T>& ref, const char* field) {
    if (!ref) Fault(Str(field, " ", MissingWord(ref)));
    return ref.Get();
}

SceneObject* LevelScene::ChildOf(SceneObject* o, int i, const char* field) {
    if (!o) return nullptr;
    SceneObject* c = o->Child(i);
    if (!c) Fault(Str(field, " has no child ", i));
    return c;
}

const SpriteRef* LevelScene::Pic(const std::vector<SpriteRef>& list, int i, const char* field) {
    if (i < 0 || i >= static_cast<int>(list.size())) {
        Fault(Str(field, "[", i, "] is not set"));
        return nullptr;
    }
    return &list[static_cast<size_t>(i)];
}

const cs::Color* LevelScene::Col(const std::vector<cs::Color>& list, int i, const char* field) {
    if (i < 0 || i >= static_cast<int>(list.size())) {
        Fault(Str(field, "[", i, "] is not set"));
        return nullptr;
    }
    return &list[static_cast<size_t>(i)];
}

SpriteRenderer* LevelScene::RendererOf(SceneObject* o) {
    if (!o) return nullptr;
    auto* r = o->Get<SpriteRenderer>();
    if (!r) Fault(Str("'", o->Name(), "' has no sprite renderer"));
    return r;
}

bool LevelScene::Shown(SceneObject* o, bool on) {
    if (!o) return false;
    o->SetActive(on);
    return true;
}

bool LevelScene::SetSprite(SceneObject* o, const SpriteRef* sprite) {
    if (!o || !sprite) return false;
    auto* r = RendererOf(o);
    if (!r) return false;
    r->sprite = *sprite;
    return true;
}

bool LevelScene::Fade(SceneObject* o, float alpha, float seconds) {
    auto* r = RendererOf(o);
    if (!r) return false;
    Tweens::Fade(
        TweenTarget(r), [r] { return r->color; }, [r](cs::Color c) { r->color = c; }, alpha,
        seconds);
    return true;
}

// ---------------------------------------------------------------- start-up

// Every reference some row of the level table uses; CoinPanal and homebtn are optional.
void LevelScene::RequireFields(RequiredFields& f) const {
    f.NeedAll("PhoneCase", PhoneCase, 6);
    f.Need("Mask", Mask);
    f.Need("PattranPanal", PattranPanal);
    f.NeedAll("panalObjs", panalObjs, 6);
    f.NeedAll("Steps", Steps, 1);
    f.Need("prefab", prefab);
    f.NeedAll("forGliter", forGliter, 6);
    f.NeedAll("ParticalsSpray", ParticalsSpray, 6);
    f.Need("Can", Can);
    f.NeedAll("bgcolor", bgcolor, 8);
    f.Need("Accessories", Accessories);
    f.Need("AccessoriesIndicator", AccessoriesIndicator);
    f.Need("StikerInd", StikerInd);
    f.Need("uper", uper);
    f.Need("ProgressBar", ProgressBar);
    f.Need("Particals", Particals);
    f.Need("RewardPanal", RewardPanal);
    f.Need("spriteMask", spriteMask);
    f.Need("accessory", accessory);
    f.Need("stricker", stricker);
}

bool LevelScene::AccessoryCollided() const {
    return LevelAccessories::collided;
}

void LevelScene::OnEnabled() {
    LvlNumber = LevelNumber();
    LevelFun1();
    if (SceneObject* home = homebtn.Get()) home->SetActive(Store().GetInt("FirstTime") != 0);
}

void LevelScene::OnStarted() {
    instance = this;
    LevelGate::Open(*this, *this);

    if (auto* ads = AdsManager::Instance.Get()) ads->DisableLastActive();
    Invoke("hidebottomBanner", kBannerHideDelay);
    Invoke("hidebottomBannertwo", kBannerHideAgainDelay);

    int n = LevelNumber();
    Store().SetInt(LevelKey(n), 1);
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, LevelKey(n));

    if (Store().GetInt("playVoiceOverFirtTime") == 0) IsVoiceOverPlay = true;
    if (SceneObject* coins = CoinPanal.Get(); coins && Store().GetInt("UserFlowCanged") == 0)
        coins->SetActive(false);
    SetMusicVolume(kLevelMusicVolume);
}

void LevelScene::hidebottomBanner() {
    auto* ads = AdsManager::Instance.Get();
    if (!ads) return;
    ads->SetCanBannerHideBottom(true);
    ads->ShowBannerTop();
    ads->HideBannerBottom();
}

void LevelScene::hidebottomBannertwo() {
    if (auto* ads = AdsManager::Instance.Get()) ads->HideBannerBottom();
}

// ---------------------------------------------------------------- the level table

void LevelScene::LevelFun1() {
    const LevelRow* row = FindLevelRow(LvlNumber);
    if (!row) return;
    fault_.clear();
    RunRow(*row);
    Report("LevelFun1");
}

bool LevelScene::RunRow(const LevelRow& row) {
    const CaseSetup& c = row.caseSetup;
    if (c.kind == CaseSetupKind::SetCase && !DoSetCase(c.caseNum, c.scale)) return false;
    if (c.kind == CaseSetupKind::SetCasePostion && !DoSetCasePostion(c.caseNum)) return false;
    if (!RunCaseExtra(c.extra)) return false;

    switch (row.firstTool) {
        case FirstTool::Paint:
            if (!DoSetColor(row.paint.picnum, row.paint.colNum)) return false;
            break;
        case FirstTool::Glitter:
            if (!DoSetGliter(row.glitter.num, row.glitter.caseNum)) return false;
            break;
        case FirstTool::Pattern:
            if (!DoSetPetran(row.pattern)) return false;
            break;
    }
    if (const auto& a = row.accessory;
        a && !DoSetAccessories(a->index, a->glueGunLanding, a->glueSpot, a->accessoryLanding,
                               a->hintPosition))
        return false;
    if (const auto& s = row.sticker; s && !DoSetStikers(s->index, s->hint, s->landing))
        return false;
    if (row.isStiker != StikerSetting::Unchanged) IsStiker = row.isStiker == StikerSetting::True;
    return true;
}

bool LevelScene::RunCaseExtra(CaseExtra extra) {
    switch (extra) {
        case CaseExtra::None:
            return true;
        case CaseExtra::PaintOnCase0:
            return Shown(Obj(panalObjs, 0, "panalObjs"), false) &&
                   Shown(Obj(panalObjs, 1, "panalObjs"), true) &&
                   Shown(ChildOf(Obj(PhoneCase, 0, "PhoneCase"), 1, "PhoneCase[0]"), true);
        case CaseExtra::HideUper:
            return Shown(Obj(uper, "uper"), false);
        case CaseExtra::Level22Paint: {
            if (!SetSprite(Obj(bgcolor, 7, "bgcolor"), Pic(images, 7, "images"))) return false;
            if (!Shown(Obj(panalObjs, 0, "panalObjs"), false)) return false;
            SceneObject* bottle = Obj(panalObjs, 1, "panalObjs");
            if (!Shown(bottle, true) || !SetSprite(bottle, Pic(images, 6, "images"))) return false;
            SceneObject* layer = ChildOf(Obj(PhoneCase, 5, "PhoneCase"), 0, "PhoneCase[5]");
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

void LevelScene::SetCase(int CaseNum, Vec3 Scale) {
    DoSetCase(CaseNum, Scale);
    Report("SetCase");
}
void LevelScene::SetCasePostion(int CaseNum) {
    DoSetCasePostion(CaseNum);
    Report("SetCasePostion");
}
void LevelScene::SetColor(int picnum, int ColNum, int) {
    DoSetColor(picnum, ColNum);
    Report("SetColor");
}
void LevelScene::SetGliter(int Num, int Case) {
    DoSetGliter(Num, Case);
    Report("SetGliter");
}
void LevelScene::SetPetran(int level) {
    DoSetPetran(level);
    Report("SetPetran");
}
void LevelScene::SetAccessories(int level, Vec3 Target, Vec3 GlueTarget, Vec3 AccessoriesTarget) {
    DoSetAccessories(level, Target, GlueTarget, AccessoriesTarget);
    Report("SetAccessories");
}
void LevelScene::SetStikers(int Stiker, Vec3 indicator, Vec3 target) {
    DoSetStikers(Stiker, indicator, target);
    Report("SetStikers");
}

bool LevelScene::DoSetCasePostion(int CaseNum) {
    SceneObject* mask = Obj(Mask, "Mask");
    SceneObject* phone = Obj(PhoneCase, CaseNum, "PhoneCase");
    const SpriteRef* outline = Pic(masks, CaseNum, "masks");
    if (!mask || !phone || !outline) return false;
    auto* m = mask->Get<SpriteMask>();
    if (!m) return Fault("Mask has no sprite mask");
    m->sprite = *outline;
    mask->GetTransform().SetLocalPosition(phone->GetTransform().LocalPosition());
    mask->GetTransform().SetLocalScale(phone->GetTransform().LocalScale());
    return true;
}

bool LevelScene::DoSetCase(int CaseNum, Vec3 Scale) {
    if (!DoSetCasePostion(CaseNum)) return false;
    SceneObject* phone = PhoneCase[static_cast<size_t>(CaseNum)].Get();  // checked just now
    phone->SetActive(true);
    mobile = phone;
    SpriteRenderer* preview = Obj(PattranPanal, "PattranPanal");
    if (!preview) return false;
    preview->GetTransform().SetLocalScale(Scale);
    return true;
}

bool LevelScene::DoSetColor(int picnum, int ColNum) {
    if (!Shown(Obj(ProgressBar, "ProgressBar"), true)) return false;
    SpriteRenderer* spot = RendererOf(Obj(prefab, "prefab"));
    const SpriteRef* pic = Pic(PrefabImg, picnum, "PrefabImg");
    const cs::Color* colour = Col(paintcolor, ColNum, "paintcolor");
    if (!spot || !pic || !colour) return false;
    spot->sprite = *pic;
    spot->color = *colour;
    return true;
}

bool LevelScene::DoSetGliter(int Num, int Case) {
    if (!Shown(Obj(ProgressBar, "ProgressBar"), true)) return false;
    if (!Shown(Obj(Mask, "Mask"), false)) return false;
    SceneObject* overlay = Obj(forGliter, Num, "forGliter");
    if (!Shown(overlay, true) || !SetSprite(overlay, Pic(GliterImages, Num, "GliterImages")))
        return false;
    SceneObject* particles = Obj(ParticalsSpray, Num, "ParticalsSpray");
    if (!Shown(particles, true)) return false;
    SceneObject* phone = Obj(PhoneCase, Case, "PhoneCase");
    if (!Shown(phone, true) || !Shown(ChildOf(phone, 1, "PhoneCase"), true)) return false;
    mobile = phone;
    if (!Shown(Obj(panalObjs, 0, "panalObjs"), false)) return false;
    SceneObject* bottle = Obj(panalObjs, 5, "panalObjs");
    const SpriteRef* bottlePic = Pic(BotolImg, Num, "BotolImg");
    if (!bottle || !bottlePic) return false;
    if (auto* spray = Find<LevelSprayLoad>(bottle))
        spray->LoadSpray(particles, *bottlePic);
    else
        Log::Warning(Str("LevelScene.SetGliter: '", bottle->Name(), "' has no spray bottle"));
    bottle->SetActive(true);
    return SetSprite(Obj(Can, "Can"), Pic(images, Num, "images"));
}

bool LevelScene::DoSetPetran(int level) {
    if (!Shown(Obj(panalObjs, 1, "panalObjs"), false)) return false;
    SceneObject* tool = Obj(panalObjs, 0, "panalObjs");
    const SpriteRef* pic = Pic(Pattren_images, level, "Pattren_images");
    if (!Shown(tool, true) || !SetSprite(tool, pic)) return false;
    SpriteRenderer* preview = Obj(PattranPanal, "PattranPanal");
    if (!preview) return false;
    preview->sprite = *pic;
    return true;
}

// The operation by name: a level's own accessory index finds the hint position of its row.
bool LevelScene::DoSetAccessories(int level, Vec3 Target, Vec3 GlueTarget, Vec3 AccessoriesTarget) {
    const LevelRow* row = FindLevelRow(level);
    std::optional<Vec3> hintPosition;
    if (row && row->accessory) hintPosition = row->accessory->hintPosition;
    return DoSetAccessories(level, Target, GlueTarget, AccessoriesTarget, hintPosition);
}

bool LevelScene::DoSetAccessories(int level, Vec3 Target, Vec3 GlueTarget, Vec3 AccessoriesTarget,
                                  std::optional<Vec3> hintPosition) {
    SceneObject* gun = Obj(panalObjs, 2, "panalObjs");
    SceneObject* spot = Obj(Steps, 0, "Steps");
    SceneObject* item = Obj(Accessories, "Accessories");
    SceneObject* hint = Obj(AccessoriesIndicator, "AccessoriesIndicator");
    const SpriteRef* pic = Pic(Access_images, level, "Access_images");
    if (!gun || !spot || !item || !hint || !pic) return false;

    if (auto* landing = Find<LevelLanding>(gun))
        landing->SetLevelLanding(Target);
    else
        Log::Warning(Str("LevelScene.SetAccessories: '", gun->Name(), "' has no glue gun"));
    AccessLocation = GlueTarget;
    spot->GetTransform().SetPosition(GlueTarget);
    if (!SetSprite(item, pic) || !SetSprite(hint, pic)) return false;
    if (auto* landing = Find<LevelLanding>(item))
        landing->SetLevelLanding(AccessoriesTarget);
    else
        Log::Warning(Str("LevelScene.SetAccessories: '", item->Name(), "' has no accessory"));
    if (hintPosition) hint->GetTransform().SetLocalPosition(*hintPosition);
    return true;
}

bool LevelScene::DoSetStikers(int Stiker, Vec3 indicator, Vec3 target) {
    SceneObject* panel = Obj(panalObjs, 4, "panalObjs");
    SceneObject* hint = Obj(StikerInd, "StikerInd");
    const SpriteRef* pic = Pic(Sticker_images, Stiker, "Sticker_images");
    if (!SetSprite(panel, pic) || !SetSprite(hint, pic)) return false;
    StikerLocation = indicator;
    hint->GetTransform().SetPosition(indicator);
    if (auto* landing = Find<LevelLanding>(panel))
        landing->SetLevelLanding(target);
    else
        Log::Warning(Str("LevelScene.SetStikers: '", panel->Name(), "' has no sticker"));
    return true;
}

// ---------------------------------------------------------------- step operations

void LevelScene::LevelFun2(int num) {
    fault_.clear();
    if (num == 2) {
        AfterBottle();
    } else if (num == 3) {
        SceneObject* spot = Obj(Steps, 0, "Steps");
        const LevelRow* row = FindLevelRow(LevelNumber());
        if (Shown(spot, true)) {
            if (row && row->patternGoesToSticker) {
                Shown(Obj(panalObjs, 2, "panalObjs"), false) &&
                    Shown(Obj(panalObjs, 4, "panalObjs"), true);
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
            return Obj(panalObjs, index, "panalObjs");
        case StepTarget::Layer:
            return Obj(bgcolor, index, "bgcolor");
        case StepTarget::GlueSpot:
            return Obj(Steps, index, "Steps");
        case StepTarget::Mask:
            return Obj(Mask, "Mask");
        case StepTarget::Uper:
            return Obj(uper, "uper");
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
            return DoSetPetran(row.laterPattern);
        case AfterBottleVerb::UperColor: {
            const SpriteRef colour = Color;
            return SetSprite(ChildOf(TargetOf(action.target, action.index), 1, "uper"), &colour);
        }
    }
    return true;
}

// The row's list runs in order and stops at the first missing reference; a forgiving row
// (levels 1 and 2) clears that fault, so nothing is logged.
bool LevelScene::AfterBottle() {
    if (!Shown(Obj(ProgressBar, "ProgressBar"), false)) return false;
    const LevelRow* row = FindLevelRow(LevelNumber());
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
    Fade(Obj(panalObjs, 3, "panalObjs"), kPanelFadeAlpha, kPanelFadeTime);
    Report("LevelFun3");
}

void LevelScene::LevelStiker() {
    fault_.clear();
    Fade(Obj(panalObjs, 4, "panalObjs"), kPanelFadeAlpha, kPanelFadeTime);
    Report("LevelStiker");
}

// ---------------------------------------------------------------- completion

// The celebration never stops at a missing decoration: the player must reach the reward
// panel, so each step reports its own fault and the rest still runs.
void LevelScene::playPartical() {
    Store().SetInt("playVoiceOverFirtTime", 1);

    fault_.clear();
    if (SceneObject* phone = Obj(mobile, "mobile")) {
        Transform* caseTransform = &phone->GetTransform();
        for (SceneObject* deco : {Obj(spriteMask, "spriteMask"), Obj(accessory, "accessory"),
                                  Obj(stricker, "stricker")})
            if (deco) deco->GetTransform().SetParent(caseTransform, true);
        for (auto* anim : phone->GetAll<TweenAnimation>())
            if (anim->id == kItemAnimationId) anim->Restart();
    }
    Shown(Obj(Particals, "Particals"), true);
    Report("playPartical");

    SetMusicVolume(kLevelMusicVolume);
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Complete, LevelKey(LevelNumber()));
    StartRoutine(OpenRewardPanel());
}

Routine LevelScene::OpenRewardPanel() {
    co_await WaitSeconds{kRewardPanelDelay};
    if (SceneObject* coins = CoinPanal.Get()) coins->SetActive(true);
    fault_.clear();
    if (SceneObject* panel = Obj(RewardPanal, "RewardPanal")) panel->SetActive(true);
    Report("playPartical");
    Store().SetInt("LevelEnd" + std::to_string(LevelNumber()), 1);
}

// ---------------------------------------------------------------- buttons

void LevelScene::LevelSelection() {
    if (auto* gm = GameManager::Instance.Get()) {
        gm->PackaAdd = true;
        gm->IsSpecialvlOrRewardedLvl = false;
        gm->RewardedLvl = false;
    }
    if (auto* s = SoundManager::instance.Get(); s && s->tapAudio) s->tapAudio->Play();
    Engine& engine = Object().GetEngine();
    const std::string scene = engine.Scenes().ActiveName();
    LogEventPair(scene + "_Home", Lower(scene) + "_home");
    loadingScene::GoVia(engine, "LevelSelection");
}

void LevelScene::LoadNextScene() {
    Store().SetInt("LevelNumber", LevelNumber() + 1);
    Object().GetEngine().Scenes().Load("LevelScene");
}

const OperationTable* LevelScene::Operations() const {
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
