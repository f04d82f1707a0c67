// The persistent singletons when their objects go: the instances read empty instead of
// pointing at freed objects, the boot step makes them again, and the sound manager skips the
// audio sources it has lost while the others still play and still obey the sound switch.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/AdsManager.h"
#include "ads/FirebaseInitialize.h"
#include "ads/GameAnalytics.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/services/AnalyticsLog.h"
#include "scenes/PersistentSingletons.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// object is the name looked up in the engine and also the name of the test case. present is a
// function because the instance has to be read anew at each check, before and after the object
// goes.
struct SingletonCase {
    const char* object;
    std::function<bool()> present;
};

// GoogleTest finds this overload by the parameter's type and prints the object's name in failures
// instead of raw bytes.
void PrintTo(const SingletonCase& testCase, std::ostream* os) {
    *os << testCase.object;
}

class DestroyedSingletonTest : public ::testing::TestWithParam<SingletonCase> {};

TEST_P(DestroyedSingletonTest, ItsInstanceEmptiesAndTheBootStepMakesItAgain) {
    TestWorld w;
    w.engine().Scenes().Register("Home", [](Engine&) {});
    EnsurePersistentSingletons(w.engine());
    // AddCoins also writes the 7 to the store, which is where the manager made again in the
    // "GameManager" case gets it from.
    GameManager::Instance->AddCoins(7);
    SceneObject* holder = w.engine().Find(GetParam().object);
    ASSERT_NE(holder, nullptr);

    w.engine().Destroy(holder);
    // The object goes with the next frame, and the instance must read empty from then on.
    w.Frames(1);
    EXPECT_FALSE(GetParam().present());
    // What every scene does with the singletons still works without this one.
    LogEventPair("Home_Start", "home_start");
    w.engine().Scenes().Load("Home");
    w.Frames(2);
    // Loading a scene does not bring the singleton back; the boot step below does.
    EXPECT_FALSE(GetParam().present());

    EnsurePersistentSingletons(w.engine());
    EXPECT_TRUE(GetParam().present());
    EXPECT_EQ(GameManager::Instance->Coins(), 7) << "the balance comes back from the store";
    // The single LogEventPair call above leaves one record in this channel whichever singleton was
    // missing, and the boot step adds none.
    EXPECT_EQ(w.engine().System<AnalyticsLog>().OfChannel("gameanalytics").size(), 1u);
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

// The last argument names each case after its object. GoogleTest requires these names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Singletons, DestroyedSingletonTest,
    ::testing::Values(
        SingletonCase{"GameManager", [] { return static_cast<bool>(GameManager::Instance); }},
        SingletonCase{"SoundManager", [] { return static_cast<bool>(SoundManager::instance); }},
        SingletonCase{"AdsManager", [] { return static_cast<bool>(AdsManager::Instance); }},
        SingletonCase{"FirebaseInitialize",
                      [] { return static_cast<bool>(FirebaseInitialize::instance); }}),
    [](const auto& info) { return std::string(info.param.object); });

TEST(SoundManagerSources, LostSourcesAreSkippedAndTheOthersStillFollowTheSoundSwitch) {
    TestWorld w;
    EnsurePersistentSingletons(w.engine());
    SoundManager& sounds = *SoundManager::instance;
    ClipRef clip = w.engine().System<AudioSystem>().LoadClip("sounds/spray_hiss.wav");
    // UiClick is the source that stays, so it gets a clip for the plays at the end of the test.
    sounds.UiClick->clip = clip;
    sounds.TabAudioClip = clip;
    // The objects carry the same names as the manager's fields, which is how Find reaches them.
    for (const char* lost : {"BG", "tapAudio", "PlayWithClipAudio"})
        w.engine().Destroy(w.engine().Find(lost));
    w.Frames(1);

    EXPECT_FALSE(sounds.BG);
    EXPECT_FALSE(sounds.tapAudio);
    // None of these four calls has a source left to work on. They must return without touching
    // one, and the error check at the end covers them as well.
    sounds.PlayTabSound();
    sounds.PlayWithClip(clip);
    sounds.PlayBGMusic(sounds.BG.Get());
    sounds.StopBGMusic(sounds.BG.Get());

    // The same manager sees the switch go on and off again, so the key must be read at each play
    // and not once at the start.
    w.store().SetInt("Soundoff", 1);
    sounds.PlaySound(sounds.UiClick.Get());
    EXPECT_FALSE(sounds.UiClick->IsPlaying());
    w.store().SetInt("Soundoff", 0);
    sounds.PlaySound(sounds.UiClick.Get());
    EXPECT_TRUE(sounds.UiClick->IsPlaying());
    w.Frames(2);
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

}  // namespace
}  // namespace cs
