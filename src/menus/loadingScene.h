// loadingScene: the loading screen's loader and the destination of the next pass through
// "Loading". Callers write `sceneToBeLoad` and load "Loading"; the screen loads the
// destination when its presentation asks (loadTheScene, then 0.3 s later the load).
#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace cs {

class Engine;

class loadingScene : public Behaviour {
public:
    // "Selection" until the first caller sets it (a placeholder, not a scene).
    static std::string sceneToBeLoad;

    // Sets the destination and loads "Loading".
    static void GoVia(Engine& engine, const std::string& destination);

    void loadTheScene();
    void loadTheSceneAferInvoek();

    const OperationTable* Operations() const override;
};

}  // namespace cs
