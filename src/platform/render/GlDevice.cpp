// The OpenGL ES 3 device: an SDL window (hidden until the window loop shows it) with an ES 3.0
// context and an 8-bit stencil, one streaming vertex and index buffer, programs compiled on
// first use per shader, framebuffers for render targets.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Shader.h"
#include "platform/render/Shaders.h"
#include "platform/render/Texture.h"

namespace cs {
namespace {

// Positions pass through unchanged, so vertices must already be in clip space, -1 to 1 on both
// axes. The three locations must match the attribute numbers in MakeVertexArray.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos, 0.0, 1.0);
}
)";

// Build puts this in front of each fragment body, so a body must not declare these names or the
// version again, and writes its result to fragColor.
constexpr const char* kFragmentPrefix = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
out vec4 fragColor;
)";

// A discarded fragment does not touch the stencil, so the mask takes the shape of the texture's
// alpha; an alpha equal to the cutoff counts as outside. The colour written does not matter,
// because DrawFrame turns colour writes off for masks.
constexpr const char* kMaskFragment = R"(
uniform float _Cutoff;
void main() {
    if (texture(_MainTex, vUv).a <= _Cutoff) discard;
    fragColor = vec4(1.0);
}
)";

// A linked program with the uniform locations looked up so far. A location of -1 means the shader
// does not use that uniform, and the code that sets it skips it.
struct Program {
    GLuint id = 0;
    GLint mainTex = -1, texelSize = -1, cutoff = -1;
    std::map<std::string, GLint> uniforms;
    GLint Uniform(const std::string& name) {
        auto it = uniforms.find(name);
        if (it != uniforms.end()) return it->second;
        GLint loc = glGetUniformLocation(id, name.c_str());
        // A -1 is stored as well, so a property the shader lacks is looked up only once.
        uniforms[name] = loc;
        return loc;
    }
};

