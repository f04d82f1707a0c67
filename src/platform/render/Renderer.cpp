#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/render/Assets.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Shaders.h"

namespace cs {

// ---------------------------------------------------------------- the frame

namespace {

struct Item {
    DrawParams p;
    DrawRecord::Kind kind = DrawRecord::Quad;
    uint32_t firstVertex = 0, vertexCount = 0;  // into Frame::points
    uint32_t firstIndex = 0, indexCount = 0;    // into Frame::localIndices (vertex-relative)
    uint32_t seq = 0;
    float alphaCutoff = 0;  // masks
};

}  // namespace

struct Renderer::Frame {
    std::vector<Item> items;
    std::vector<Item> masks;
    std::vector<Vec2> points;  // in the item's space units
    std::vector<Vec2> uvs;
    std::vector<uint16_t> localIndices;
    std::vector<uint32_t> order;
    FrameData data;
    uint32_t seq = 0;

    void Clear() {
        items.clear();
        masks.clear();
        points.clear();
        uvs.clear();
        localIndices.clear();
        seq = 0;
    }

    void AddQuad(Item& it, const Affine2& t, Rect local, Rect uv) {
        it.firstVertex = static_cast<uint32_t>(points.size());
        it.vertexCount = 4;
        // bottom left, bottom right, top right, top left
        points.push_back(t.Apply({local.x, local.y}));
        points.push_back(t.Apply({local.x + local.w, local.y}));
        points.push_back(t.Apply({local.x + local.w, local.y + local.h}));
        points.push_back(t.Apply({local.x, local.y + local.h}));
        uvs.push_back({uv.x, uv.y});
        uvs.push_back({uv.x + uv.w, uv.y});
        uvs.push_back({uv.x + uv.w, uv.y + uv.h});
        uvs.push_back({uv.x, uv.y + uv.h});
        static constexpr uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
        it.firstIndex = static_cast<uint32_t>(localIndices.size());
        it.indexCount = 6;
        localIndices.insert(localIndices.end(), kQuad, kQuad + 6);
    }
};

Renderer::Renderer(std::shared_ptr<RenderDevice> device)
    : device_(std::move(device)),
      assets_(std::make_unique<Assets>(*this)),
      frame_(std::make_unique<Frame>()) {
    RegisterShader(kShaderSpritesDefault, kSpritesDefaultFragment);
    RegisterShader(kShaderBlitCopy, kBlitCopyFragment);
    RegisterShader(kShaderAlphaDilate, kAlphaDilateFragment);
    Image white;
    white.width = white.height = 4;
    white.rgba.assign(4 * 4 * 4, 255);
    white_ = CreateTexture(white, false);
}

Renderer::~Renderer() {
    assets_.reset();
    pool_.clear();
    lists_.clear();
    effects_.clear();
    frame_.reset();
    white_.reset();
}

bool Renderer::HasGpu() const {
    return device_->IsGpu();
}

TexturePtr Renderer::CreateTexture(const Image& image, bool smooth) {
    int w = std::max(image.width, 1), h = std::max(image.height, 1);
    std::vector<uint8_t> flipped(static_cast<size_t>(w) * h * 4, 0);
    if (image.rgba.size() >= flipped.size()) {
        // Bottom row first and premultiplied, so v = 0 is the bottom and blending is exact.
        for (int y = 0; y < h; ++y) {
            const uint8_t* src = image.Pixel(0, h - 1 - y);
            uint8_t* dst = &flipped[static_cast<size_t>(y) * w * 4];
            for (int x = 0; x < w; ++x, src += 4, dst += 4) {
                unsigned a = src[3];
                dst[0] = static_cast<uint8_t>((src[0] * a + 127) / 255);
                dst[1] = static_cast<uint8_t>((src[1] * a + 127) / 255);
                dst[2] = static_cast<uint8_t>((src[2] * a + 127) / 255);
                dst[3] = static_cast<uint8_t>(a);
            }
        }
    }
    uint32_t id = device_->CreateTexture(w, h, flipped.data(), smooth);
    return std::make_shared<Texture>(device_, id, w, h);
}

TexturePtr Renderer::WhiteTexture() {
    return white_;
}

// ---------------------------------------------------------------- submission

void Renderer::SubmitQuad(const DrawParams& p, const Affine2& transform, Rect local, Rect uv) {
    Item it;
    it.p = p;
    it.kind = DrawRecord::Quad;
    it.seq = frame_->seq++;
    frame_->AddQuad(it, transform, local, uv);
    frame_->items.push_back(it);
}

void Renderer::SubmitMesh(const DrawParams& p, const Affine2& transform,
                          std::span<const MeshVertex> vertices, std::span<const uint16_t> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    Item it;
    it.p = p;
    it.kind = DrawRecord::Mesh;
    it.seq = frame_->seq++;
    auto& f = *frame_;
    it.firstVertex = static_cast<uint32_t>(f.points.size());
    it.vertexCount = static_cast<uint32_t>(vertices.size());
    for (const auto& v : vertices) {
        f.points.push_back(transform.Apply(v.position));
        f.uvs.push_back(v.uv);
    }
    it.firstIndex = static_cast<uint32_t>(f.localIndices.size());
    size_t usable = indices.size() - indices.size() % 3;
    for (size_t i = 0; i < usable; ++i) {
        if (indices[i] >= vertices.size()) {
            Log::Error(Str("mesh index ", indices[i], " is past its ", vertices.size(),
                           " vertices; mesh not drawn"));
            f.points.resize(it.firstVertex);
            f.uvs.resize(it.firstVertex);
            f.localIndices.resize(it.firstIndex);
            return;
        }
        f.localIndices.push_back(indices[i]);
    }
    it.indexCount = static_cast<uint32_t>(usable);
    f.items.push_back(it);
}

void Renderer::SubmitMask(const MaskParams& m) {
    Item it;
    it.p.texture = m.texture;
    it.p.space = m.space;
    it.p.maskGroup = std::clamp(m.maskGroup, 0, kMaskGroups - 1);
    it.p.owner = m.owner;
    it.kind = DrawRecord::Mask;
    it.alphaCutoff = m.alphaCutoff;
    it.seq = frame_->seq++;
    frame_->AddQuad(it, m.transform, m.local, m.uv);
    frame_->masks.push_back(it);
}

bool Renderer::HasDrawable(const Drawable* d) const {
    const size_t slot = d->rendererSlot_;
    return slot < drawables_.size() && drawables_[slot] == d;
}

void Renderer::AddDrawable(Drawable* d) {
    if (!d || HasDrawable(d)) return;
    d->rendererSlot_ = drawables_.size();
    drawables_.push_back(d);
}

void Renderer::RemoveDrawable(Drawable* d) {
    if (!d || !HasDrawable(d)) return;
    drawables_[d->rendererSlot_] = nullptr;
    d->rendererSlot_ = Drawable::kNoSlot;
    ++drawableHoles_;
}

// ---------------------------------------------------------------- shaders, targets

void Renderer::RegisterShader(const std::string& name, const std::string& fragmentSource) {
    auto& slot = shaders_[name];
    if (!slot) slot = std::make_unique<Shader>();
    // Keep the same object: materials and the device's program cache point at it.
    slot->name = name;
    slot->fragment = fragmentSource;
}

const Shader* Renderer::FindShader(const std::string& name) const {
    auto it = shaders_.find(name);
    if (it == shaders_.end()) {
        Log::Error(Str("shader '", name, "' not found"));
        return nullptr;
    }
    return it->second.get();
}

MaterialPtr Renderer::CreateMaterial(const std::string& shaderName) {
    const Shader* s = FindShader(shaderName);
    if (!s) s = shaders_[kShaderSpritesDefault].get();
    return std::make_shared<Material>(s);
}

RenderTargetPtr Renderer::GetTemporary(int width, int height, bool bilinear, bool stencil) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    for (size_t i = 0; i < pool_.size(); ++i) {
        auto& t = pool_[i];
        if (t->Width() == width && t->Height() == height && t->Bilinear() == bilinear &&
            t->HasStencil() == stencil) {
            RenderTargetPtr found = std::move(t);
            pool_.erase(pool_.begin() + i);
            return found;
        }
    }
    uint32_t colorId = 0;
    uint32_t id = device_->CreateTarget(width, height, bilinear, stencil, colorId);
    auto color = std::make_shared<Texture>(device_, colorId, width, height);
    return std::make_shared<RenderTarget>(device_, id, std::move(color), stencil, bilinear);
}

