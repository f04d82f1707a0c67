// What LevelFun2(2) does in the real level scene when a level's bottle step ends, level by level:
// which tools, layers, the glue spot, the mask and the overlay it shows or hides, which layers
// it fades, which later pattern it loads. Each level runs twice, once with everything watched
// switched off beforehand (what it shows) and once with everything on (what it hides); layers
// start half clear, so a fade to either end shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "level/LevelScene.h"
#include "level/LevelTable.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/LevelSceneBuilder.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

constexpr float kPresetAlpha = 0.5f;

struct Watched {
    std::string name;
    SceneObject* object;
};

// The sticker panel first: switching it on hides the glue gun, which is switched on after it.
std::vector<Watched> WatchedParts(LevelScene& controller) {
    std::vector<Watched> parts;
    for (int i : {4, 0, 1, 2, 3, 5})
        parts.push_back(
            {"panalObjs" + std::to_string(i), controller.panalObjs[static_cast<size_t>(i)].Get()});
    for (int i = 0; i < 8; ++i)
        parts.push_back(
            {"bgcolor" + std::to_string(i), controller.bgcolor[static_cast<size_t>(i)].Get()});
    parts.push_back({"Steps0", controller.Steps[0].Get()});
    parts.push_back({"Mask", controller.Mask.Get()});
    parts.push_back({"uper", controller.uper.Get()});
    parts.push_back({"ProgressBar", controller.ProgressBar.Get()});
    return parts;
}

std::string Join(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    std::string out;
    for (auto& word : words) out += (out.empty() ? "" : " ") + word;
    return out;
}

// Opens `level`, switches every watched part on or off, runs LevelFun2(2) and its fades, and
// names what changed: "+x" shown, "-x" hidden, "bgcolorN=a" faded, "patternN" loaded,
// "uperColor" the overlay's picture.
std::string AfterBottle(int level, bool startOn, std::vector<std::string>& errors) {
    TestWorld world;
    RegisterLevelScene(world.engine());
    world.store().SetInt("LevelNumber", level);
    world.engine().Scenes().Load("LevelScene");
    world.Frames(2);
    LevelScene& controller = *LevelScene::instance;
    std::vector<Watched> parts = WatchedParts(controller);
    for (int pass = 0; pass < 2; ++pass)
        for (auto& part : parts) part.object->SetActive(startOn);
    for (int i = 0; i < 8; ++i)
        controller.bgcolor[static_cast<size_t>(i)]->Get<SpriteRenderer>()->SetAlpha(kPresetAlpha);
    const SpritePtr patternBefore = controller.PattranPanal->GetSprite();
    SpriteRenderer* uperPicture = controller.uper->Child(1)->Get<SpriteRenderer>();
    const SpritePtr uperBefore = uperPicture->GetSprite();

    controller.LevelFun2(2);
    world.Seconds(kLayerFadeSeconds + 0.1);

    std::vector<std::string> changes;
    for (auto& part : parts)
        if (part.object->ActiveSelf() != startOn)
            changes.push_back((startOn ? "-" : "+") + part.name);
    for (int i = 0; i < 8; ++i) {
        float alpha =
            controller.bgcolor[static_cast<size_t>(i)]->Get<SpriteRenderer>()->GetColor().a;
        if (alpha != kPresetAlpha)
            changes.push_back("bgcolor" + std::to_string(i) + "=" +
                              (alpha == 0 || alpha == 1 ? std::to_string(static_cast<int>(alpha))
                                                        : std::to_string(alpha)));
    }
    if (controller.PattranPanal->GetSprite() != patternBefore) {
        auto at = std::find(controller.Pattren_images.begin(), controller.Pattren_images.end(),
                            controller.PattranPanal->GetSprite());
        changes.push_back("pattern" + std::to_string(at - controller.Pattren_images.begin()));
    }
    if (uperPicture->GetSprite() != uperBefore && uperPicture->GetSprite() == controller.Color)
        changes.push_back("uperColor");
    errors = world.Errors();
    return Join(changes);
}

struct Expected {
    int level;
    const char* shown;   // with everything off beforehand
    const char* hidden;  // with everything on beforehand
};

// The progress bar goes in every level; the rest is each level's own.
// clang-format off
const Expected kLevels[] = {
    {1,  "+Steps0 +panalObjs2 bgcolor0=1",                  "-ProgressBar bgcolor0=1"},
    {2,  "+Steps0 +panalObjs2 bgcolor1=1",                  "-ProgressBar bgcolor1=1"},
    {8,  "+Steps0 +panalObjs2 bgcolor2=1",                  "-ProgressBar bgcolor2=1"},
    {15, "+panalObjs4 bgcolor3=1",                          "-ProgressBar -panalObjs2 bgcolor3=1"},
    {4,  "+Mask +panalObjs0 +uper bgcolor4=1 pattern21",
         "-ProgressBar -panalObjs1 -panalObjs2 bgcolor4=1 pattern21"},
    {22, "+bgcolor6 +panalObjs0 +uper bgcolor6=1 bgcolor7=0 pattern22",
         "-ProgressBar -panalObjs1 -panalObjs2 bgcolor6=1 bgcolor7=0 pattern22"},
    {23, "+Mask +panalObjs0 +uper bgcolor6=1 pattern23 uperColor",
         "-ProgressBar -panalObjs1 -panalObjs2 bgcolor6=1 pattern23 uperColor"},
};
// clang-format on

class LevelAfterBottle : public ::testing::TestWithParam<int> {};

TEST_P(LevelAfterBottle, ShowsHidesAndFadesWhatItsRowSays) {
    const int level = GetParam();
    const Expected* expected = nullptr;
    for (const Expected& row : kLevels)
        if (row.level == level) expected = &row;
    std::vector<std::string> errors;
    EXPECT_EQ(AfterBottle(level, false, errors), expected ? expected->shown : "");
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(AfterBottle(level, true, errors), expected ? expected->hidden : "-ProgressBar");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelAfterBottle,
                         ::testing::Range(kFirstLevel, kLastLevel + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace cs
