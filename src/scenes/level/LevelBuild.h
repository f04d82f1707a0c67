// The pieces of the "LevelScene" scene builder. The main builder makes the controller, the
// cases and the six tool objects (LevelScene.panalObjs, inactive, under the tool panel);
// each part then dresses its tools with behaviours, colliders and children, and wires the
// references the controller and the tools need.
#pragma once

#include "level/LevelScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "scenes/level/LevelArt.h"

namespace cs {

struct LevelBuild {
    Engine& engine;
    LevelScene& scene;  // the controller, inactive until everything is wired
    const LevelArt& art;
    Transform* world;  // root of the scene
    Transform* panel;  // the tool panel: landings in the level table are its local positions
};

// panalObjs[1] paint spray bottle and panalObjs[5] glitter bottle, their cells and spots,
// the progress bar.
void BuildSprayTools(LevelBuild& build);
// panalObjs[0] pattern tool; panalObjs[2] glue gun with its drop and the glue spot Steps[0].
void BuildPatternAndGlue(LevelBuild& build);
// panalObjs[3] accessory panel, panalObjs[4] sticker panel, their hints, the celebration,
// then the reward panel.
void BuildAccessoriesAndStickers(LevelBuild& build);
// The reward panel (RewardPanal), the balance in CoinPanal, the rewarded-video objects.
void BuildRewardPanel(LevelBuild& build);

// ---- pieces the parts share ----

// The sprite renderer of `object`, added when it has none.
SpriteRenderer& RendererOn(SceneObject& object);
// An audio source on `object` with the clip at `path`.
AudioSource& SoundOn(Engine& engine, SceneObject& object, const char* path);

}  // namespace cs