void Renderer::ReleaseTemporary(RenderTargetPtr target) {
    constexpr size_t kMaxPooled = 16;  // targets kept for reuse
    if (!target) return;
    if (std::find(pool_.begin(), pool_.end(), target) != pool_.end()) return;
    if (pool_.size() >= kMaxPooled) pool_.erase(pool_.begin());
    pool_.push_back(std::move(target));
}

void Renderer::Blit(const Texture& source, RenderTarget& dest, const Material* material) {
    device_->Blit(source, dest.Id(), dest.Width(), dest.Height(), material);
}

void Renderer::AddCommandList(Camera& camera, CameraEvent event, CommandListPtr list) {
    if (list) lists_[event].push_back(std::move(list));
}

void Renderer::RemoveCommandList(Camera& camera, CameraEvent event, const CommandListPtr& list) {
    auto& v = lists_[event];
    v.erase(std::remove(v.begin(), v.end(), list), v.end());
}

const std::vector<CommandListPtr>& Renderer::CommandLists(Camera& camera, CameraEvent event) const {
    static const std::vector<CommandListPtr> none;
    auto it = lists_.find(event);
    return it == lists_.end() ? none : it->second;
}

int Renderer::AddImageEffect(Camera& camera, ImageEffect effect) {
    int id = nextEffect_++;
    effects_.emplace_back(id, std::move(effect));
    return id;
}

