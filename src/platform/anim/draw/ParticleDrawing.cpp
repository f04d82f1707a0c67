#include "platform/anim/draw/ParticleDrawing.h"

#include <cmath>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Particles.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Assets.h"

namespace cs {
namespace {

constexpr int kDotSize = 32;  // pixels per side of the default particle picture

// White, alpha falling smoothly from the centre to the rim.
Image SoftDot() {
    Image img;
    img.width = img.height = kDotSize;
    img.rgba.assign(static_cast<size_t>(kDotSize) * kDotSize * 4, 255);
    float c = (kDotSize - 1) / 2.0f;
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / (c + 0.5f);
            float a = Clamp01(1 - d);
            a = a * a * (3 - 2 * a);
            img.Pixel(x, y)[3] = static_cast<uint8_t>(a * 255 + 0.5f);
        }
    return img;
}

}  // namespace

// The renderer is added before this system and never calls drawables while it is destroyed,
// so the drawer does not need to take itself off the renderer's list.
ParticleDrawer::ParticleDrawer(Engine& engine, Renderer& renderer) : engine_(engine) {
    renderer.AddDrawable(this);
}

const Sprite* ParticleDrawer::SpriteFor(Renderer& renderer, const std::string& name) {
    auto it = sprites_.find(name);
    if (it == sprites_.end())
        it = sprites_.emplace(name, renderer.GetAssets().LoadSprite(name)).first;
    return it->second.get();
}

void ParticleDrawer::Draw(Renderer& renderer) {
    std::vector<ParticleQuad> quads;
    for (ParticleSystem* ps : engine_.System<AnimationSystem>().ParticleSystems()) {
        if (ps->ParticleCount() == 0) continue;
        const Texture* texture = nullptr;
        Rect uv{0, 0, 1, 1};
        if (ps->texture.empty()) {
            if (!dot_) dot_ = renderer.CreateTexture(SoftDot(), true);
            texture = dot_.get();
        } else if (const Sprite* s = SpriteFor(renderer, ps->texture); s && s->texture) {
            texture = s->texture.get();
            uv = s->uv;
        }
        quads.clear();
        ps->ParticlesForDrawing(quads);
        DrawParams p;
        p.texture = texture;
        p.sortingLayer = ps->sortingLayer;
        p.sortingOrder = ps->sortingOrder;
        p.owner = &ps->Object();
        for (const ParticleQuad& q : quads) {
            p.color = q.color;
            p.depth = q.position.z;
            renderer.SubmitQuad(p, Affine2::Make(q.position.xy(), q.rotation, {q.size, q.size}),
                                Rect{-0.5f, -0.5f, 1, 1}, uv);
        }
    }
}

ParticleDrawer* InstallParticleDrawing(Engine& engine) {
    Renderer& renderer = engine.System<Renderer>();
    engine.System<AnimationSystem>();  // drawn from its particle systems: installed first
    return &engine.AddSystem<ParticleDrawer>(std::make_unique<ParticleDrawer>(engine, renderer));
}

}  // namespace cs
