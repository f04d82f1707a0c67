// SetThePrefabs: a selection button's store write and the select button's departure. A case
// button stores PrefabKey under PrefabName ("CaseNumber"); SelectScene leaves for the chosen
// mode's scene ("PatCutScene" for the pattern mode 2, "freeStyleGameplay" otherwise): it
// reports the choice, asks for the fixed in-game interstitial named after the scene, and loads
// the scene directly, not through "Loading".
#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace cs {

class SetThePrefabs : public Behaviour {
public:
    static constexpr const char* kPatternScene = "PatCutScene";
    static constexpr const char* kPlayScene = "freeStyleGameplay";
    static constexpr int kPatternMode = 2;

    // ---- set by the scene ----
    std::string PrefabName;  // a store key, such as "CaseNumber"
    int PrefabKey = 0;

    // ---- operations ----
    void setPrefabs();
    void SelectScene();

    const OperationTable* Operations() const override;
};

}  // namespace cs