void Renderer::RemoveImageEffect(int id) {
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(),
                                  [id](const auto& e) { return e.first == id; }),
                   effects_.end());
}

// ---------------------------------------------------------------- drawing

void Renderer::Step(FrameStage stage, float dt) {
    if (stage == FrameStage::Render) RenderFrame(nullptr);
}

void Renderer::TargetSize(RenderTarget* target, int& w, int& h) const {
    if (target) {
        w = target->Width();
        h = target->Height();
        return;
    }
    device_->WindowSize(w, h);
    if (w <= 0 || h <= 0) {
        const Camera& cam = Camera::Main();
        w = static_cast<int>(std::lround(cam.ScreenWidth()));
        h = static_cast<int>(std::lround(cam.ScreenHeight()));
    }
}

namespace {

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// The camera's letterboxed view scaled to a target of this size.
PixelRect ViewFor(int w, int h) {
    const Camera& cam = Camera::Main();
    float sx = w / cam.ScreenWidth(), sy = h / cam.ScreenHeight();
    PixelRect r;
    r.x = static_cast<int>(std::lround(cam.ViewX() * sx));
    r.y = static_cast<int>(std::lround(cam.ViewY() * sy));
    r.w = static_cast<int>(std::lround(cam.ViewWidth() * sx));
    r.h = static_cast<int>(std::lround(cam.ViewHeight() * sy));
    return r;
}

}  // namespace

