#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Animator;
}

// Which of the level controller's pools a blood, blast or impact item belongs to.
enum class BloodType : int { type1 = 0, type2 = 1, explode1 = 2, explode2 = 3 };

// A pooled blood, blast or impact item: plays its "Start" state on activation, and its animation ends
// with an event calling Destroy(), which hands the item back to its pool.
class BloodController : public platform::Component {
  public:
    BloodType effectType = BloodType::type1;
    platform::Ref<platform::Animator> animator;  // the item's animator; the one on the item when not set
    int startId;                                 // id of the animator state "Start"

    BloodController();

    void OnCreate() override;
    void OnActivate() override;
    // Back to the pool that made it (Pooled), deactivated; an item no pool made is only deactivated.
    void Destroy();
};
