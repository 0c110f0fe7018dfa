#pragma once
#include "platform/core/component.hpp"

namespace platform {

// Puts the shown ads on the output from its drawing hook. The world's ads make one, kept across scene
// loads; it runs after every other component, so its pictures lie over the interface.
class AdOverlay : public Component {
  public:
    static constexpr int kExecutionOrder = 1'000'000;
    void OnDrawGui() override;
};

}  // namespace platform
