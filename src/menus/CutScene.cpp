/*
 * Runs the scene between levels in one of two forms, picked by Loop after OnStarted has fixed
 * LvlNumber. An arrival works with the customer at LvlNumber: Arrive, PlayVoiceOver, then
 * MoveWithDely, which leads to MovetoScene. A return works with the one at LvlNumber - 1:
 * WaitAtCounter, PlayThanks, then ReturnAnimation, which leads to ReturnAnim. NextCustomer joins
 * the two by setting Loop and loading the scene again. Any new method has to pick the index that
 * fits its form.
 */
#include "menus/CutScene.h"

#include "ads/AdsManager.h"
#include "menus/AfterCharacterAni.h"
#include "menus/loadingScene.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiImage.h"
#include "state/GameManager.h"
#include "state/Levels.h"
#include "state/SoundManager.h"

namespace cs {

// Static, so the value set by NextCustomer survives the scene change and is there when the next
// OnStarted reads it.
bool CutScene::Loop = false;

namespace {
ResetEntry resetCutScene{[] { CutScene::Loop = false; }};

void SetMusicVolume(float volume) {
    if (SoundManager* sounds = SoundManager::instance.Get())
        if (AudioSource* music = sounds->BG.Get()) music->SetVolume(volume);
}

void Play(const Handle<AudioSource>& source) {
    if (AudioSource* sound = source.Get()) sound->Play();
}

template <class T>
T* At(const std::vector<Handle<T>>& list, int index) {
    // A bad index and an empty handle both come back as null, so callers need one test. The range
    // is checked while the index is still signed; cast first, -1 would become a huge number.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

SpritePtr PictureAt(const std::vector<SpritePtr>& pictures, int index) {
    if (index < 0 || index >= static_cast<int>(pictures.size())) return nullptr;
    return pictures[static_cast<size_t>(index)];
}
}  // namespace

void ShowPicture(const Behaviour& owner, SceneObject& object, const SpritePtr& picture,
                 const char* field) {
    // The UI image wins when an object has both components.
    if (auto* image = object.Get<UiImage>()) {
        image->SetSprite(picture);
        // The size is set after the sprite because it is taken from the picture now in place.
        image->SetNativeSize();
    } else if (auto* renderer = object.Get<SpriteRenderer>()) {
        renderer->SetSprite(picture);  // a sprite renderer always draws at the design size
    } else {
        Log::Error(Str(owner.TypeName(), " on '", owner.Object().Name(), "': ", field, " '",
                       object.Name(), "' has neither a UI image nor a sprite renderer"));
    }
}

// With "LevelNumber" 5 the result is 5, or 6 when SpecialRetrun is set or "oneTimeCaller" is 1.
// The two are alternatives, so both together still give 6 and not 7. At the last level, 23, the
// extra step gives 24 and is cut back to 23.
int CutScene::CustomerLevel() {
    SettingsStore& store = SettingsStore::Current();
    int level = store.GetInt("LevelNumber");
    GameManager* game = GameManager::Instance.Get();
    if (game && game->SpecialRetrun)
        ++level;
    else if (store.GetInt("oneTimeCaller") == 1)
        ++level;
    if (level > kLastLevel) level = kLastLevel;
    // This test follows the extra step, so a stored 0 that was raised to 1 passes without the
    // warning.
    if (level < 1) {
        // Opened before any level was chosen: the first customer stands in.
        Log::Warning(Str("LevelCut: \"LevelNumber\" is ", store.GetInt("LevelNumber"),
                         "; the cut scene shows level 1"));
        level = 1;
    }
    return level;
}

void CutScene::RequireFields(RequiredFields& fields) const {
    fields.NeedAll("Characters", Characters, kListSize);
    fields.NeedAll("Phones", Phones, kListSize);
    // Only the length of Cases is checked here; an empty picture inside a list that is long enough
    // is not reported.
    if (Cases.size() < kListSize)
        fields.Need("Cases (one picture per level and a plain one)", false);
    fields.Need("target", target);
    fields.Need("CompletePhone", CompletePhone);
    fields.Need("Panal", Panal);
    fields.Need("tankUpPopup", tankUpPopup);
    fields.Need("Man", Man);
    fields.Need("Women", Women);
    fields.Need("ManThanks", ManThanks);
    fields.Need("WomenThanks", WomenThanks);
}

SceneObject* CutScene::Customer(int level) const {
    SceneObject* customer = At(Characters, level);
    if (!customer)
        Log::Error(Str("CutScene on '", Object().Name(), "': Characters[", level, "] is not set"));
    return customer;
}

// A missing customer or a missing AfterCharacterAni counts as not male, so callers then use the
// woman's position, voice and walk-out.
bool CutScene::IsMale(int level) const {
    SceneObject* customer = At(Characters, level);
    if (!customer) return false;
    if (auto* character = customer->Get<AfterCharacterAni>()) return character->Male;
    Log::Error(Str("CutScene on '", Object().Name(), "': Characters[", level, "] '",
                   customer->Name(), "' has no AfterCharacterAni"));
    return false;
}

void CutScene::OnStarted() {
    // This has to come first, as everything below indexes its lists by LvlNumber.
    LvlNumber = CustomerLevel();
    SetMusicVolume(kSceneMusicVolume);
    // At LvlNumber 7 this is Phones[6], the returning customer's phone, while the request below
    // shows Cases[7], the arriving customer's case.
    Tamp = At(Phones, LvlNumber - 1);
    if (SceneObject* request = target.Get())
        ShowPicture(*this, *request, PictureAt(Cases, LvlNumber), "target");

    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->SetCanBannerHideBottom(false);
        ads->ShowBannerBottom();
        ads->ShowBannerTop();
    }