void Renderer::BuildFrame(RenderTarget* target) {
    auto& f = *frame_;
    // Drawables submit first; holes left by removals are closed before they are asked.
    if (drawableHoles_ > 0) {
        drawables_.erase(std::remove(drawables_.begin(), drawables_.end(), nullptr),
                         drawables_.end());
        for (size_t i = 0; i < drawables_.size(); ++i) drawables_[i]->rendererSlot_ = i;
        drawableHoles_ = 0;
    }
    for (size_t i = 0; i < drawables_.size(); ++i)
        if (drawables_[i]) drawables_[i]->Draw(*this);

    f.order.resize(f.items.size());
    for (uint32_t i = 0; i < f.order.size(); ++i) f.order[i] = i;
    std::sort(f.order.begin(), f.order.end(), [&](uint32_t ia, uint32_t ib) {
        const Item& a = f.items[ia];
        const Item& b = f.items[ib];
        if (a.p.space != b.p.space) return a.p.space < b.p.space;
        if (a.p.sortingLayer != b.p.sortingLayer) return a.p.sortingLayer < b.p.sortingLayer;
        if (a.p.sortingOrder != b.p.sortingOrder) return a.p.sortingOrder < b.p.sortingOrder;
        if (a.p.depth != b.p.depth) return a.p.depth > b.p.depth;
        return a.seq < b.seq;
    });

    int tw = 0, th = 0;
    TargetSize(target, tw, th);
    PixelRect view = ViewFor(tw, th);
    const Camera& cam = Camera::Main();
    const Vec3 camPos = cam.Position();
    const float halfW = cam.HalfWidth(), halfH = cam.HalfHeight();

    auto toNdc = [&](DrawSpace s, Vec2 p) -> Vec2 {
        if (s == DrawSpace::World) return {(p.x - camPos.x) / halfW, (p.y - camPos.y) / halfH};
        return {p.x / Camera::kReferenceWidth * 2 - 1, p.y / Camera::kReferenceHeight * 2 - 1};
    };
    auto clipPixels = [&](const DrawParams& p, int out[4]) {
        Vec2 a = toNdc(p.space, {p.clipRect.x, p.clipRect.y});
        Vec2 b = toNdc(p.space, {p.clipRect.x + p.clipRect.w, p.clipRect.y + p.clipRect.h});
        float x0 = view.x + (std::min(a.x, b.x) + 1) * 0.5f * view.w;
        float x1 = view.x + (std::max(a.x, b.x) + 1) * 0.5f * view.w;
        float y0 = view.y + (std::min(a.y, b.y) + 1) * 0.5f * view.h;
        float y1 = view.y + (std::max(a.y, b.y) + 1) * 0.5f * view.h;
        out[0] = static_cast<int>(std::floor(x0));
        out[1] = static_cast<int>(std::floor(y0));
        out[2] = std::max(0, static_cast<int>(std::ceil(x1)) - out[0]);
        out[3] = std::max(0, static_cast<int>(std::ceil(y1)) - out[1]);
    };

    auto& d = f.data;
    d.vertices.clear();
    d.indices.clear();
    d.batches.clear();
    lastFrame_.clear();
    lastFrame_.reserve(f.masks.size() + f.items.size());

    auto emit = [&](const Item& it, Color c) {
        uint32_t base = static_cast<uint32_t>(d.vertices.size());
        uint8_t r = ToByte(c.r * c.a), g = ToByte(c.g * c.a), b = ToByte(c.b * c.a),
                a = ToByte(c.a);
        for (uint32_t v = 0; v < it.vertexCount; ++v) {
            Vec2 n = toNdc(it.p.space, f.points[it.firstVertex + v]);
            Vec2 uv = f.uvs[it.firstVertex + v];
            d.vertices.push_back({n.x, n.y, uv.x, uv.y, r, g, b, a});
        }
        for (uint32_t i = 0; i < it.indexCount; ++i)
            d.indices.push_back(base + f.localIndices[it.firstIndex + i]);
    };

    for (const Item& m : f.masks) {
        const Texture* tex = m.p.texture ? m.p.texture : white_.get();
        FrameBatch* last = d.batches.empty() ? nullptr : &d.batches.back();
        if (!last || last->texture != tex || last->maskGroup != m.p.maskGroup ||
            last->alphaCutoff != m.alphaCutoff) {
            FrameBatch b;
            b.isMask = true;
            b.texture = tex;
            b.maskGroup = m.p.maskGroup;
            b.alphaCutoff = m.alphaCutoff;
            b.firstIndex = static_cast<uint32_t>(d.indices.size());
            d.batches.push_back(b);
            last = &d.batches.back();
        }
        emit(m, Color{1, 1, 1, 1});
        last->indexCount = static_cast<uint32_t>(d.indices.size()) - last->firstIndex;
        DrawRecord rec;
        rec.kind = DrawRecord::Mask;
        rec.owner = m.p.owner;
        rec.texture = m.p.texture;
        rec.space = m.p.space;
        rec.maskGroup = m.p.maskGroup;
        rec.vertexCount = static_cast<int>(m.vertexCount);
        lastFrame_.push_back(rec);
    }
    const size_t maskBatches = d.batches.size();

    for (uint32_t idx : f.order) {
        const Item& it = f.items[idx];
        const DrawParams& p = it.p;
        const Texture* tex = p.texture ? p.texture : white_.get();
        int group =
            p.mask == MaskInteraction::None ? 0 : std::clamp(p.maskGroup, 0, kMaskGroups - 1);
        int clip[4] = {0, 0, 0, 0};
        if (p.clipped) clipPixels(p, clip);
        FrameBatch* last = d.batches.size() > maskBatches ? &d.batches.back() : nullptr;
        bool same = last && last->texture == tex && last->material == p.material &&
                    last->mask == p.mask && last->maskGroup == group &&
                    last->clipped == p.clipped &&
                    (!p.clipped || std::equal(clip, clip + 4, last->clip));
        if (!same) {
            FrameBatch b;
            b.texture = tex;
            b.material = p.material;
            b.mask = p.mask;
            b.maskGroup = group;
            b.clipped = p.clipped;
            std::copy(clip, clip + 4, b.clip);
            b.firstIndex = static_cast<uint32_t>(d.indices.size());
            d.batches.push_back(b);
            last = &d.batches.back();
        }
        emit(it, p.color);
        last->indexCount = static_cast<uint32_t>(d.indices.size()) - last->firstIndex;
        DrawRecord rec;
        rec.kind = it.kind;
        rec.owner = p.owner;
        rec.texture = p.texture;
        rec.material = p.material;
        rec.space = p.space;
        rec.sortingLayer = p.sortingLayer;
        rec.sortingOrder = p.sortingOrder;
        rec.depth = p.depth;
        rec.mask = p.mask;
        rec.maskGroup = group;
        rec.color = p.color;
        rec.vertexCount = static_cast<int>(it.vertexCount);
        lastFrame_.push_back(rec);
    }
    lastBatches_ = static_cast<int>(d.batches.size());
    f.Clear();
}

