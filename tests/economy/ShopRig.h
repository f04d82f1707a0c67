// The shop tests' world: a LevelWorld with the persistent singletons (the sound manager's
// sources all have a clip, so they sound on the null backend), every scene the shop leaves to
// registered empty, a record of the scenes loaded, and small builders for items and buttons.
#pragma once

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "scenes/PersistentSingletons.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"
#include "testworld/LevelWorld.h"

namespace cs {

// Counts the clicks of a button it is bound to.
class ClickCounter : public Behaviour {
public:
    int clicks = 0;
    void Count() { ++clicks; }
    const OperationTable* Operations() const override {
        static const OperationTable table =
            OperationTable::Of<ClickCounter>().Add("Count", &ClickCounter::Count);
        return &table;
    }
};

class ShopWorld : public LevelWorld {
public:
    ShopWorld() {
        EnsurePersistentSingletons(engine());
        RegisterEmptyScenes({"Loading", "ModeSelection", "FreeStyleSelection", "LevelCut", "Home"});
        listener_ = engine().Scenes().AddLoadListener(
            [this](const std::string& scene) { loads.push_back(scene); });
        SoundManager& sounds = *SoundManager::instance;
        for (AudioSource* source :
             {sounds.BG.Get(), sounds.tapAudio.Get(), sounds.EnouhCoins.Get()})
            source->clip = Clip();
        sounds.TabAudioClip = Clip();
    }
    ~ShopWorld() { engine().Scenes().RemoveLoadListener(listener_); }

    ClipRef Clip() { return engine().System<AudioSystem>().LoadClip("sounds/tap_click.wav"); }
    AudioSource& Source(const std::string& name, SceneObject* parent = nullptr) {
        AudioSource& source = Create(name, parent).Add<AudioSource>();
        source.clip = Clip();
        return source;
    }
    void SetCoins(int coins) {
        store().SetInt("coins", coins);
        GameManager::Instance->SetCoins(coins);
    }
    int Loads(const std::string& scene) const {
        int n = 0;
        for (const std::string& s : loads) n += s == scene;
        return n;
    }
    // An interface element (so buttons and images have their rect) under a canvas of its own.
    SceneObject& Element(const std::string& name, SceneObject* parent = nullptr) {
        if (!parent) {
            if (!canvas_) canvas_ = &CreateCanvas(engine(), "TestCanvas").Object();
            parent = canvas_.Get();
        }
        UiElementDef def;
        def.name = name;
        return CreateUiElement(engine(), *parent, def);
    }
    Button& ButtonOn(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& object = Element(name, parent);
        object.Add<UiImage>();
        return object.Add<Button>();
    }

    std::vector<std::string> loads;

private:
    int listener_ = 0;
    Handle<SceneObject> canvas_;
};

}  // namespace cs
