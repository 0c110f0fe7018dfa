#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// Turns the on-screen arrow (tag "Arrow") smoothly towards the nearest virus sample still lying in the
// level; once the sample goal is complete it hides the arrow and stops, or, with `pointsToHelicopter`,
// turns it towards the helicopter (tag "Helicopter") until the soldier is aboard or the level is over,
// so that a player who has the samples sees where to go. The arrow picture's tip lies along its local
// negative x axis.
class ShowWay : public platform::Component {
  public:
    using Item = platform::Ref<platform::GameObject>;
    std::vector<Item> items;                    // candidates; every "VirusSample" is added at start
    Item nearestItem;                           // unused (designer)
    platform::Ref<platform::GameObject> image;  // the arrow's object, found at start by its tag
    bool newNearest = false;                    // unused
    float speed = 0.0f;                         // fraction of the remaining turn made per second (designer)
    bool pointsToHelicopter = false;            // after the samples, the way to the helicopter (designer)
    platform::Ref<platform::GameObject> helicopter;  // found at start by its tag

    void OnStart() override;
    void OnFrame() override;
    void FindNearest();
    // The active object nearest to fromThis (the first of equally near ones), or null.
    static platform::GameObject* GetClosestEnemy(const std::vector<Item>& enemies, platform::Vec3 fromThis);
    // Where the arrow sits on the screen (pixels from the bottom-left, y up): the centre of its laid-out
    // rectangle for an interface element, else its position as it stands.
    platform::Vec3 ArrowScreenPoint() const;

  private:
    void TurnTowards(platform::GameObject& arrow, const platform::GameObject& target);
    void Hide(platform::GameObject* arrow);
};
