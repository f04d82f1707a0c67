// The master volume of the running engine, for game code that has no AudioSystem at hand
// (the home screen's mute button, the splash's reset). The audio system is always installed
// (silent without a sound device); calling these with no engine running asserts.
#pragma once

namespace cs {

struct AudioListener {
    static void SetVolume(float volume);  // 0..1; 0 silences every sound
    static float Volume();
    static void SetPause(bool paused);
    static bool Paused();
};

}  // namespace cs
