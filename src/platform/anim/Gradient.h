// A colour gradient over 0..1: colour keys (rgb) and alpha keys, each sorted by time.
// Evaluate blends linearly between neighbouring keys (Blend) or jumps to each next key's
// value (Fixed); before the first key and after the last it holds that key's value. With no
// colour keys the colour is white, with no alpha keys the alpha is 1.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace cs {

struct GradientColorKey {
    Color color;  // alpha ignored
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
             GradientMode mode = GradientMode::Blend);

    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& ColorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphas_; }
    GradientMode mode = GradientMode::Blend;

    // t is clamped to 0..1.
    Color Evaluate(float t) const;

    // `color` at 0 and 1, alpha from 1 at 0 to 0 at 1: the spray's fade.
    static Gradient FadeOut(Color color);

private:
    std::vector<GradientColorKey> colors_;
    std::vector<GradientAlphaKey> alphas_;
};

}  // namespace cs
