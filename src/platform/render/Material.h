// A shader with property values (floats, colours, textures by name), shared through
// MaterialPtr. Properties the shader does not declare are ignored; reading an unset one gives
// the fallback. Make one with Renderer::CreateMaterial and do not use it after that renderer
// is gone (it points at the renderer's shader).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace cs {

// A shader with property values. Properties the shader does not declare are ignored.
class Material {
public:
    explicit Material(const Shader* shader) : shader_(shader) {}
    const Shader* GetShader() const { return shader_; }
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    void SetColor(const std::string& name, Color c) { colors_[name] = c; }
    void SetTexture(const std::string& name, TexturePtr t) { textures_[name] = std::move(t); }
    float GetFloat(const std::string& name, float fallback = 0) const;
    Color GetColor(const std::string& name, Color fallback = {}) const;
    TexturePtr GetTexture(const std::string& name) const;
    const std::map<std::string, float>& Floats() const { return floats_; }
    const std::map<std::string, Color>& Colors() const { return colors_; }
    const std::map<std::string, TexturePtr>& Textures() const { return textures_; }

private:
    const Shader* shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, TexturePtr> textures_;
};
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace cs
