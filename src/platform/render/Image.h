// Pixels in memory: RGBA8, straight (not premultiplied) alpha, top row first. What textures
// are made from and what read-backs and screenshots give. Pixel does no bounds check: a
// caller must keep x, y inside the size and rgba at width * height * 4 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cs {

// RGBA8, straight (not premultiplied) alpha, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* Pixel(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
};

}  // namespace cs
