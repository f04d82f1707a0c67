// A placed sticker and its handles for the tests of references that go away: a Dragobj with
// its "Cage" frame and picture under a case panel (LevelWorld::PlaceSticker), handles made by
// LevelWorld::StickerHandle at world points clear of it, and the error log of the world.
#pragma once

#include <algorithm>
#include <string>

#include "testworld/LevelWorld.h"

namespace cs::gestures_test {

// How many of the errors logged in `world` so far contain `text`.
inline int ErrorsWith(const TestWorld& world, const std::string& text) {
    return static_cast<int>(std::count_if(
        world.Errors().begin(), world.Errors().end(),
        [&](const std::string& error) { return error.find(text) != std::string::npos; }));
}

struct StickerRig {
    LevelWorld world;
    LevelWorld::PlacedSticker placed = world.PlaceSticker(world.CasePanel(), "Sticker", {0, 0, 0});
    SceneObject* sticker = placed.object;  // 1 x 1 at the origin
    SceneObject* cage = placed.cage;
    SpriteRenderer* picture = placed.picture;
    Dragobj* drag = placed.drag;

    void Destroy(SceneObject* object) {
        world.engine().Destroy(object);
        world.Frames(1);
    }
};

}  // namespace cs::gestures_test
