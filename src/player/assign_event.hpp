#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

// On a UI button: at start, a click on it calls Pause() of the scene's pause menu (PopUpMenu).
class AssignEvent : public platform::Component {
  public:
    void OnStart() override;

  private:
    // The menu is reached by its class name and operation name, as buttons authored in data reach it.
    platform::Ref<platform::Component> popUpMenu_;
};
