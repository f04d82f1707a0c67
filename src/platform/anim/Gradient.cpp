/*
 * Stores colour and alpha keys in two separate lists and evaluates them at a point in 0..1.
 * SetKeys sorts both lists by time, and Sample relies on that order to find the keys around t.
 * Evaluate samples the lists independently, so their keys need not share times.
 */
#include "platform/anim/Gradient.h"

#include <algorithm>

namespace cs {
namespace {

// Index of the first key whose time is >= t, clamped to the last key.
template <class K>
size_t Next(const std::vector<K>& keys, float t) {
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i].time < t) ++i;
    return i;
}

template <class K, class V, class Get>
V Sample(const std::vector<K>& keys, float t, GradientMode mode, V none, Get get) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // Here t lies strictly between the first and last key times, so i is at least 1 and keys[i -
    // 1] exists.
    size_t i = Next(keys, t);
    if (mode == GradientMode::Fixed) return get(keys[i]);
    const K& a = keys[i - 1];
    const K& b = keys[i];
    float span = b.time - a.time;
    float f = span > 0 ? (t - a.time) / span : 1.0f;
    return Lerp(get(a), get(b), f);
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
                   GradientMode m)
    : mode(m) {
    SetKeys(std::move(colors), std::move(alphas));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
    // Stable, since the order of keys sharing a time matters: with keys at 0, 0.5, 0.5 and 1, the
    // first of the pair ends one blend and the second starts the next.
    std::stable_sort(colors_.begin(), colors_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
    t = Clamp01(t);
    Color rgb = Sample(colors_, t, mode, Color{}, [](const GradientColorKey& k) {
        return Color{k.color.r, k.color.g, k.color.b, 1};
    });
    float a = Sample(alphas_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, a};
}

Gradient Gradient::FadeOut(Color color) {
    return Gradient({{color, 0}, {color, 1}}, {{1, 0}, {0, 1}});
}

}  // namespace cs
