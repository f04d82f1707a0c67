// A coin fly-out as small as its tests need: a screen canvas with a spawn point at the centre,
// a counter up and to the right, and the effect's layer carrying GetItemEffect (one "Coin"
// entry whose template is a picture on the layer), Example and the collect sound. The effect
// builds its pool when it starts, in the first frame.
#pragma once

#include <string>
#include <vector>

#include "economy/Example.h"
#include "economy/GetItem.h"
#include "economy/GetItemEffect.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "testworld/TestWorld.h"

namespace cs {

struct FlyoutRig {
    static constexpr Vec2 kCounterAt{360, 850};  // canvas units from the screen centre

    TestWorld& world;
    Canvas* canvas = nullptr;
    SceneObject* layer = nullptr;
    SceneObject* spawn = nullptr;
    SceneObject* counter = nullptr;
    GetItemEffect* effect = nullptr;
    Example* example = nullptr;
    Template coin;

    // `start`: run the first frame (the effect builds its pool).
    explicit FlyoutRig(TestWorld& w, bool start = true) : world(w) {
        Engine& engine = w.engine();
        canvas = &CreateCanvas(engine, "FlyCanvas");
        layer = &CreateUiElement(engine, canvas->Object(), Stretched("Flyout"));
        spawn = &Element(*layer, "Spawn", {0, 0});
        counter = &Element(*layer, "Counter", kCounterAt);
        layer->Add<AudioSource>().clip = engine.System<AudioSystem>().LoadClip("sounds/coins.wav");

        Handle<SceneObject> into(layer);
        coin.name = "Coin";
        coin.build = [into](Engine& e) -> SceneObject& {
            UiElementDef def;
            def.name = "Coin";
            def.sizeDelta = {80, 80};
            SceneObject& made = CreateUiElement(e, *into.Get(), def);
            made.Add<GetItem>();
            return made;
        };
        effect = &layer->Add<GetItemEffect>();
        effect->mGetItem.push_back(Entry("Coin", counter));

        example = &layer->Add<Example>();
        example->mItemName = "Coin";
        example->itemEffect = effect;
        example->TargetCoinsEffects = counter;
        example->PointofCoinsSpown = spawn->Get<RectTransform>();
        if (start) w.Frames(1);
    }

    // An entry flying to `to` whose template is a fresh picture on the layer.
    Item Entry(const std::string& name, SceneObject* to) {
        Item entry;
        entry.mItemName = name;
        entry.copy = coin;
        entry.mItemTemplate = coin.build(world.engine()).Get<GetItem>();
        entry.mItemToWhere = to ? to->Get<RectTransform>() : nullptr;
        return entry;
    }

    SceneObject& Element(SceneObject& parent, const std::string& name, Vec2 at) {
        UiElementDef def;
        def.name = name;
        def.anchoredPosition = at;
        return CreateUiElement(world.engine(), parent, def);
    }

    void Launch(int count, GetItemEffectType type) {
        effect->GetItem("Coin", count, spawn->Get<RectTransform>(), nullptr, type);
    }

    std::vector<GetItem*> Pool() const {
        std::vector<GetItem*> pool;
        for (const Handle<GetItem>& item : effect->mGetItem.front().mItems)
            if (GetItem* live = item.Get()) pool.push_back(live);
        return pool;
    }

    int Flying() const {
        int flying = 0;
        for (GetItem* item : Pool())
            if (item->mIsInUse) ++flying;
        return flying;
    }

    int Shown() const {
        int shown = 0;
        for (GetItem* item : Pool())
            if (item->Object().ActiveSelf()) ++shown;
        return shown;
    }

    int CollectSounds() {
        int plays = 0;
        for (const auto& play : world.engine().System<AudioSystem>().Recorder()->Plays())
            if (play.clip.find("coins.wav") != std::string::npos) ++plays;
        return plays;
    }

    Vec3 SpawnAt() const { return spawn->GetTransform().Position(); }
    Vec3 CounterAt() const { return counter->GetTransform().Position(); }
};

}  // namespace cs
