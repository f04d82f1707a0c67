// Draws the particles of every enabled particle system through the renderer: one quad per
// particle, in the system's sorting layer and order, at its emitter's depth, tinted with the
// particle's colour. A system with no texture name gets a soft round dot; a texture name is
// a sprite path the renderer's assets load (a missing one is their logged error and shows
// their placeholder).
//
// The drawer submits at the start of each Render stage, after that frame's simulation.
#pragma once

#include <map>
#include <string>

#include "platform/render/Drawable.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace cs {

class ParticleDrawer : public EngineSystem, public Drawable {
public:
    ParticleDrawer(Engine& engine, Renderer& renderer);
    void Draw(Renderer& renderer) override;

private:
    const Sprite* SpriteFor(Renderer& renderer, const std::string& name);

    Engine& engine_;
    TexturePtr dot_;
    std::map<std::string, SpritePtr> sprites_;
};

// Adds the drawer; the renderer and the animation system must be installed first (asserts).
ParticleDrawer* InstallParticleDrawing(Engine& engine);

}  // namespace cs
