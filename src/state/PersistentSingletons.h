// The boot step that makes the persistent singletons (GameManager, SoundManager, the advert
// facade, the analytics wrapper) before the first scene, so that any scene can be loaded
// directly. Each is made only when its instance is missing and survives scene loads; a scene
// that carries one of its own still meets the duplicate rule.
//
// Header only: it names classes of the state and ads folders, and whoever boots the game
// links both, so neither library has to depend on the other.
#pragma once

#include "ads/AdsManager.h"
#include "ads/FirebaseInitialize.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"

namespace cs {

namespace persistent_detail {
inline AudioSource* AddSource(Engine& engine, SceneObject& parent, const char* name) {
    return &engine.CreateObject(name, &parent.GetTransform()).Add<AudioSource>();
}
}  // namespace persistent_detail

inline void EnsurePersistentSingletons(Engine& engine) {
    using persistent_detail::AddSource;
    if (!GameManager::Instance) {
        SceneObject& o = engine.CreateObject("GameManager");
        engine.KeepAcrossScenes(o);
        o.Add<GameManager>();
    }
    if (!SoundManager::instance) {
        SceneObject& o = engine.CreateObject("SoundManager");
        engine.KeepAcrossScenes(o);
        auto& s = o.Add<SoundManager>();
        s.BG = AddSource(engine, o, "BG");
        s.BG->loop = true;
        s.tapAudio = AddSource(engine, o, "tapAudio");
        s.pop_up_open = AddSource(engine, o, "pop_up_open");
        s.pop_up_close = AddSource(engine, o, "pop_up_close");
        s.UiClick = AddSource(engine, o, "UiClick");
        s.Click = AddSource(engine, o, "Click");
        s.PlayWithClipAudio = AddSource(engine, o, "PlayWithClipAudio");
        s.EnouhCoins = AddSource(engine, o, "EnouhCoins");
    }
    if (!AdsManager::Instance) {
        SceneObject& o = engine.CreateObject("AdsManager");
        engine.KeepAcrossScenes(o);
        o.Add<AdsManager>();
    }
    if (!FirebaseInitialize::instance) {
        SceneObject& o = engine.CreateObject("FirebaseInitialize");
        engine.KeepAcrossScenes(o);
        o.Add<FirebaseInitialize>();
    }
}

}  // namespace cs
