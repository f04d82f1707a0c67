// The references a behaviour cannot work without. After a scene or a template is built, the
// engine asks every new behaviour for them (Behaviour::RequireFields) before any hook runs;
// each one left unset is an error naming the scene, the object and the field, so a builder's
// wiring fault shows the moment the scene loads instead of as a step that silently does
// nothing later in play. Optional references are simply not listed.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace cs {

class RequiredFields {
public:
    template <class T>
    void Need(const char* field, const Handle<T>& ref) {
        if (!ref) missing_.push_back(field);
    }
    template <class T>
    void Need(const char* field, const T* ref) {
        if (!ref) missing_.push_back(field);
    }
    void Need(const char* field, bool present) {
        if (!present) missing_.push_back(field);
    }
    // A list that must hold at least `count` entries, every one of them set.
    template <class List>
    void NeedAll(const char* field, const List& list, size_t count = 1) {
        if (list.size() < count) {
            missing_.push_back(std::string(field) + " (needs " + std::to_string(count) +
                               " entries, has " + std::to_string(list.size()) + ")");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i)
            if (!list[i]) missing_.push_back(std::string(field) + "[" + std::to_string(i) + "]");
    }

    const std::vector<std::string>& Missing() const { return missing_; }

private:
    std::vector<std::string> missing_;
};

}  // namespace cs
