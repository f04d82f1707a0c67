// A named list of blits between render targets that the camera runs at one of its stages
// every frame (Renderer::AddCommandList). It only records commands; the renderer runs them,
// in order, and frees its temporaries after each run. Change a list between frames only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"

namespace cs {

// Where a command list runs in a camera's frame.
enum class CameraEvent { BeforeImageEffects, AfterImageEffects, AfterEverything };

// A named list of blits between targets, run by the camera at its stage each frame.
// Targets are named; two names are built in.
class CommandList {
public:
    static constexpr const char* kCurrentActive = "$CurrentActive";  // the camera's picture so far
    static constexpr const char* kCameraTarget = "$CameraTarget";    // where the stage leaves it

    struct Command {
        enum Kind { GetTemporary, Blit, ReleaseTemporary } kind = Blit;
        std::string target;           // GetTemporary / ReleaseTemporary: the name
        std::string source, dest;     // Blit
        int width = -1, height = -1;  // GetTemporary; -1 = the camera's pixel size
        bool bilinear = true;
        MaterialPtr material;  // Blit; null = plain copy
    };

    explicit CommandList(std::string name = {}) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    void GetTemporaryRT(const std::string& name, int width = -1, int height = -1,
                        bool bilinear = true);
    void Blit(const std::string& source, const std::string& dest, MaterialPtr material = nullptr);
    void ReleaseTemporaryRT(const std::string& name);
    void Clear() { commands_.clear(); }
    const std::vector<Command>& Commands() const { return commands_; }

private:
    std::string name_;
    std::vector<Command> commands_;
};
using CommandListPtr = std::shared_ptr<CommandList>;

}  // namespace cs
