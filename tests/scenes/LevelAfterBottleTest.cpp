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
std::vector<Watched> WatchedParts(LevelScene& s) {
    std::vector<Watched> parts;
    for (int i : {4, 0, 1, 2, 3, 5})
        parts.push_back(
            {"panalObjs" + std::to_string(i), s.panalObjs[static_cast<size_t>(i)].Get()});
    for (int i = 0; i < 8; ++i)
        parts.push_back({"bgcolor" + std::to_string(i), s.bgcolor[static_cast<size_t>(i)].Get()});
    parts.push_back({"Steps0", s.Steps[0].Get()});
    parts.push_back({"Mask", s.Mask.Get()});
    parts.push_back({"uper", s.uper.Get()});
    parts.push_back({"ProgressBar", s.ProgressBar.Get()});
    return parts;
}

std::string Join(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    std::string out;
    for (auto& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

// Opens `level`, switches every watched part on or off, runs LevelFun2(2) and its fades, and
// names what changed: "+x" shown, "-x" hidden, "bgcolorN=a" faded, "patternN" loaded,
// "uperColor" the overlay's picture.
std::string AfterBottle(int level, bool startOn, std::vector<std::string>& errors) {
    TestWorld w;
    RegisterLevelScene(w.engine());
    w.store().SetInt("LevelNumber", level);
    w.engine().Scenes().Load("LevelScene");
    w.Frames(2);
    LevelScene& s = *LevelScene::instance;
    std::vector<Watched> parts = WatchedParts(s);
    for (int pass = 0; pass < 2; ++pass)
        for (auto& p : parts) p.object->SetActive(startOn);
    for (int i = 0; i < 8; ++i)
        s.bgcolor[static_cast<size_t>(i)]->Get<SpriteRenderer>()->color.a = kPresetAlpha;
    const SpritePtr patternBefore = s.PattranPanal->sprite;
    SpriteRenderer* uperPicture = s.uper->Child(1)->Get<SpriteRenderer>();
    const SpritePtr uperBefore = uperPicture->sprite;

    s.LevelFun2(2);
    w.Seconds(kLayerFadeSeconds + 0.1);

    std::vector<std::string> changes;
    for (auto& p : parts)
        if (p.object->ActiveSelf() != startOn) changes.push_back((startOn ? "-" : "+") + p.name);
    for (int i = 0; i < 8; ++i) {
        float a = s.bgcolor[static_cast<size_t>(i)]->Get<SpriteRenderer>()->color.a;
        if (a != kPresetAlpha)
            changes.push_back(
                "bgcolor" + std::to_string(i) + "=" +
                (a == 0 || a == 1 ? std::to_string(static_cast<int>(a)) : std::to_string(a)));
    }
    if (s.PattranPanal->sprite != patternBefore) {
        auto at =
            std::find(s.Pattren_images.begin(), s.Pattren_images.end(), s.PattranPanal->sprite);
        changes.push_back("pattern" + std::to_string(at - s.Pattren_images.begin()));
    }
    if (uperPicture->sprite != uperBefore && uperPicture->sprite == s.Color)
        changes.push_back("uperColor");
    errors = w.Errors();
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
    const Expected* e = nullptr;
    for (const Expected& x : kLevels)
        if (x.level == level) e = &x;
    std::vector<std::string> errors;
    EXPECT_EQ(AfterBottle(level, false, errors), e ? e->shown : "");
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(AfterBottle(level, true, errors), e ? e->hidden : "-ProgressBar");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelAfterBottle,
                         ::testing::Range(kFirstLevel, kLastLevel + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace cs
