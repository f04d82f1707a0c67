// The camera and photo buttons open a system dialog (the camera, the gallery, a permission
// question); coming back from it is no return to the game, so no app-open advert may greet
// the player. OnClickAddBlockOnCamera blocks the app-open advert; the next time the app gets
// its focus back the block is lifted 2 s later, once: a later return (the player leaving for
// real) is treated as any other.
//
// adblockOnCameraBtnClick2 also expects the storage permission question on old Android
// versions (API level 32 or lower without the storage-write permission): it counts as a
// dialog asked for from the start. Off Android there is no such question.
#pragma once

#include "platform/core/Behaviour.h"

namespace cs {

class adblockOnCameraBtnClick : public Behaviour {
public:
    static constexpr float kUnblockDelay = 2.0f;

    bool permissionRequested = false;

    void OnClickAddBlockOnCamera();

    void OnFocus(bool hasFocus) override;
    const OperationTable* Operations() const override;

protected:
    void UnblockAppOpen();
};

class adblockOnCameraBtnClick2 : public adblockOnCameraBtnClick {
public:
    static constexpr int kLastVersionAskingStorage = 32;  // Android API level

    // The device's Android API level; 0 off Android.
    int androidApiLevel = 0;
    bool storagePermissionGranted = false;

    void OnStarted() override;
};

}  // namespace cs
