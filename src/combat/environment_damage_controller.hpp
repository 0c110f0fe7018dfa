#pragma once
#include <vector>

#include "game/entity.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class GameObject;
class Sprite;
}  // namespace platform

// Windows: the first hit of any kind shows the broken pictures and sounds the break; they stay broken.
// Health is never lowered, but must be 1 or more in data for blasts to reach the windows.
class EnvironmentDamageController : public Entity {
  public:
    EnvironmentDamageController();

    bool worked = false;                                              // broken
    std::vector<platform::Ref<platform::GameObject>> windowsSprites;  // the broken pictures
    std::vector<const platform::Sprite*> damageWindows;               // authored, unused

    void OnStart() override;
    void TakeDamage(int damage, platform::Vec2 velocity, platform::Vec2 pos) override;
};
