// The piece most scene builders repeat: a scene object under a parent that draws one sprite
// at a sorting order.
#pragma once

#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace cs {

inline SceneObject& Drawn(Engine& engine, const std::string& name, Transform* parent,
                          SpritePtr sprite, int order) {
    SceneObject& object = engine.CreateObject(name, parent);
    auto& renderer = object.Add<SpriteRenderer>(std::move(sprite));
    renderer.SetSortingOrder(order);
    return object;
}

inline SceneObject& Drawn(Engine& engine, const std::string& name, Transform& parent,
                          SpritePtr sprite, int order) {
    return Drawn(engine, name, &parent, std::move(sprite), order);
}

}  // namespace cs
