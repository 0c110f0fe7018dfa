#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/template.hpp"

namespace platform {
class GameObject;
}

// The level's player bullets and speech bubbles, made once at start as children of this object and
// recycled for the level's life. The bullet stack is fixed-size: it never grows during play.
class BulletPool : public platform::Component {
  public:
    int bulletCount = 0;  // bullets made at start (designer)
    platform::Template bulletPlayerPrefab;
    std::vector<platform::GameObject*> bulletPlayerList;  // free bullets, inactive; the top is the back
    int commentCount = 0;                                 // speech bubbles made at start (designer)
    platform::Template commentPrefab;
    std::vector<platform::GameObject*> commentList;  // all bubbles in creation order; free while inactive

    void OnStart() override;

    // The bullet on top of the free stack, activated; null when every bullet is in flight. A shooter that
    // gets null skips the shot (and must not spend ammunition on it).
    platform::GameObject* getPlayerBullet();
    // Pushes the bullet and deactivates it. A bullet already on the stack is not pushed again, so a
    // double return never hands one bullet to two shots.
    void TakeBack(platform::GameObject* bullet);
    // The first inactive bubble in creation order, activated; null when all are showing. Bubbles
    // deactivate themselves and are never taken back.
    platform::GameObject* getComment();
};
