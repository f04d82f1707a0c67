/*
 * Looks up a material's property values by name; an unset name gives the caller's fallback, or
 * null for a texture, and a lookup never adds an entry.
 */
#include "platform/render/Material.h"

namespace cs {

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& name, Color fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

TexturePtr Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace cs
