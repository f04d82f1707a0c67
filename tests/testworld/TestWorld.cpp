#include "TestWorld.h"

namespace cs {

TestWorld::TestWorld() : engine_(std::make_unique<Engine>()) {
    BootOptions o;
    o.memoryStore = true;
    InstallSystems(*engine_, o);
    Log::SetOutputEnabled(false);
    listener_ = Log::AddListener([this](LogLevel l, const std::string& m) {
        if (l == LogLevel::Error) errors_.push_back(m);
    });
}

TestWorld::~TestWorld() {
    engine_.reset();
    Log::RemoveListener(listener_);
    Log::SetOutputEnabled(true);
}

SceneObject& TestWorld::Create(const std::string& name, SceneObject* parent) {
    return engine_->CreateObject(name, parent ? &parent->GetTransform() : nullptr);
}

}  // namespace cs
