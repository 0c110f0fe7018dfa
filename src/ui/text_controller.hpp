#pragma once
#include "platform/core/component.hpp"

// Lets an authored animation switch its text object off.
class TextController : public platform::Component {
  public:
    void DisableObject();
};
