// The six cases of the free style scenes ("freeStyleGameplay" and "PatCutScene"), loaded
// larger than the level's, on the stand in the middle of the screen with the outline mask
// that trims what is laid over them.
#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/render/Assets.h"
#include "platform/render/SpriteMask.h"
#include "scenes/level/LevelArt.h"

namespace cs {

namespace freestyle_parts {

inline constexpr int kCases = 6;
// World units (the screen is 5.625 x 10 about the origin).
inline constexpr Vec3 kCaseCentre{0, 0.9f, 0};
// The controllers scale a case to (0.4, 0.45); the stand under it squeezes y back by
// 0.4 / 0.45, so the case and everything on it show at 0.4 in both directions.
inline constexpr Vec3 kStandScale{1, 0.4f / 0.45f, 1};
inline constexpr float kCasePixelsPerUnit = kReferencePixelsPerUnit * 0.4f;  // level size at 0.4
inline constexpr int kCaseOrder = 0;
inline constexpr int kCaseTopOrder = 5;

// Each case's shell, outline mask and camera, at kCasePixelsPerUnit.
std::vector<CaseArt> LoadCases(Assets& assets);

struct CaseStand {
    SceneObject* stand = nullptr;
    SpriteMask* mask = nullptr;  // "masktarget", showing case 0's outline until a case is chosen
};
CaseStand BuildCaseStand(Engine& engine, Transform* world, const SpritePtr& firstOutline);

// Case `number` ("Case<number>") on the stand at the controllers' case scale, with its
// camera and rim ("CaseTop") as child 0.
SceneObject& PutCaseOnStand(Engine& engine, SceneObject& stand, int number, const CaseArt& look);

}  // namespace freestyle_parts
}  // namespace cs
