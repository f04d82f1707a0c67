/*
 * Routes three choices to their scenes, each split into a button handler that plays the tap and a
 * moveto method that changes scene and logs. Both halves are in the operation table, so either can
 * be called by name. Calling a moveto method directly skips the tap sound.
 */
#include "menus/ModeSelection.h"

#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "menus/MenuCommon.h"
#include "menus/loadingScene.h"
#include "platform/core/Engine.h"
#include "state/GameManager.h"

namespace cs {

void ModeSelection::OnStarted() {
    // Clears what an earlier visit to the level list may have set, so a free style choice does not
    // start with a rewarded flag.
    if (GameManager* game = GameManager::Instance.Get()) {
        game->SpecialRetrun = false;
        game->RewardedLvl = false;
    }
    ShowMenuBanners();
}

void ModeSelection::homebutton() {
    PlayTapAudio();
    movetohome();
}

void ModeSelection::movetohome() {
    // Cleared here rather than in homebutton, so a direct call clears it too. The other two
    // choices clear it in their button handlers instead.
    VideoPanals::ads = false;
    loadingScene::GoVia(Object().GetEngine(), "Home");
    LogScreenEvent(Object().GetEngine(), "_home_btn_clic");
}

void ModeSelection::freestylebutton() {
    VideoPanals::ads = false;
    PlayTapAudio();
    movetofreestyle();
}

void ModeSelection::movetofreestyle() {
    loadingScene::GoVia(Object().GetEngine(), "FreeStyleSelection");
    // The event name is fixed text, so unlike LogScreenEvent it does not depend on the active
    // scene.
    LogEventPair("Free_mode_btn_click", "free_mode_btn_click");
}

void ModeSelection::Levelbutton() {
    VideoPanals::ads = false;
    PlayTapAudio();
    movetolevel();
}

void ModeSelection::movetolevel() {
    loadingScene::GoVia(Object().GetEngine(), "LevelSelection");
    LogEventPair("Match_mode_btn_click", "match_mode_btn_click");
}

const OperationTable* ModeSelection::Operations() const {
    static const OperationTable table = OperationTable::Of<ModeSelection>()
                                            .Add("homebutton", &ModeSelection::homebutton)
                                            .Add("movetohome", &ModeSelection::movetohome)
                                            .Add("freestylebutton", &ModeSelection::freestylebutton)
                                            .Add("movetofreestyle", &ModeSelection::movetofreestyle)
                                            .Add("Levelbutton", &ModeSelection::Levelbutton)
                                            .Add("movetolevel", &ModeSelection::movetolevel);
    return &table;
}

}  // namespace cs
