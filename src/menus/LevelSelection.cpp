/*
 * Prepares the level list, then turns a level press into stored state for the scenes that follow.
 * Starting lowers the music, picks the button to bob and clears the GameManager flags left from an
 * earlier choice. ChoseLevel then writes the new choice before it asks for the next scene, so the
 * order is clear first, set later.
 */
#include "menus/LevelSelection.h"

#include <string>

#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "menus/CutScene.h"
#include "menus/MenuCommon.h"
#include "menus/loadingScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tweens.h"
#include "state/GameManager.h"
#include "state/Levels.h"
#include "state/SoundManager.h"

namespace cs {
namespace {
constexpr float kMusicVolume = 0.5f;
constexpr float kPanelCloseTime = 0.15f;  // seconds

SettingsStore& Store() {
    return SettingsStore::Current();
}
}  // namespace

void LevelSelection::OnStarted() {
    if (SoundManager* sounds = SoundManager::instance.Get())
        if (AudioSource* music = sounds->BG.Get()) music->SetVolume(kMusicVolume);
    HighlightCurrent();
    GameManager* game = GameManager::Instance.Get();
    if (game) game->IsSpecialvlOrRewardedLvl = false;
    ShowMenuBanners();
    if (game) {
        // ChoseLevel sets RewardedLvl to true but never to false, so without this reset a rewarded
        // choice would carry over to an ordinary level.
        game->SpecialRetrun = false;
        game->RewardedLvl = false;
    }
}

void LevelSelection::HighlightCurrent() {
    obj = level_bob::LastOfUnlockedRun(myLevels, "LevelSelection");
    // With the first level locked or an empty list there is no current button, and nothing bobs.
    if (obj) level_bob::BobForever(*this, obj);
}

void LevelSelection::ChoseLevel(int PrefabKey) {
    // The range is checked before anything is stored, so a bad number cannot end up in
    // "LevelNumber".
    CS_FAIL_IF(PrefabKey < 1 || PrefabKey > kLastLevel, "LevelSelection.ChoseLevel: level ",
               PrefabKey, " is not a level (1..", kLastLevel, ")");
    PlayTapAudio();
    Store().SetInt("LevelNumber", PrefabKey);
    const size_t slot = static_cast<size_t>(PrefabKey);
    // A list shorter than the level number counts as not rewarded. With 5 entries, indexes 0 to 4
    // exist, so level 5 skips the lookup.
    if (slot < isRward.size() && isRward[slot]) {
        if (GameManager* game = GameManager::Instance.Get()) game->RewardedLvl = true;
    }
    CutScene::Loop = true;
    Engine& engine = Object().GetEngine();
    loadingScene::GoVia(engine, "LevelCut");
    LogScreenEvent(engine, "_" + std::to_string(PrefabKey));
}

void LevelSelection::Modebutton() {
    VideoPanals::ads = false;
    PlayTapAudio();
    // LoadingPanal reads this key and shows interstitials only when it is 1, so leaving through
    // this button lets them start.
    Store().SetInt("FirstTime", 1);
    Engine& engine = Object().GetEngine();
    loadingScene::GoVia(engine, "ModeSelection");
    LogScreenEvent(engine, "Menu_clicked");
}

void LevelSelection::CloseBtn() {
    SceneObject* card = panal.Get();
    CS_FAIL_IF(!card, "LevelSelection.CloseBtn: panal is not set");
    // The backdrop stays until the card has shrunk to nothing, 0.15 s later.
    Tweens::Scale(card->GetTransform(), 0.0f, kPanelCloseTime).SetLink(*this).OnComplete([this] {
        if (SceneObject* backdrop = panalbg.Get()) backdrop->SetActive(false);
    });
}

const OperationTable* LevelSelection::Operations() const {
    static const OperationTable table = OperationTable::Of<LevelSelection>()
                                            .Add("ChoseLevel", &LevelSelection::ChoseLevel)
                                            .Add("Modebutton", &LevelSelection::Modebutton)
                                            .Add("CloseBtn", &LevelSelection::CloseBtn);
    return &table;
}

}  // namespace cs
