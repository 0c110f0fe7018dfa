#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace platform {
class Text;
}

// A menu text that blinks between two messages, each shown `delay` seconds of game time (it stands
// still while the game is paused).
class MenuTextEffect : public platform::Component {
  public:
    platform::Ref<platform::Text> label;
    float delay = 0.5f;  // seconds
    std::u16string message;
    std::u16string messageBlink;

    platform::Routine textEffect();
    void OnStart() override;
};
