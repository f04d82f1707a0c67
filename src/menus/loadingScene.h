// loadingScene: the loading screen's loader and the destination of the next pass through
// "Loading". Callers write `sceneToBeLoad` and load "Loading" (GoVia); the screen's own
// presentation hides the banners near its start and calls loadTheScene at its end, which
// loads the destination 0.3 s later. A destination that is not a scene of the game is an
// error naming it, and the player goes to "Home" instead of staying on the loading screen.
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
    void HideBigBanner();
    // Hides the bottom banner on the way into a play scene; nothing otherwise.
    void HieBottomBanner();

    const OperationTable* Operations() const override;
};

}  // namespace cs
