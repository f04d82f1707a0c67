// A fresh engine for one test: settings in memory, fixed 1/60 s step, no window and no
// sound device. Construct one at the top of a test; it is the current engine until it
// goes out of scope.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Boot.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace cs {

class TestWorld {
public:
    TestWorld();
    ~TestWorld();

    Engine& engine() { return *engine_; }
    SettingsStore& store() { return SettingsStore::Current(); }
    SceneObject& Create(const std::string& name, SceneObject* parent = nullptr);

    void Frames(int n) { engine_->RunFrames(n); }
    void Seconds(double s) { engine_->RunSeconds(s); }

    // Every error logged since the world was made.
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::unique_ptr<Engine> engine_;
    std::vector<std::string> errors_;
    int listener_ = 0;
};

}  // namespace cs
