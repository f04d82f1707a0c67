/*
 * Links two flags: permissionRequested, held by each button, remembers an expected focus return,
 * while the static AdmobAdsManager::blockAppOpen is shared, so whichever button's delay ends first
 * lifts the block for the others too.
 */
#include "ads/CameraButtonAdBlock.h"

#include "ads/AdmobAdsManager.h"
#include "platform/base/Log.h"

namespace cs {

void adblockOnCameraBtnClick::OnClickAddBlockOnCamera() {
    permissionRequested = true;
    AdmobAdsManager::blockAppOpen = true;
}

void adblockOnCameraBtnClick::OnFocus(bool hasFocus) {
    if (!hasFocus || !permissionRequested) return;
    // This return is the one the dialog was for; the flag goes with it.
    permissionRequested = false;
    Invoke("UnblockAppOpen", kUnblockDelay);
}

void adblockOnCameraBtnClick::UnblockAppOpen() {
    AdmobAdsManager::blockAppOpen = false;
}

const OperationTable* adblockOnCameraBtnClick::Operations() const {
    static const OperationTable table =
        OperationTable::Of<adblockOnCameraBtnClick>()
            .Add("OnClickAddBlockOnCamera", &adblockOnCameraBtnClick::OnClickAddBlockOnCamera)
            .Add("UnblockAppOpen", &adblockOnCameraBtnClick::UnblockAppOpen);
    return &table;
}

void adblockOnCameraBtnClick2::OnStarted() {
    if (androidApiLevel <= 0) return;
    Log::Info(Str("Android version33: ", androidApiLevel));
    // Level 32 without the permission sets the flag, level 33 does not; the inherited OnFocus then
    // treats the next focus gain as the dialog's return.
    if (androidApiLevel <= kLastVersionAskingStorage && !storagePermissionGranted)
        permissionRequested = true;
}

}  // namespace cs
