// The master volume of the running engine, for game code that has no AudioSystem at hand
// (the home screen's mute button, the splash's reset). Without an engine or an audio system
// the calls do nothing and Volume() reads 1.
#pragma once

namespace cs {

struct AudioListener {
    static void SetVolume(float volume);  // 0..1; 0 silences every sound
    static float Volume();
    static void SetPause(bool paused);
    static bool Paused();
};

}  // namespace cs
