// The boot step that makes the persistent singletons (GameManager, SoundManager, the advert
// facade, the analytics wrapper, the daily reward's listener) before the first scene, so that
// any scene can be loaded directly, and wires the daily reward's payer to the coin balance.
// Each is made only when its instance is missing and survives scene loads; a scene that
// carries one of its own still meets the duplicate rule.
//
// Header only: it names classes of the state, ads and economy folders, and whoever boots the
// game links them all.
#pragma once

#include "ads/ABTest_Script.h"
#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "ads/FirebaseInitialize.h"
#include "ads/InAppReview.h"
#include "ads/InternetConnectivity.h"
#include "ads/RemoteSettingLoader.h"
#include "economy/RewardManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Assert.h"
#include "platform/core/Engine.h"
#include "platform/services/DailyReward.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"

namespace cs {

namespace persistent_detail {
// A root object `name` that survives scene loads, carrying a new T.
template <class T>
T& MakePersistent(Engine& engine, const char* name) {
    SceneObject& holder = engine.CreateObject(name);
    engine.KeepAcrossScenes(holder);
    return holder.Add<T>();
}

inline AudioSource* AddSource(Engine& engine, SceneObject& parent, const char* name) {
    return &engine.CreateObject(name, &parent.GetTransform()).Add<AudioSource>();
}
}  // namespace persistent_detail

inline void EnsurePersistentSingletons(Engine& engine) {
    using persistent_detail::AddSource;
    using persistent_detail::MakePersistent;
    if (!GameManager::Instance) MakePersistent<GameManager>(engine, "GameManager");
    if (!SoundManager::instance) {
        auto& sounds = MakePersistent<SoundManager>(engine, "SoundManager");
        SceneObject& holder = sounds.Object();
        sounds.BG = AddSource(engine, holder, "BG");
        sounds.BG->loop = true;
        sounds.tapAudio = AddSource(engine, holder, "tapAudio");
        sounds.pop_up_open = AddSource(engine, holder, "pop_up_open");
        sounds.pop_up_close = AddSource(engine, holder, "pop_up_close");
        sounds.UiClick = AddSource(engine, holder, "UiClick");
        sounds.Click = AddSource(engine, holder, "Click");
        sounds.PlayWithClipAudio = AddSource(engine, holder, "PlayWithClipAudio");
        sounds.EnouhCoins = AddSource(engine, holder, "EnouhCoins");
        AudioSystem& audio = engine.System<AudioSystem>();
        sounds.BG->clip = audio.LoadClip("sounds/music_menu.wav");
        sounds.TabAudioClip = audio.LoadClip("sounds/tap_click.wav");
        sounds.tapAudio->clip = sounds.TabAudioClip;
        sounds.pop_up_open->clip = audio.LoadClip("sounds/popup_open.wav");
        sounds.pop_up_close->clip = audio.LoadClip("sounds/popup_close.wav");
        sounds.UiClick->clip = audio.LoadClip("sounds/ui_click.wav");
        sounds.Click->clip = sounds.UiClick->clip;
        sounds.EnouhCoins->clip = audio.LoadClip("sounds/not_enough.wav");
    }
    if (!AdmobAdsManager::Instance) MakeAdmobAdsManager(engine);
    if (!AdsManager::Instance) MakePersistent<AdsManager>(engine, "AdsManager");
    if (!FirebaseInitialize::instance)
        MakePersistent<FirebaseInitialize>(engine, "FirebaseInitialize");
    if (!InternetConnectivity::_instance)
        MakePersistent<InternetConnectivity>(engine, "InternetConnectivity");
    if (!InAppReview::Instance) MakePersistent<InAppReview>(engine, "InAppReview");
    if (!ABTest_Script::instance) MakePersistent<ABTest_Script>(engine, "ABTest_Script");
    if (!RemoteSettingLoader::Instance)
        MakePersistent<RemoteSettingLoader>(engine, "RemoteSettingLoader");
    if (!RewardManager::instance) MakePersistent<RewardManager>(engine, "RewardManager");
    // The daily reward's prizes go to the coin balance (and nowhere else).
    engine.System<DailyReward>().SetPayer([](int amount) {
        GameManager* game = GameManager::Instance.Get();
        CS_FAIL_IF(!game, "daily reward: no GameManager; ", amount, " coins not paid");
        game->AddCoins(amount);
    });
}

}  // namespace cs
