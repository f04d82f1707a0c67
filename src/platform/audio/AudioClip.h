// A sound loaded from a file, shared by every source that plays it. Clips are made only by
// AudioSystem::LoadClip, which loads each path once; a clip whose file was missing or
// unreadable stays "not loaded" (the error naming the file was logged) and plays silently.
#pragma once

#include <memory>
#include <string>

namespace cs {

class AudioClip {
public:
    const std::string& Path() const { return path_; }
    // The file name without folder and extension ("tap_click").
    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return backendId_ >= 0; }
    float Length() const { return seconds_; }  // seconds; 0 when not loaded
    int BackendId() const { return backendId_; }

    AudioClip(std::string path, std::string name, int backendId, float seconds)
        : path_(std::move(path)),
          name_(std::move(name)),
          backendId_(backendId),
          seconds_(seconds) {}

private:
    std::string path_;
    std::string name_;
    int backendId_ = -1;
    float seconds_ = 0;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace cs
