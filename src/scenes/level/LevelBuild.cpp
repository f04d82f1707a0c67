/*
 * Small helpers with which the level's builder parts give objects pictures and sounds.
 */
#include "scenes/level/LevelBuild.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneObject.h"

namespace cs {

SpriteRenderer& RendererOn(SceneObject& object) {
    if (auto* renderer = object.Get<SpriteRenderer>()) return *renderer;
    return object.Add<SpriteRenderer>();
}

// Each call adds another source, so one object can hold several sounds.
AudioSource& SoundOn(Engine& engine, SceneObject& object, const char* path) {
    auto& source = object.Add<AudioSource>();
    source.clip = engine.System<AudioSystem>().LoadClip(path);
    return source;
}

}  // namespace cs