void Renderer::RunLists(CameraEvent event, RenderTargetPtr& current) {
    auto it = lists_.find(event);
    if (it == lists_.end() || it->second.empty()) return;
    // Copy: a list may be detached by game code between frames, never during the run.
    auto lists = it->second;
    const int camW = current->Width(), camH = current->Height();
    for (const auto& list : lists) {
        std::map<std::string, RenderTargetPtr> named;
        auto resolve = [&](const std::string& name) -> RenderTargetPtr {
            if (name == CommandList::kCurrentActive || name == CommandList::kCameraTarget)
                return current;
            auto n = named.find(name);
            if (n != named.end()) return n->second;
            Log::Error(Str("command list '", list->Name(), "': no target named '", name, "'"));
            return nullptr;
        };
        for (const auto& c : list->Commands()) {
            switch (c.kind) {
                case CommandList::Command::GetTemporary: {
                    int w = c.width < 0 ? camW : c.width, h = c.height < 0 ? camH : c.height;
                    named[c.target] = GetTemporary(w, h, c.bilinear);
                    break;
                }
                case CommandList::Command::Blit: {
                    RenderTargetPtr src = resolve(c.source), dst = resolve(c.dest);
                    if (!src || !dst) break;
                    if (src == dst) {
                        // Reading and writing one target at once is undefined on GPUs.
                        RenderTargetPtr tmp = GetTemporary(src->Width(), src->Height(), true);
                        Blit(*src->Color(), *tmp, nullptr);
                        Blit(*tmp->Color(), *dst, c.material.get());
                        ReleaseTemporary(tmp);
                    } else {
                        Blit(*src->Color(), *dst, c.material.get());
                    }
                    break;
                }
                case CommandList::Command::ReleaseTemporary: {
                    auto n = named.find(c.target);
                    if (n != named.end()) {
                        ReleaseTemporary(n->second);
                        named.erase(n);
                    }
                    break;
                }
            }
        }
        for (auto& [name, t] : named) ReleaseTemporary(t);
    }
}

void Renderer::DrawBuiltFrame(RenderTarget* target) {
    int tw = 0, th = 0;
    TargetSize(target, tw, th);
    PixelRect view = ViewFor(tw, th);
    uint32_t targetId = target ? target->Id() : 0;
    bool post = !effects_.empty();
    for (auto& [ev, v] : lists_) post = post || !v.empty();
    if (!post) {
        device_->DrawFrame(frame_->data, targetId, tw, th, view, clearColor_);
        return;
    }
    RenderTargetPtr current = GetTemporary(tw, th, true, true);
    device_->DrawFrame(frame_->data, current->Id(), tw, th, view, clearColor_);
    RunLists(CameraEvent::BeforeImageEffects, current);
    auto effects = effects_;
    for (auto& [id, effect] : effects) {
        RenderTargetPtr next = GetTemporary(tw, th, true, true);
        effect(*current, *next);
        ReleaseTemporary(current);
        current = next;
    }
    RunLists(CameraEvent::AfterImageEffects, current);
    RunLists(CameraEvent::AfterEverything, current);
    device_->Blit(*current->Color(), targetId, tw, th, nullptr);
    ReleaseTemporary(current);
}

void Renderer::RenderFrame(RenderTarget* target) {
    BuildFrame(target);
    DrawBuiltFrame(target);
}

bool Renderer::ReadPixels(RenderTarget& target, Image& out) {
    if (!device_->ReadPixels(target.Id(), target.Width(), target.Height(), out)) return false;
    for (size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
        unsigned a = out.rgba[i + 3];
        if (a == 0 || a == 255) continue;
        for (int k = 0; k < 3; ++k)
            out.rgba[i + k] =
                static_cast<uint8_t>(std::min(255u, (out.rgba[i + k] * 255u + a / 2) / a));
    }
    return true;
}

// ---------------------------------------------------------------- factories

std::unique_ptr<Renderer> MakeNullRenderer() {
    return std::make_unique<Renderer>(MakeNullDevice());
}

std::unique_ptr<Renderer> MakeGlRenderer(bool headless, int width, int height) {
    auto device = MakeGlDevice(headless, width, height);
    if (!device) {
        Log::Error("no OpenGL ES 3 context could be made; drawing nothing (null renderer)");
        return MakeNullRenderer();
    }
    return std::make_unique<Renderer>(std::move(device));
}

}  // namespace cs
