/*
 * Fills one LevelArt with all the level's pictures in a single pass. The name tables and counts at
 * the top decide which files are read and in what order, and small helpers inside the loader turn
 * them into paths and lists. Three sets of sprite options share one unit scale and differ only in
 * texture detail. List order is what matters to the rest of the scene, since pictures are later
 * picked by index.
 */
#include "scenes/level/LevelArt.h"

#include <string>

#include "platform/render/Assets.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace cs {
namespace {

// Soft washes and pattern sheets are big and have no fine detail: a smaller texture,
// magnified, looks the same and saves most of the memory.
constexpr float kWashRasterScale = 0.5f;     // texture pixels per design pixel
// Applies to both axes, so a pattern sheet takes about 0.6 x 0.6 = 0.36 of the full-size texture
// memory.
constexpr float kPatternRasterScale = 0.6f;  // texture pixels per design pixel
// The nozzle tip of tools/glue_gun.svg (300 x 240), from the bottom left.
constexpr Vec2 kGlueGunNozzle{12.0f / 300.0f, 1.0f - 86.0f / 240.0f};

// The position in this table is the pattern's index, and the number in each name repeats it: entry
// 7 is 07_leopard. Inserting or reordering names would change the picture that levels get, so new
// ones belong at the end.
const char* const kPatterns[] = {
    "00_candy_stripes", "01_polka_dots",   "02_checks",   "03_hearts",       "04_stars",
    "05_flowers",       "06_waves",        "07_leopard",  "08_marble",       "09_rainbow",
    "10_galaxy",        "11_gingham",      "12_zigzag",   "13_confetti",     "14_tartan",
    "15_daisies",       "16_mint_stripes", "17_cherries", "18_clouds",       "19_mermaid_scales",
    "20_triangles",     "21_dalmatian",    "22_lace",     "23_sunset_stars",
};
const char* const kAccessories[] = {
    "00_pink_bow",     "01_pearl_string", "02_ruby_gem",        "03_heart_charm", "04_star_charm",
    "05_gold_chain",   "06_violet_bow",   "07_sapphire_gem",    "08_moon_charm",  "09_flower_charm",
    "10_pink_pearls",  "11_emerald_gem",  "12_butterfly_charm", "13_gold_crown",  "14_mint_bow",
    "15_silver_chain", "16_amethyst_gem", "17_key_charm",       "18_shell_charm", "19_locket",
    "20_sky_pearls",   "21_topaz_gem",    "22_red_bow",         "23_lilac_heart",
};
const char* const kStickers[] = {
    "00_heart",   "01_star",  "02_strawberry", "03_cherry",    "04_watermelon",
    "05_cat",     "06_bear",  "07_bunny",      "08_smiley",    "09_rainbow",
    "10_cloud",   "11_sun",   "12_flower",     "13_ice_cream", "14_donut",
    "15_avocado", "16_lemon", "17_moon",       "18_crown",     "19_butterfly",
};
const char* const kBackgrounds[] = {
    "0_blush_hearts", "1_sky_clouds",     "2_cream_dots",     "3_lilac_stars",
    "4_mint_flowers", "5_peach_sparkles", "6_lilac_sparkles", "7_blush_sky",
};
// Listed by name because the last two files carry a suffix, which a plain prefix and number could
// not reach.
const char* const kCans[] = {"can0", "can1", "can2",       "can3",
                             "can4", "can5", "can6_spray", "can7_backdrop"};

// These counts drive file names numbered from 0, so 6 reads case0 to case5; raising one needs the
// matching files.
constexpr int kCaseModels = 6;
constexpr int kPaintSpots = 4;
constexpr int kGlitters = 6;

}  // namespace

LevelArt LoadLevelArt(Engine& engine) {
    LevelArt art;
    Assets& assets = engine.System<Renderer>().GetAssets();
    SpriteOptions plain;
    plain.pixelsPerUnit = kReferencePixelsPerUnit;
    // Copied after the unit scale is set, so a wash keeps its size in the world and only its
    // texture shrinks.
    SpriteOptions wash = plain;
    wash.rasterScale = kWashRasterScale;
    SpriteOptions sheet = plain;
    sheet.rasterScale = kPatternRasterScale;

    auto load = [&](const std::string& path, const SpriteOptions& options) {
        // Callers pass a path without root or extension: "tools/tray" becomes
        // "level/tools/tray.svg".
        return assets.LoadSprite("level/" + path + ".svg", options);
    };
    // The table type is left generic because arrays of different lengths are different types.
    auto named = [&](const std::string& folder, const auto& names, const SpriteOptions& options) {
        std::vector<SpritePtr> pictures;
        for (const char* name : names) pictures.push_back(load(folder + name, options));
        return pictures;
    };
    // `prefix` + 0 .. `count` - 1.
    auto numbered = [&](const std::string& prefix, int count) {
        std::vector<SpritePtr> pictures;
        for (int i = 0; i < count; ++i) pictures.push_back(load(prefix + std::to_string(i), plain));
        return pictures;
    };

    for (int i = 0; i < kCaseModels; ++i) {
        std::string model = "cases/case" + std::to_string(i);
        // The braces fill CaseArt by position, so the order must stay body, inner, mask, top.
        art.cases.push_back({load(model + "_body", plain), load(model + "_inner", plain),
                             load(model + "_mask", plain), load(model + "_top", plain)});
    }
    art.patterns = named("patterns/", kPatterns, sheet);
    art.accessories = named("accessories/", kAccessories, plain);
    art.stickers = named("stickers/", kStickers, plain);
    art.paintSpots = numbered("paint/spot", kPaintSpots);
    art.glitterOverlays = numbered("glitter/overlay", kGlitters);
    art.glitterBottles = numbered("glitter/bottle", kGlitters);
    art.cans = named("cans/", kCans, plain);
    // Replaces the full-detail picture that the line above put at index 7, so it has to come after
    // it.
    art.cans[7] = load("cans/can7_backdrop", wash);  // a full-screen layer
    art.backgrounds = named("backgrounds/", kBackgrounds, wash);

    art.sprayBottle = load("tools/spray_bottle", plain);
    art.patternTool = load("tools/pattern_roller", plain);
    SpriteOptions nozzle = plain;
    // The pivot is a fraction of the picture: 12/300 = 0.04 across and 1 - 86/240, about 0.64, up.
    nozzle.pivot = kGlueGunNozzle;
    art.glueGun = load("tools/glue_gun", nozzle);
    art.glueDrop = load("tools/glue_drop", plain);
    art.glueSpot = load("tools/glue_spot", plain);
    art.hintGlow = load("tools/hint_glow", plain);
    art.progressBack = load("tools/progress_back", plain);
    art.progressFill = load("tools/progress_fill", plain);
    art.uperColor = load("tools/uper_color", plain);
    art.uperLace = load("tools/uper_lace", plain);
    art.shadow = load("tools/shadow", plain);
    art.tray = load("tools/tray", plain);
    art.background = load("backgrounds/base", wash);
    return art;
}

}  // namespace cs
