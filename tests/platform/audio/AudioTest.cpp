// Audio on the null backend (what plays, when, how loud, for how long) and the SDL_mixer
// backend on SDL's dummy driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/Wav.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

namespace fs = std::filesystem;

// Plays short generated clips through AudioSource and AudioSystem and reads the outcome from the
// recording null backend, then tries the SDL_mixer backend directly. A file from MakeClipFile
// becomes a clip through LoadClip, a source's Play starts a voice that the recorder lists, and
// TestWorld moves the engine time by which that voice ends. Each fixture test has a world of its
// own. The SDL tests choose the driver through an environment variable, which has to be set before
// the backend is opened.
constexpr int kRate = 8000;  // frames per second of the test clips

// A folder of this test process's own: CTest runs the tests in parallel processes, and a
// clip rewritten by one while another reads it would not load.
fs::path TestFolder() {
    fs::path dir = fs::temp_directory_path() / ("cs_audio_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

// Writes a silent mono clip of `seconds` into the test's temporary folder.
std::string MakeClipFile(const std::string& name, double seconds) {
    fs::path dir = TestFolder();
    std::string path = (dir / (name + ".wav")).string();
    // The sample count is the length times the rate, cut to a whole number: 0.5 s at 8000 gives
    // 4000 zero samples.
    std::vector<int16_t> samples(static_cast<size_t>(seconds * kRate), 0);
    EXPECT_TRUE(WriteWavPcm16(path, samples, kRate));
    return path;
}

// Searches all errors the world has collected so far, so a match may come from any earlier step of
// the test.
bool AnyErrorMentions(const TestWorld& w, const std::string& text) {
    for (auto& e : w.Errors())
        if (e.find(text) != std::string::npos) return true;
    return false;
}

// The members depend on their order: the world has to exist before its audio system is fetched,
// and the audio system before the recorder and the clip. The fixture needs a world that boots with
// an AudioSystem on the null backend, since both pointers are dereferenced at once.
class AudioTest : public ::testing::Test {
protected:
    TestWorld w;
    AudioSystem& audio = *w.engine().GetSystem<AudioSystem>();
    NullAudioBackend& rec = *audio.Recorder();
    ClipRef half = audio.LoadClip(MakeClipFile("half", 0.5));

    // The object's name matters, as the recorder reports it as the source of a play.
    AudioSource& Source(const std::string& name, ClipRef clip) {
        auto& s = w.Create(name).Add<AudioSource>();
        s.clip = std::move(clip);
        return s;
    }
};

TEST_F(AudioTest, BootInstallsTheNullBackendForTests) {
    EXPECT_EQ(audio.Backend().Name(), "null");
}

TEST_F(AudioTest, ClipsAreLoadedOnceByPathWithTheirLength) {
    EXPECT_EQ(audio.LoadClip(half->Path()), half);
    EXPECT_TRUE(half->IsLoaded());
    EXPECT_FLOAT_EQ(half->Length(), 0.5f);
    EXPECT_EQ(half->Name(), "half");
}

TEST_F(AudioTest, TheGameSoundsLoadFromTheAssetFolder) {
    for (const char* name :
         {"tap_click", "pop", "spray_hiss", "sparkle", "success_jingle", "coin"}) {
        ClipRef c = audio.LoadClip(std::string("sounds/") + name + ".wav");
        EXPECT_TRUE(c->IsLoaded()) << name;
        EXPECT_GT(c->Length(), 0.02f) << name;
        EXPECT_LT(c->Length(), 1.5f) << name;
    }
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(AudioTest, AnUnusableClipIsAnErrorNamingTheFileAndPlaysSilently) {
    std::string garbage = (TestFolder() / "garbage.wav").string();
    std::ofstream(garbage) << "this is not a sound";
    // One path does not exist and the other exists but holds no sound data. LoadClip still hands
    // back a clip object for both, so a source can be given it without a null check.
    for (const std::string& path : {std::string("nowhere/missing_clip.wav"), garbage}) {
        SCOPED_TRACE(path);
        ClipRef bad = audio.LoadClip(path);
        EXPECT_FALSE(bad->IsLoaded());
        EXPECT_TRUE(AnyErrorMentions(w, path));
        auto& s = Source("bad_" + bad->Name(), bad);
        s.Play();
        s.PlayOneShot(bad);
        w.Frames(1);
        EXPECT_FALSE(s.IsPlaying());
    }
    EXPECT_TRUE(rec.Plays().empty());
}

TEST_F(AudioTest, IsPlayingFollowsTheClipLengthInEngineTime) {
    auto& s = Source("tap", half);
    w.Seconds(0.25);
    s.SetVolume(0.8f);
    s.Play();
    ASSERT_EQ(rec.Plays().size(), 1u);
    EXPECT_EQ(rec.Plays()[0].clipName, "half");
    EXPECT_EQ(rec.Plays()[0].source, "tap");
    EXPECT_NEAR(rec.Plays()[0].time, 0.25, 1e-6);
    EXPECT_FLOAT_EQ(rec.Plays()[0].volume, 0.8f);
    // The play began at 0.25 and ends at 0.75. The checks fall at 0.70 and 0.80, which leaves room
    // for the frame step on either side.
    w.Seconds(0.45);
    EXPECT_TRUE(s.IsPlaying());
    w.Seconds(0.1);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(audio.LiveVoiceCount(), 0);
    EXPECT_EQ(rec.Stops().size(), 1u);  // the finished voice is let go
}

TEST_F(AudioTest, ALoopPlaysUntilStopped) {
    auto& s = Source("spray", half);
    s.loop = true;
    s.Play();
    // Four times the clip's length, so a voice that did not loop would have ended long before.
    w.Seconds(2.0);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_TRUE(rec.Plays()[0].loop);
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    ASSERT_EQ(rec.Stops().size(), 1u);
    EXPECT_EQ(rec.Stops()[0], rec.Plays()[0].voice);
}

TEST_F(AudioTest, PlayRestartsTheClipButOneShotsOverlap) {
    auto& s = Source("tapAudio", half);
    s.Play();
    w.Seconds(0.3);
    s.Play();  // restarts: the first play ends now, the new one runs a full 0.5 s
    EXPECT_EQ(audio.LiveVoiceCount(), 1);
    // Now 0.6 s after the first play but 0.3 s after the second: the source still plays only
    // because the restart began the 0.5 s anew.
    w.Seconds(0.3);
    EXPECT_TRUE(s.IsPlaying());

    ClipRef tap = audio.LoadClip(MakeClipFile("tick", 0.2));
    s.Stop();
    s.PlayOneShot(tap);
    w.Seconds(0.1);
    s.PlayOneShot(tap, 0.5f);
    s.Play();  // does not cut the one-shots
    // Two ticks and the restarted half-second clip sound together.
    EXPECT_EQ(audio.LiveVoiceCount(), 3);
    EXPECT_EQ(rec.CountPlays("tick"), 2);
    EXPECT_TRUE(rec.Plays().back().oneShot == false);
    // Plays are listed in the order they started, so the last is the plain Play and the one before
    // it is the second tick at half volume.
    EXPECT_FLOAT_EQ(rec.Plays()[rec.Plays().size() - 2].volume, 0.5f);
    // The first tick is now 0.25 s old and past its 0.2 s. The second tick and the long clip are
    // both 0.15 s old and go on.
    w.Seconds(0.15);
    EXPECT_EQ(audio.LiveVoiceCount(), 2);  // the first tick ended
}

TEST_F(AudioTest, MasterVolumeScalesEverySoundAndMuteKeepsIt) {
    auto& s = Source("bg", half);
    s.loop = true;
    s.SetVolume(0.8f);
    AudioListener::SetVolume(0.5f);
    s.Play();
    int voice = rec.Plays()[0].voice;
    // The volume heard is the source's times the master: 0.8 * 0.5 = 0.4. The changes below reach
    // the sounding voice the same way, 0.8 * 0.25 = 0.2 and then 0.4 * 0.25 = 0.1.
    EXPECT_FLOAT_EQ(rec.Plays()[0].volume, 0.4f);

    AudioListener::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(rec.VoiceVolume(voice), 0.2f);
    s.SetVolume(0.4f);  // a source's volume change reaches what is sounding
    EXPECT_FLOAT_EQ(rec.VoiceVolume(voice), 0.1f);

    // The master volume is held between 0 and 1, so 3 becomes 1 and -1 becomes 0.
    AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
    AudioListener::SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.0f);
    EXPECT_FLOAT_EQ(rec.VoiceVolume(voice), 0.0f);

    // Back to full before muting, so that the 0.4 after unmuting is the source's own volume and a
    // silent voice in between can only come from the mute.
    AudioListener::SetVolume(1.0f);
    audio.SetMuted(true);
    EXPECT_FLOAT_EQ(rec.VoiceVolume(voice), 0.0f);
    audio.SetMuted(false);
    EXPECT_FLOAT_EQ(rec.VoiceVolume(voice), 0.4f);
}

TEST_F(AudioTest, PausedTimeDoesNotCountTowardAClip) {
    auto& s = Source("voice", half);
    s.Play();
    w.Seconds(0.2);
    AudioListener::SetPause(true);
    EXPECT_TRUE(rec.Paused());
    w.Seconds(1.0);
    EXPECT_TRUE(s.IsPlaying());
    AudioListener::SetPause(false);
    // Without the paused second the clip has sounded for 0.2 + 0.2 = 0.4 s here, and for 0.55 s
    // after the next step, which is past its end.
    w.Seconds(0.2);
    EXPECT_TRUE(s.IsPlaying());
    w.Seconds(0.15);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioTest, ASourceSoundsOnlyWhileEnabledAndPlaysOnAwake) {
    SceneObject& o = w.Create("panel");
    o.SetActive(false);
    auto& s = o.Add<AudioSource>();
    s.clip = half;
    s.Play();  // inactive: nothing
    EXPECT_TRUE(rec.Plays().empty());

    // Set before the object is switched on, since that is when the source starts itself. The
    // single play recorded afterwards also shows that the earlier Play was dropped and not kept
    // for later.
    s.playOnAwake = true;
    o.SetActive(true);
    EXPECT_EQ(rec.Plays().size(), 1u);
    EXPECT_TRUE(s.IsPlaying());
    o.SetActive(false);  // hiding the object silences it
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(audio.LiveVoiceCount(), 0);
}

TEST_F(AudioTest, PlayAndStopAreOperationsByName) {
    auto& s = Source("button", half);
    EXPECT_TRUE(s.Object().SendOperation("Play"));
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_TRUE(s.Object().SendOperation("Stop"));
    EXPECT_FALSE(s.IsPlaying());
}

// ---------------------------------------------------------------- SDL_mixer

TEST(SdlMixerBackend, OpensOnTheDummyDriverAndKeepsTheSameTiming) {
    // Has to come before the open, and the final 1 replaces a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto backend = OpenSdlMixerBackend(error);
    ASSERT_TRUE(backend) << error;
    EXPECT_NE(backend->Name().find("dummy"), std::string::npos) << backend->Name();
    std::string again;
    // The first backend is still held at this point. The refusal returns an empty pointer and puts
    // the reason in the string.
    EXPECT_FALSE(OpenSdlMixerBackend(again));  // one output per process
    EXPECT_FALSE(again.empty());

    TestWorld w;
    // A second audio system beside the one the world booted with, built on the same engine so that
    // w.Seconds moves its time too. It takes the backend over, and `backend` is empty from here
    // on.
    AudioSystem audio(w.engine(), std::move(backend));
    ClipRef clip = audio.LoadClip(MakeClipFile("sdl_half", 0.5));
    ASSERT_TRUE(clip->IsLoaded());
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);  // resampled to the device rate
    EXPECT_FALSE(audio.LoadClip("nowhere/also_missing.wav")->IsLoaded());
    EXPECT_TRUE(AnyErrorMentions(w, "nowhere/also_missing.wav"));

    int voice = audio.StartVoice(clip, 1, 1, false, false, &audio, "test");
    EXPECT_GT(voice, 0);
    audio.SetMasterVolume(0.5f);
    // The checks fall at 0.4 s and 0.6 s, on either side of the clip's half second.
    w.Seconds(0.4);
    EXPECT_TRUE(audio.VoicePlaying(voice));
    w.Seconds(0.2);
    EXPECT_FALSE(audio.VoicePlaying(voice));
}

TEST(SdlMixerBackend, FallsBackToTheDummyDriverWhenTheDeviceCannotOpen) {
    // Names a driver that SDL does not have, so the first attempt to open fails and the fallback
    // is used.
    setenv("SDL_AUDIODRIVER", "no_such_sound_card", 1);
    std::vector<std::string> warnings;
    int id = Log::AddListener([&](LogLevel l, const std::string& m) {
        if (l == LogLevel::Warning) warnings.push_back(m);
    });
    // Switches off only the printed output; listeners still receive each message, which is how the
    // warning is caught.
    Log::SetOutputEnabled(false);
    std::string error;
    auto backend = OpenSdlMixerBackend(error);
    Log::SetOutputEnabled(true);
    // The listener writes to a local vector, so it has to go before the test returns. This and the
    // driver reset come ahead of the ASSERT lines because a failed ASSERT leaves the test at once.
    Log::RemoveListener(id);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(backend) << error;
    EXPECT_NE(backend->Name().find("dummy"), std::string::npos);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("dummy"), std::string::npos);
}

}  // namespace
}  // namespace cs