    SettingsStore& store = SettingsStore::Current();
    if (store.GetInt("FirstTime") == 0) {
        // Nobody has finished a level on this device yet: there is no cover to hand over.
        Loop = true;
        store.SetInt("FirstTime", 1);
    }
    if (Loop)
        Arrive();
    else
        WaitAtCounter();
}

void CutScene::Arrive() {
    SceneObject* customer = Customer(LvlNumber);
    if (!customer) return;
    // The speed is set before activation, so the walk-in runs at it from the start.
    if (auto* animator = customer->Get<Animator>()) animator->SetSpeed(kArrivalSpeed);
    customer->SetActive(true);
}

void CutScene::WaitAtCounter() {
    SettingsStore& store = SettingsStore::Current();
    // The key uses the stored number and not LvlNumber, which may be one higher: with 5 stored and
    // "oneTimeCaller" at 1, level 5 is marked although LvlNumber is 6.
    store.SetInt(LevelKey(store.GetInt("LevelNumber")), 1);
    store.SetInt("FirstTime", 1);
    if (SceneObject* finished = CompletePhone.Get())
        ShowPicture(*this, *finished, PictureAt(Cases, LvlNumber - 1), "CompletePhone");

    SceneObject* customer = Customer(LvlNumber - 1);
    if (!customer) return;
    customer->GetTransform().SetLocalPosition(IsMale(LvlNumber - 1) ? kManAtCounter
                                                                    : kWomanAtCounter);
    // The animator goes off before the customer is shown, so no animation moves them from the
    // counter position just set. ReturnAnim switches it on again for the walk-out.
    if (auto* animator = customer->Get<Animator>()) animator->SetEnabled(false);
    // The customer's own phone is hidden because CompletePhone is shown in this form of the scene.
    if (SceneObject* phone = At(Phones, LvlNumber - 1)) phone->SetActive(false);
    customer->SetActive(true);
    if (SceneObject* finished = CompletePhone.Get()) finished->SetActive(true);
}

void CutScene::OnDisabled() {
    // The music returns to a fixed 0.7, not to whatever volume it had before OnStarted.
    SetMusicVolume(kMusicVolume);
}

void CutScene::MoveWithDely() {
    if (SceneObject* panel = Panal.Get()) panel->SetActive(true);
    // Invoke takes the operation as text, so this string has to change along with the method's
    // name and its entry in Operations; the same goes for "ReturnAnim" below.
    Invoke("MovetoScene", kPanelToLevelSeconds);
}

void CutScene::MovetoScene() {
    if (GameManager* game = GameManager::Instance.Get()) game->PackaAdd = true;
    loadingScene::GoVia(Object().GetEngine(), "LevelScene");
}

void CutScene::ReturnAnimation() {
    Invoke("ReturnAnim", kThanksToWalkOutSeconds);
}

void CutScene::ReturnAnim() {
    // The pop-up is hidden before the checks, so it goes away even when the customer or the
    // animator is missing.
    if (SceneObject* popup = tankUpPopup.Get()) popup->SetActive(false);
    SceneObject* customer = Customer(LvlNumber - 1);
    if (!customer) return;
    auto* animator = customer->Get<Animator>();
    if (!animator) {
        Log::Error(Str("CutScene on '", Object().Name(), "': customer '", customer->Name(),
                       "' has no Animator to walk out with"));
        return;
    }
    // The walk-out is chosen while the animator is still off from WaitAtCounter; enabling it first
    // could let the earlier animation carry on for a moment.
    animator->Play(IsMale(LvlNumber - 1) ? kManWalkOut : kWomanWalkOut);
    animator->SetEnabled(true);
}

void CutScene::PlayVoiceOver() {
    // The request belongs to the arriving customer, hence LvlNumber; the thanks below come from
    // the one before, hence LvlNumber - 1.
    Play(IsMale(LvlNumber) ? Man : Women);
}

void CutScene::PlayThanks() {
    Play(IsMale(LvlNumber - 1) ? ManThanks : WomenThanks);
}

void CutScene::NextCustomer() {
    SoundManager::PlayTabSoundIfAny();
    // Loop must be true before the scene loads again, or OnStarted would take the return form and
    // show the waiting customer.
    Loop = true;
    loadingScene::GoVia(Object().GetEngine(), "LevelCut");
}

const OperationTable* CutScene::Operations() const {
    // The table is built on the first call and shared by every instance; its strings are the names
    // that animations and Invoke use.
    static const OperationTable table = OperationTable::Of<CutScene>()
                                            .Add("MoveWithDely", &CutScene::MoveWithDely)
                                            .Add("MovetoScene", &CutScene::MovetoScene)
                                            .Add("ReturnAnimation", &CutScene::ReturnAnimation)
                                            .Add("ReturnAnim", &CutScene::ReturnAnim)
                                            .Add("PlayVoiceOver", &CutScene::PlayVoiceOver)
                                            .Add("PlayThanks", &CutScene::PlayThanks)
                                            .Add("NextCustomer", &CutScene::NextCustomer);
    return &table;
}

}  // namespace cs
