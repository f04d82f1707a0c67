// An object template: a stored recipe for a scene object and its children, cloned into
// the scene with Engine::Instantiate. Scene builders keep them; game fields hold them.
#pragma once

#include <functional>
#include <string>

namespace cs {

class Engine;
class SceneObject;

struct Template {
    std::string name;
    std::function<SceneObject&(Engine&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace cs
