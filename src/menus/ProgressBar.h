// ProgressBar: once its filled image is exactly full, shows every object of `enables` and
// hides every object of `disables` (each frame while it stays full).
#pragma once

#include <vector>

#include "gestures/MissingReference.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class SceneObject;
class UiImage;

class ProgressBar : public Behaviour {
public:
    Handle<UiImage> fill;
    std::vector<Handle<SceneObject>> enables;
    std::vector<Handle<SceneObject>> disables;

    void RequireFields(RequiredFields& fields) const override;
    void OnFrame() override;

private:
    MissingReference missingFill_{"fill"};
};

}  // namespace cs
