/*
 * Carries out what a behaviour asks for by handing it to its engine: enabling goes to Refresh,
 * delayed calls to Calls() and timed routines to Routines(), both started with `this` as owner so
 * that they can be cancelled together. Operations are looked up by name in the table the derived
 * class returns. The delayed-call and routine methods need engine_ to be set.
 */
#include "platform/core/Behaviour.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"

#if defined(__GNUG__) || defined(__clang__)
#include <cxxabi.h>
#endif

namespace cs {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before it is attached there is no engine to tell, and during a batch only the flag changes:
    // EndBatch refreshes the object later.
    if (engine_ && !object_->inBatch_) engine_->Refresh(*this);
}

Transform& Behaviour::GetTransform() const {
    return object_->GetTransform();
}
const std::string& Behaviour::Name() const {
    return object_->Name();
}

std::string Behaviour::TypeName() const {
    const char* raw = typeid(*this).name();
    std::string name = raw;
#if defined(__GNUG__) || defined(__clang__)
    int status = 0;
    // __cxa_demangle returns memory from malloc, so the pointer frees it with std::free.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                             std::free);
    if (status == 0 && d) name = d.get();
#endif
    // "cs::DragScript" has its last "::" at 2, so the short name starts at 4.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

bool Behaviour::HasOperation(const std::string& name) const {
    auto* t = Operations();
    return t && t->Has(name);
}

bool Behaviour::CallOperation(const std::string& name, const OpArg& arg) {
    const auto* table = Operations();
    const auto* fn = table ? table->Find(name) : nullptr;
    if (!fn) {
        Log::Error(Str("no operation '", name, "' on ", TypeName(), " of '", Name(), "'"));
        return false;
    }
    (*fn)(*this, arg);
    return true;
}

void Behaviour::Invoke(const std::string& operation, float delay) {
    // The call holds a handle, not `this`, and looks the operation up only when it fires, so an
    // unknown name is logged then and not here.
    Handle<Behaviour> self(this);
    engine_->Calls().Schedule(
        this, operation,
        [self, operation] {
            if (auto* b = self.Get()) b->CallOperation(operation);
        },
        engine_->Now(), delay);
}

void Behaviour::InvokeRepeating(const std::string& operation, float delay, float interval) {
    Handle<Behaviour> self(this);
    // An interval of 0 would repeat inside one frame; it repeats every frame instead.
    double every = interval > 0 ? interval : 1e-6;
    engine_->Calls().Schedule(
        this, operation,
        [self, operation] {
            if (auto* b = self.Get()) b->CallOperation(operation);
        },
        engine_->Now(), delay, every);
}

void Behaviour::CancelInvoke(const std::string& operation) {
    engine_->Calls().Cancel(this, operation);
}
void Behaviour::CancelInvoke() {
    engine_->Calls().CancelAll(this);
}
bool Behaviour::IsInvoking(const std::string& op) const {
    return engine_->Calls().IsScheduled(this, op);
}
bool Behaviour::IsInvoking() const {
    return engine_->Calls().IsScheduled(this);
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    // Only the object must be active: a disabled behaviour may still start a routine. A refusal
    // gives back a default id.
    if (!object_->ActiveInHierarchy() || destroyQueued_) {
        Log::Error(Str("cannot start a timed routine on ", TypeName(), " of '", Name(),
                       "': its object is inactive"));
        return {};
    }
    return engine_->Routines().Start(this, std::move(routine));
}
void Behaviour::StopRoutine(RoutineId id) {
    engine_->Routines().Stop(id);
}
void Behaviour::StopAllRoutines() {
    engine_->Routines().StopAll(this);
}

}  // namespace cs
