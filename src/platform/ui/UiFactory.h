// One way to make interface objects: a canvas, and elements from a definition with
// defaults (centred, 100 x 100, no offset). Scene builders and tests use these so that
// every element has its RectTransform before anything reads its rect.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace cs {

class Canvas;
class RectTransform;

struct UiElementDef {
    std::string name = "Element";
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
};

// A screen canvas at the root of the scene.
Canvas& CreateCanvas(Engine& engine, const std::string& name, int sortOrder = 0);
// An element under `parent` (a canvas or another element).
SceneObject& CreateUiElement(Engine& engine, SceneObject& parent, const UiElementDef& def);
// Stretches an element over its whole parent (anchors 0..1, no size delta).
UiElementDef Stretched(const std::string& name);

}  // namespace cs
