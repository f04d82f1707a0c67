/*
 * Keeps scene builders by name and changes scenes in two steps: a request only records a name, and
 * the engine later applies it, clearing the old objects, running the builder inside a batch and
 * then telling the listeners.
 */
#include "platform/core/SceneManager.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"

namespace cs {

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> out;
    for (auto& [n, b] : builders_) out.push_back(n);
    return out;
}

void SceneManager::Load(const std::string& name) {
    if (!Has(name)) {
        Log::Error(Str("cannot load scene '", name, "': no such scene"));
        return;
    }
    pending_ = name;
}

int SceneManager::AddLoadListener(LoadListener l) {
    listeners_[nextListener_] = std::move(l);
    return nextListener_++;
}
void SceneManager::RemoveLoadListener(int id) {
    listeners_.erase(id);
}

void SceneManager::ApplyPendingLoad() {
    if (pending_.empty()) return;
    std::string name;
    // Emptied before the builder runs, so a Load made by the builder or a listener stays pending
    // for the next call.
    name.swap(pending_);
    engine_.UnloadSceneObjects();
    active_ = name;
    engine_.BeginBatch();
    builders_[name](engine_);
    engine_.EndBatch();
    // A copy, so a listener may add or remove listeners during the loop.
    auto listeners = listeners_;
    for (auto& [id, l] : listeners) l(name);
}

}  // namespace cs
