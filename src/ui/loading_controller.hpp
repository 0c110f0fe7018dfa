#pragma once
#include "platform/core/component.hpp"

// The loading screen: after `delay` it loads the selected level's scene, or "Finish" past the last one.
class LoadingController : public platform::Component {
  public:
    float delay = 0.0f;  // seconds of game time the screen stays

    void LoadLevel();
    void OnStart() override;
};
