#pragma once

namespace platform {

// Game time of one world. Scaled values stand still while timeScale is 0.
struct Time {
    float deltaTime = 0.0f;          // scaled seconds of this frame
    float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    double time = 0.0;               // scaled seconds since the world started
    double unscaledTime = 0.0;       // real seconds since the world started
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;  // seconds of scaled time per physics step
    long frameCount = 0;

    // Platform settings the game asks for; the window honours them, headless runs only record them.
    int targetFrameRate = -1;  // frames per second; -1 = as fast as the display allows
    int vSyncCount = 1;        // 0 = vertical synchronisation off
    int sleepTimeout = -2;     // -1 = never dim the screen; -2 = the system's setting

    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;
};

}  // namespace platform
