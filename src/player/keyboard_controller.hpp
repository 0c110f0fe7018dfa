#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

class MyPlayerUIController;

// Play with a keyboard: arrows walk (with both held, left wins; releasing either stops the soldier for
// that frame), space jumps, Left Control fires while held, Down Arrow crawls while held, Q or Tab
// switches weapon. While the level takes no controls (paused, a menu over it, over) no new press acts.
// Runs before MyPlayerUIController hands the state to the soldier.
class KeyboardController : public platform::Component {
  public:
    platform::Ref<MyPlayerUIController> uiController;  // designer-set; the scene's one when left empty

    static constexpr int kExecutionOrder = -5;

    void OnStart() override;
    void OnFrame() override;

  private:
    // The presses the level took and whose key is not yet released.
    bool right_ = false, left_ = false, fire_ = false, crawl_ = false;
};