// Returns 0 after logging when the source does not compile; GL never gives that number to a
// shader, so Build can test for it.
GLuint Compile(GLenum type, const std::string& src, const std::string& what) {
    GLuint s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(Str("shader '", what, "' does not compile: ", log));
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Owns the window and the GL context and needs that context current for its calls. A frame passes
// through DrawFrame, which sends the changed geometry and draws the batches in their given order,
// while Blit copies one texture over a whole target. Both set the GL state they rely on, because
// each leaves it different for the other.
class GlDevice : public RenderDevice {
public:
    GlDevice(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {
        // Blit overwrites its small buffers at each call. The frame has its own set, because its
        // contents must survive from one frame to the next for Upload to send only the changes.
        MakeVertexArray(vao_, vbo_, ibo_);
        MakeVertexArray(frameVao_, frameVbo_, frameIbo_);
        uint8_t white[4] = {255, 255, 255, 255};
        // Bound for batches that have no texture, so they go through the same shaders as textured
        // ones.
        whiteTex_ = CreateTexture(1, 1, white, false);
        sprite_ = Build("Sprites/Default", kSpritesDefaultFragment);
        copy_ = Build("Hidden/BlitCopy", kBlitCopyFragment);
        mask_ = Build("mask", kMaskFragment);
    }

    ~GlDevice() override {
        // GL deletes act on the current context, so this one is made current first. The GL objects
        // go before the context, the context before the window, and the video subsystem last.
        SDL_GL_MakeCurrent(window_, context_);
        for (auto& [shader, p] : programs_) glDeleteProgram(p.id);
        glDeleteProgram(sprite_.id);
        glDeleteProgram(copy_.id);
        glDeleteProgram(mask_.id);
        for (auto& [id, t] : targets_) {
            glDeleteFramebuffers(1, &t.fbo);
            if (t.stencil) glDeleteRenderbuffers(1, &t.stencil);
        }
        glDeleteTextures(1, &whiteTex_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &frameVbo_);
        glDeleteBuffers(1, &frameIbo_);
        glDeleteVertexArrays(1, &frameVao_);
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool IsGpu() const override { return true; }

    // A null rgba reserves storage without filling it, which is how CreateTarget gets its colour
    // texture.
    uint32_t CreateTexture(int w, int h, const uint8_t* rgba, bool smooth) override {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        // Neither filter uses mipmaps. None are uploaded, and a mipmap filter would make the
        // texture incomplete.
        GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return t;
    }

    void DestroyTexture(uint32_t id) override {
        GLuint t = id;
        glDeleteTextures(1, &t);
    }

    uint32_t CreateTarget(int w, int h, bool bilinear, bool stencil,
                          uint32_t& colorTexture) override {
        // The caller receives this texture and has to destroy it: DestroyTarget and the destructor
        // free only the framebuffer and the stencil buffer.
        colorTexture = CreateTexture(w, h, nullptr, bilinear);
        Fbo f;
        glGenFramebuffers(1, &f.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, f.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture,
                               0);
        // Masks work only in a target that has a stencil. Depth and stencil share one buffer here,
        // though DrawFrame keeps the depth test off.
        if (stencil) {
            glGenRenderbuffers(1, &f.stencil);
            glBindRenderbuffer(GL_RENDERBUFFER, f.stencil);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      f.stencil);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error(Str("render target ", w, "x", h, " is incomplete"));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Numbers start at 1 because Bind takes 0 as the window.
        uint32_t id = nextTarget_++;
        targets_[id] = f;
        return id;
    }

    void DestroyTarget(uint32_t id) override {
        auto it = targets_.find(id);
        if (it == targets_.end()) return;
        glDeleteFramebuffers(1, &it->second.fbo);
        if (it->second.stencil) glDeleteRenderbuffers(1, &it->second.stencil);
        targets_.erase(it);
    }

    // Target 0, and any number not in targets_, selects the window's own framebuffer.
    void Bind(uint32_t target) {
        GLuint fbo = 0;
        if (target) {
            auto it = targets_.find(target);
            if (it != targets_.end()) fbo = it->second.fbo;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    }

    void DrawFrame(const FrameData& frame, uint32_t target, int tw, int th, PixelRect view,
                   Color clear) override {
        Bind(target);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        // glClear obeys the colour and stencil write masks, so both are opened before clearing;
        // otherwise old mask bits could remain in the stencil.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xFF);
        // The whole target is first cleared to opaque black, which gives the bars around the view,
        // and the stencil is emptied.
        glViewport(0, 0, tw, th);
        glClearColor(0, 0, 0, 1);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // glClear ignores the viewport but obeys the scissor box, so the scissor is what keeps the
        // clear colour inside the view.
        glEnable(GL_SCISSOR_TEST);
        glScissor(view.x, view.y, view.w, view.h);
        // The colour is stored multiplied by its alpha to match the blending below: (1, 0.5, 0,
        // 0.5) is written as (0.5, 0.25, 0, 0.5).
        glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
        glClear(GL_COLOR_BUFFER_BIT);
        glViewport(view.x, view.y, view.w, view.h);
        // Sent even when nothing is drawn: the changes are not handed over twice.
        glBindVertexArray(frameVao_);
        Upload(frame);
        if (frame.batches.empty()) {
            glBindVertexArray(0);
            return;
        }
        glEnable(GL_BLEND);
        // Blending for colours already multiplied by alpha: half-transparent red, output as (0.5,
        // 0, 0, 0.5), over white gives (1, 0.5, 0.5). A fragment shader that outputs straight
        // alpha would come out too bright.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);

        // Starts null in each frame, so the first batch sets its program whatever a blit or a
        // build left in use.
        const Program* current = nullptr;
        for (const FrameBatch& b : frame.batches) {
            if (b.indexCount == 0) continue;
            GLuint tex = b.texture ? b.texture->Id() : whiteTex_;
            GLint texW = b.texture ? b.texture->Width() : 1,
                  texH = b.texture ? b.texture->Height() : 1;
            // Each mask group has one stencil bit, for example group 2 has bit 4. The stencil is 8
            // bits deep, so groups run from 0 to 7.
            GLuint bit = 1u << b.maskGroup;
            if (b.isMask) {
                // A mask draws into the stencil only. Each fragment that survives the cutoff sets
                // its group's bit and leaves the other groups alone, so several masks of a group
                // add up to their union. A mask must come earlier in the list than the drawings it
                // affects.
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                glEnable(GL_STENCIL_TEST);
                glStencilMask(bit);
                glStencilFunc(GL_ALWAYS, static_cast<GLint>(bit), bit);
                glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
                // Masks are limited to the view only, so the box left by an earlier clipped batch
                // is replaced.
                glScissor(view.x, view.y, view.w, view.h);
                Use(mask_, current);
                glUniform1f(mask_.cutoff, b.alphaCutoff);
            } else {
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                // Drawings may test the stencil but not change it, so the mask bits stay valid for
                // later batches.
                glStencilMask(0);
                if (b.mask == MaskInteraction::None) {
                    glDisable(GL_STENCIL_TEST);
                } else {
                    glEnable(GL_STENCIL_TEST);
                    // Only the group's bit is compared. For group 2, a stencil value of 5 has bit
                    // 4 set and counts as inside, while a value of 1 does not and counts as
                    // outside.
                    glStencilFunc(
                        b.mask == MaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL,
                        static_cast<GLint>(bit), bit);
                    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                }
                if (b.clipped) {
                    // The clip is x, y, width, height in target pixels and is cut to the view.
                    // With a view from x 100, 400 wide, and a clip from x 50, 200 wide, x0 is 100
                    // and x1 is 250, so 150 columns remain.
                    int x0 = std::max(view.x, b.clip[0]), y0 = std::max(view.y, b.clip[1]);
                    int x1 = std::min(view.x + view.w, b.clip[0] + b.clip[2]);
                    int y1 = std::min(view.y + view.h, b.clip[1] + b.clip[3]);
                    // Without overlap the difference is negative. It becomes 0, which draws
                    // nothing, whereas GL refuses a negative size and would keep the previous box.
                    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
                } else {
                    glScissor(view.x, view.y, view.w, view.h);
                }
                Program& p = b.material ? ProgramFor(b.material->GetShader()) : sprite_;
                Use(p, current);
                // Values are set again for each batch, because two materials can share one shader
                // and a program keeps only the last values it was given.
                if (b.material) SetProperties(p, *b.material);
            }
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, tex);
            // Texel size first, then size in pixels: a 256 x 128 texture gives (1/256, 1/128, 256,
            // 128).
            if (current->texelSize >= 0)
                glUniform4f(current->texelSize, 1.0f / texW, 1.0f / texH, static_cast<float>(texW),
                            static_cast<float>(texH));
            // With an index buffer bound, the last argument is an offset in bytes. Indices take 4
            // bytes each, so firstIndex 6 becomes 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstIndex) * 4));
        }
        // Puts back the state that the last batch may have left narrowed, so that later clears and
        // draws are not cut by a scissor box or a write mask.
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xFF);
        glBindVertexArray(0);
    }

    void Blit(const Texture& source, uint32_t target, int tw, int th,
              const Material* material) override {
        Bind(target);
        glViewport(0, 0, tw, th);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        // With blending off the result replaces the target, alpha included, instead of being laid
        // over what was there.
        glDisable(GL_BLEND);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        const Program* current = nullptr;
        Program& p = material ? ProgramFor(material->GetShader()) : copy_;
        Use(p, current);
        if (material) SetProperties(p, *material);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source.Id());
        if (p.texelSize >= 0)
            glUniform4f(p.texelSize, 1.0f / source.Width(), 1.0f / source.Height(),
                        static_cast<float>(source.Width()), static_cast<float>(source.Height()));
        // Two triangles that cover the whole clip space. Texture v rises with y, so the copy keeps
        // the source's orientation.
        static const FrameVertex quad[4] = {{-1, -1, 0, 0, 255, 255, 255, 255},
                                            {1, -1, 1, 0, 255, 255, 255, 255},
                                            {1, 1, 1, 1, 255, 255, 255, 255},
                                            {-1, 1, 0, 1, 255, 255, 255, 255}};
        static const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof idx, idx, GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
        glEnable(GL_BLEND);
    }

    bool ReadPixels(uint32_t target, int w, int h, Image& out) override {
        Bind(target);
        std::vector<uint8_t> raw(static_cast<size_t>(w) * h * 4);
        // Rows come tightly packed, matching the size of raw.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        out.width = w;
        out.height = h;
        out.rgba.resize(raw.size());
        // GL reads bottom-up; pictures are top row first.
        size_t row = static_cast<size_t>(w) * 4;
        // With h = 3, output row 0 comes from raw row 2, row 1 from row 1 and row 2 from row 0.
        for (int y = 0; y < h; ++y)
            std::copy_n(&raw[static_cast<size_t>(h - 1 - y) * row], row, &out.rgba[y * row]);
        return glGetError() == GL_NO_ERROR;
    }

    void Finish() override { glFinish(); }
    void Present() override { SDL_GL_SwapWindow(window_); }
    // The drawable size is in pixels and can be larger than the window's size on a high-density
    // display. Viewports and scissor boxes need pixels.
    void WindowSize(int& w, int& h) const override { SDL_GL_GetDrawableSize(window_, &w, &h); }
    void* NativeWindow() const override { return window_; }

private:
    struct Fbo {
        GLuint fbo = 0, stencil = 0;
    };

    // Compiles and links one program from the shared vertex shader, the prefix and the given body,
    // then looks up the uniforms that the drawing code sets itself.
    Program Build(const std::string& name, const std::string& fragmentBody) {
        Program p;
        GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, name);
        GLuint fs = Compile(GL_FRAGMENT_SHADER, std::string(kFragmentPrefix) + fragmentBody, name);
        // Only the half that compiled is deleted. The check on the name below ends the recursion:
        // if the default shader itself fails, a Program with id 0 is returned.
        if (!vs || !fs) {
            if (vs) glDeleteShader(vs);
            if (fs) glDeleteShader(fs);
            // A broken shader draws like the default one rather than not at all.
            return name == "Sprites/Default" ? p
                                             : Build("Sprites/Default", kSpritesDefaultFragment);
        }
        p.id = glCreateProgram();
        glAttachShader(p.id, vs);
        glAttachShader(p.id, fs);
        glLinkProgram(p.id);
        // GL keeps an attached shader until its program is deleted, so these calls only give up
        // our own hold on them.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {0};
            glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
            Log::Error(Str("shader '", name, "' does not link: ", log));
        }
        p.mainTex = glGetUniformLocation(p.id, "_MainTex");
        p.texelSize = glGetUniformLocation(p.id, "_MainTex_TexelSize");
        p.cutoff = glGetUniformLocation(p.id, "_Cutoff");
        // glUniform calls act on the program in use. The sampler is tied to unit 0 once, and the
        // program remembers it, so drawing only has to bind the main texture there.
        glUseProgram(p.id);
        if (p.mainTex >= 0) glUniform1i(p.mainTex, 0);
        return p;
    }

    // Programs are kept by the Shader's address and not by its text, so a change to the text after
    // first use has no effect. No material shader means the default sprite program.
    Program& ProgramFor(const Shader* shader) {
        if (!shader) return sprite_;
        auto it = programs_.find(shader);
        if (it != programs_.end()) return it->second;
        return programs_[shader] = Build(shader->name, shader->fragment);
    }

    // Skips the switch when the program is already in use. It compares addresses, so each Program
    // must stay where it is during a frame; std::map does not move its entries when others are
    // added.
    void Use(const Program& p, const Program*& current) {
        if (current == &p) return;
        glUseProgram(p.id);
        current = &p;
    }

    // The program must already be in use, so both callers run Use first. Properties that the
    // shader does not have are skipped.
    void SetProperties(Program& p, const Material& m) {
        for (const auto& [name, v] : m.Floats())
            if (GLint loc = p.Uniform(name); loc >= 0) glUniform1f(loc, v);
        for (const auto& [name, c] : m.Colors())
            if (GLint loc = p.Uniform(name); loc >= 0) glUniform4f(loc, c.r, c.g, c.b, c.a);
        // Unit 0 is kept for the main texture, so extra textures start at 1. A unit is used up
        // only by a texture that is really bound.
        int unit = 1;
        for (const auto& [name, t] : m.Textures()) {
            GLint loc = p.Uniform(name);
            // The material's own _MainTex is passed over: the main texture comes from the batch or
            // the blit source, and pointing the sampler elsewhere would break the link made in
            // Build.
            if (loc < 0 || !t || name == "_MainTex") continue;
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, t->Id());
            glUniform1i(loc, unit);
            ++unit;
        }
        // The callers bind the main texture next and expect unit 0 to be active.
        glActiveTexture(GL_TEXTURE0);
    }

    static void MakeVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // The vertex array remembers this index buffer, and the pointer calls below tie the
        // attributes to vbo. Binding the vertex array is therefore enough to draw from both.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        auto stride = static_cast<GLsizei>(sizeof(FrameVertex));
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(FrameVertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(FrameVertex, u)));
        // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(FrameVertex, r)));
        glBindVertexArray(0);
    }

    // The frame's buffers live on between frames: only what the renderer marked changed is
    // sent, unless the buffer must grow (then it grows by half again, so a scene that keeps
    // adding drawings does not send everything each time).
    void Upload(const FrameData& frame) {
        constexpr size_t kVertex = sizeof(FrameVertex);
        const size_t count = frame.vertices.size();
        glBindBuffer(GL_ARRAY_BUFFER, frameVbo_);
        // New storage starts without the old contents, so all vertices are sent whatever is marked
        // as changed. 2000 vertices reserve room for 3000, and 100 reserve the minimum of 1024.
        if (count > vboCapacity_) {
            vboCapacity_ = std::max<size_t>(count + count / 2, 1024);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_ * kVertex), nullptr,
                         GL_DYNAMIC_DRAW);
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * kVertex),
                            frame.vertices.data());
        } else if (frame.allVerticesChanged) {
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * kVertex),
                            frame.vertices.data());
        } else {
            for (const auto& [first, n] : frame.changedVertices) {
                // A marked range may reach past the end of the list, so it is cut: with 100
                // vertices, a range of 20 from 90 sends 10.
                if (first >= count) continue;
                size_t len = std::min<size_t>(n, count - first);
                glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * kVertex),
                                static_cast<GLsizeiptr>(len * kVertex), &frame.vertices[first]);
            }
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, frameIbo_);
        // Indices are sent whole or not at all. The flag forces the first upload even if the
        // renderer marks no change.
        if (frame.indicesChanged || !indicesSent_) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(frame.indices.size() * sizeof(uint32_t)),
                         frame.indices.data(), GL_DYNAMIC_DRAW);
            indicesSent_ = true;
        }
    }

    SDL_Window* window_;
    SDL_GLContext context_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, whiteTex_ = 0;  // blits
    GLuint frameVao_ = 0, frameVbo_ = 0, frameIbo_ = 0;  // the renderer's kept frame
    size_t vboCapacity_ = 0;                             // vertices
    bool indicesSent_ = false;
    Program sprite_, copy_, mask_;
    std::map<const Shader*, Program> programs_;
    std::map<uint32_t, Fbo> targets_;
    uint32_t nextTarget_ = 1;
};

}  // namespace

// Returns null after logging when a step fails, undoing the steps before it. On success the device
// takes over the window, the context and the video subsystem and releases them in its destructor.
std::shared_ptr<RenderDevice> MakeGlDevice(bool headless, int width, int height) {
    // The driver is chosen when the subsystem starts, so the hint has to come first. A driver
    // named in the environment is left in charge.
    if (headless && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(Str("no video: ", SDL_GetError()));
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both. The stencil bits are what mask groups use when drawing straight to the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow(
        "Case Studio", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(Str("no window: ", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(window);
    if (!ctx) {
        Log::Error(Str("no OpenGL ES 3.0 context: ", SDL_GetError()));
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor creates buffers, textures and programs at once, so the context has to be
    // current before it runs.
    SDL_GL_MakeCurrent(window, ctx);
    return std::make_shared<GlDevice>(window, ctx);
}

}  // namespace cs
