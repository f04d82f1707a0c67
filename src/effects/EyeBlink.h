// EyeBlink: a face blinks for as long as the behaviour is enabled. After a random 0.4 to 0.5 s
// the open-eye parts show and the closed-eye parts hide; after a random 0.5 to 0.6 s more it is
// the other way round; and so on. Either list may be empty (a face whose open eyes are painted
// on it needs only the closed ones). Disabling stops the blinking where it is.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class SceneObject;

class EyeBlink : public Behaviour {
public:
    static constexpr float kBeforeOpenMin = 0.4f, kBeforeOpenMax = 0.5f;    // seconds
    static constexpr float kBeforeCloseMin = 0.5f, kBeforeCloseMax = 0.6f;  // seconds

    std::vector<Handle<SceneObject>> OpenEye_Parts;
    std::vector<Handle<SceneObject>> CloseEye_Parts;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine Blinking();
    void Show(const std::vector<Handle<SceneObject>>& parts, bool on);
};

}  // namespace cs
