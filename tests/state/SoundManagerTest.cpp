// SoundManager's operations under the two switches: which plays each key silences, what is
// never silenced, and the frame rate it asks for once it starts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "scenes/PersistentSingletons.h"
#include "state/SoundManager.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// soundOff and musicOff are the values written to the two keys, where 1 silences; the three flags
// say which sources should then be playing.
struct SwitchCase {
    const char* name;
    int soundOff, musicOff;
    bool effectPlays, tapPlays, musicPlays;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SoundSwitches, EachKeySilencesOnlyItsOwnOperations) {
    const SwitchCase& c = GetParam();
    TestWorld w;
    EnsurePersistentSingletons(w.engine());
    // The keys are written after the manager exists, so the operations have to look them up when
    // they are called.
    w.store().SetInt("Soundoff", c.soundOff);
    w.store().SetInt("Musicoff", c.musicOff);
    SoundManager& sounds = *SoundManager::instance;
    ClipRef clip = w.engine().System<AudioSystem>().LoadClip("sounds/tap_click.wav");
    // tapAudio gets no clip here; the sound for PlayTabSound is set through TabAudioClip below.
    for (AudioSource* source :
         {sounds.BG.Get(), sounds.UiClick.Get(), sounds.PlayWithClipAudio.Get()})
        source->clip = clip;
    sounds.TabAudioClip = clip;

    sounds.PlaySound(sounds.UiClick.Get());
    sounds.PlayTabSound();
    sounds.PlayBGMusic(sounds.BG.Get());
    sounds.PlayWithClip(clip);

    // The effect and the tap both follow "Soundoff", and the music follows "Musicoff". With
    // "Soundoff" at 1 and "Musicoff" at 0, BG alone plays of these three.
    EXPECT_EQ(sounds.UiClick->IsPlaying(), c.effectPlays);
    EXPECT_EQ(sounds.tapAudio->IsPlaying(), c.tapPlays);
    EXPECT_EQ(sounds.BG->IsPlaying(), c.musicPlays);
    EXPECT_TRUE(sounds.PlayWithClipAudio->IsPlaying()) << "no switch is tested";

    // The stops run in all four cases, so they must also cope with a source that the switches kept
    // from playing.
    sounds.StopSound(sounds.UiClick.Get());
    sounds.StopBGMusic(sounds.BG.Get());
    EXPECT_FALSE(sounds.UiClick->IsPlaying());
    EXPECT_FALSE(sounds.BG->IsPlaying());
    // A null source is a permitted argument, and the call has to return without using it.
    sounds.PlaySound(nullptr);
    sounds.StopBGMusic(nullptr);
}

// All four combinations of the two keys are listed, so a key that also silenced the other's
// sources would show up.
INSTANTIATE_TEST_SUITE_P(Keys, SoundSwitches,
                         ::testing::Values(SwitchCase{"BothOn", 0, 0, true, true, true},
                                           SwitchCase{"SoundOff", 1, 0, false, false, true},
                                           SwitchCase{"MusicOff", 0, 1, true, true, false},
                                           SwitchCase{"BothOff", 1, 1, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundManager, AsksForSixtyFramesASecondOnceStarted) {
    TestWorld w;
    // Starts from 30 so that the 60 seen later can only have been asked for by the manager. It is
    // still 30 after the singletons are made and 60 after one frame, so the request comes when the
    // manager starts, not when it is created.
    w.engine().SetTargetFrameRate(30);
    EnsurePersistentSingletons(w.engine());
    EXPECT_EQ(w.engine().TargetFrameRate(), 30);
    w.Frames(1);
    EXPECT_EQ(w.engine().TargetFrameRate(), 60);
}

}  // namespace
}  // namespace cs
