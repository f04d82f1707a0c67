// How the level behaviours reach their scene references. Every reference kept across frames
// is a Handle: a step, a panel or a scene change may destroy what it points at. A reference the
// behaviour needs is read through Needed, which logs "<Type> on '<object>': <field> is not set"
// (never wired) or "... is gone" (destroyed since) and gives null, so the caller drops that part
// of its work. Optional references are read with Get() and skipped when absent.
#pragma once

#include <string>

#include "platform/base/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace cs {

// "is gone" for a reference whose target was destroyed, "is not set" for one never wired.
template <class T>
const char* MissingWord(const Handle<T>& ref) {
    return ref.Gone() ? "is gone" : "is not set";
}

template <class T>
T* Needed(const Behaviour& owner, const Handle<T>& ref, const char* field) {
    if (T* referenced = ref.Get()) return referenced;
    Log::Error(
        Str(owner.TypeName(), " on '", owner.Object().Name(), "': ", field, " ", MissingWord(ref)));
    return nullptr;
}

// Switches a needed object on or off, or logs which field is missing.
inline void ShowNeeded(const Behaviour& owner, const Handle<SceneObject>& object, const char* field,
                       bool on) {
    if (SceneObject* shown = Needed(owner, object, field)) shown->SetActive(on);
}

}  // namespace cs
