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
// level; hides it and stops once the sample goal is complete. The arrow picture's tip lies along its
// local negative x axis.
class ShowWay : public platform::Component {
  public:
    using Item = platform::Ref<platform::GameObject>;
    std::vector<Item> items;                    // candidates; every "VirusSample" is added at start
    Item nearestItem;                           // unused (designer)
    platform::Ref<platform::GameObject> image;  // the arrow's object, found at start by its tag
    bool newNearest = false;                    // unused
    float speed = 0.0f;                         // fraction of the remaining turn made per second (designer)

    void OnStart() override;
    void OnFrame() override;
    void FindNearest();
    // The active object nearest to fromThis (the first of equally near ones), or null.
    static platform::GameObject* GetClosestEnemy(const std::vector<Item>& enemies, platform::Vec3 fromThis);
    // Where the arrow sits on the screen (pixels from the bottom-left, y up): the centre of its laid-out
    // rectangle for an interface element, else its position as it stands.
    platform::Vec3 ArrowScreenPoint() const;
};
