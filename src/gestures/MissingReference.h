// For a reference a behaviour reads every frame: when it is unset or its target is gone, the
// error naming the behaviour, its object and the field is logged the first time it is missed
// and then only after the reference has been there again, so the log is not flooded.
#pragma once

#include "platform/base/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace cs {

class MissingReference {
public:
    explicit MissingReference(const char* field) : field_(field) {}

    template <class T>
    T* Get(const Handle<T>& ref, const Behaviour& owner) {
        T* referenced = ref.Get();
        if (!referenced && !reported_)
            Log::Error(Str(owner.TypeName(), " on '", owner.Object().Name(), "': ", field_,
                           " is not set or gone"));
        reported_ = !referenced;
        return referenced;
    }

private:
    const char* field_;
    bool reported_ = false;
};

}  // namespace cs
