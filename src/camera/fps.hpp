#pragma once
#include <string>

#include "platform/core/component.hpp"

// The frame-rate overlay: the smoothed frame time and rate, top left, in white.
class fps : public platform::Component {
  public:
    float deltaTime = 0.0f;  // seconds, exponential average of the frame time (weight 0.1)

    // "12.3 ms (81 fps)". A zero average (no frame yet, or a paused game) reads "0.0 ms (0 fps)"
    // rather than dividing by zero.
    static std::string Format(float averageSeconds);
    // The label's font size and height in pixels for an output `screenHeight` pixels high.
    static int FontSize(int screenHeight) { return screenHeight * 4 / 100; }
    static int LabelHeight(int screenHeight) { return screenHeight * 2 / 100; }

    void OnFrame() override;
    void OnDrawGui() override;

  private:
    std::string label_;  // the text drawn this frame (the overlay keeps no copy)
};
