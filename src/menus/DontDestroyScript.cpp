/*
 * Marks its object to be kept across scene changes and stops the screen from sleeping, both once
 * at start; playTabSound is offered by name through Operations.
 */
#include "menus/DontDestroyScript.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"

namespace cs {

void DontDestroyScript::OnStarted() {
    Object().GetEngine().KeepAcrossScenes(Object());
    Object().GetEngine().SetScreenSleep(false);
}

void DontDestroyScript::playTabSound() {
    AudioSource* sound = tapSound.Get();
    // The message names the object, and the test has to stand before the pointer is used.
    CS_FAIL_IF(!sound, "DontDestroyScript on '", Object().Name(), "': tapSound is not set");
    sound->Play();
}

const OperationTable* DontDestroyScript::Operations() const {
    static const OperationTable table = OperationTable::Of<DontDestroyScript>().Add(
        "playTabSound", &DontDestroyScript::playTabSound);
    return &table;
}

}  // namespace cs
