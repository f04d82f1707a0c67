// The menus' test fixture: a LevelWorld with the persistent singletons, every scene a menu can
// leave to registered as an empty stage, and a record of the scenes loaded since it was made.
#pragma once

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "scenes/PersistentSingletons.h"
#include "state/SoundManager.h"
#include "testworld/LevelWorld.h"

namespace cs {

class MenuWorld : public LevelWorld {
public:
    MenuWorld() {
        EnsurePersistentSingletons(engine());
        RegisterEmptyScenes({"Splash", "Home", "Loading", "ModeSelection", "LevelSelection",
                             "FreeStyleSelection", "Shop", "LevelCut", "LevelScene"});
        listener_ = engine().Scenes().AddLoadListener(
            [this](const std::string& scene) { loads.push_back(scene); });
        // Sources that sound on the null backend have a clip.
        ClipRef clip = engine().System<AudioSystem>().LoadClip("sounds/tap_click.wav");
        SoundManager& sounds = *SoundManager::instance;
        for (AudioSource* source : {sounds.BG.Get(), sounds.tapAudio.Get(),
                                    sounds.pop_up_close.Get(), sounds.PlayWithClipAudio.Get()})
            source->clip = clip;
        sounds.TabAudioClip = clip;
    }
    ~MenuWorld() { engine().Scenes().RemoveLoadListener(listener_); }

    // An audio source with a clip, on a new object.
    AudioSource& Source(const std::string& name) {
        AudioSource& source = Create(name).Add<AudioSource>();
        source.clip = engine().System<AudioSystem>().LoadClip("sounds/tap_click.wav");
        return source;
    }
    std::vector<std::string>& AdCalls() { return AdsManager::Instance->calls; }
    bool AdCalled(const std::string& call) {
        for (auto& c : AdCalls())
            if (c == call) return true;
        return false;
    }
    const std::string& LastLoad() const {
        static const std::string none;
        return loads.empty() ? none : loads.back();
    }

    std::vector<std::string> loads;

private:
    int listener_ = 0;
};

}  // namespace cs
