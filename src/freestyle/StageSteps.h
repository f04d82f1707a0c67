// What the two free style controllers (spray and glitter, the pattern cut) do alike with their
// arrays: the case and the mode read from the store, an entry looked up with an error for one
// the scene lacks, and the Next steps from the mode's panel to the accessories and on to the
// stickers. Errors begin with the controller's class and object ("FreeStyle on 'Game': ").
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Handle.h"

namespace cs {

class Behaviour;
class SceneObject;

class StageSteps {
public:
    static constexpr int kAccessoryPanel = 3;  // Panals: the modes come first, then these
    static constexpr int kStickerPanel = 4;

    // `owner` is the controller that keeps this helper, `type` its class name.
    StageSteps(const Behaviour& owner, const char* type) : owner_(owner), type_(type) {}

    // The stored value of `key` when `usable` takes it, else 0 with an error naming key and
    // value (a store from an older game, or one edited by hand).
    int StoredChoice(const char* key, const std::function<bool(int)>& usable) const;
    // A mode with its panel: the panels past the modes are the later stages, never a first one.
    static bool ModeUsable(const std::vector<Handle<SceneObject>>& panels, int mode);
    // The entry `index` of `list`, or null (an error naming `field` when `needed`).
    SceneObject* Entry(const std::vector<Handle<SceneObject>>& list, int index, const char* field,
                       bool needed = true) const;

    // Next from the mode to the accessories: the mode's panel hidden, the accessories' shown,
    // and the case shown takes no more presses (its box collider off) and puts its second
    // child away.
    void ToAccessories(const std::vector<Handle<SceneObject>>& panels, int mode,
                       const std::vector<Handle<SceneObject>>& cases, int caseNumber) const;
    // Next from the accessories to the stickers.
    void ToStickers(const std::vector<Handle<SceneObject>>& panels) const;

private:
    const Behaviour& owner_;
    const char* type_;
};

}  // namespace cs
