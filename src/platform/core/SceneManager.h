// Scenes by name. A scene is a builder function that creates its objects. Loading
// happens at the end of the frame in which it is asked for: every object not marked to
// survive is destroyed, then the builder runs. A name with no builder is a logged error
// and changes nothing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cs {

class Engine;

class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;
    using LoadListener = std::function<void(const std::string& scene)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    std::vector<std::string> Names() const;

    // Asks for a load at the end of this frame (the last request in a frame wins).
    void Load(const std::string& name);
    const std::string& ActiveName() const { return active_; }
    bool LoadPending() const { return !pending_.empty(); }

    // Called after each load with the new scene's name.
    int AddLoadListener(LoadListener l);
    void RemoveLoadListener(int id);

    // Used by the engine at the end of the frame.
    void ApplyPendingLoad();

private:
    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::string active_;
    std::string pending_;
    std::map<int, LoadListener> listeners_;
    int nextListener_ = 1;
};

}  // namespace cs
