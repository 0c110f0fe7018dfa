#include "zombies/track_players_bullets.hpp"

#include "combat/projectile_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "zombies/i_track_bullet.hpp"

EVAC_DESCRIBE(TrackPlayersBullets) {
    c.field("distance", &TrackPlayersBullets::distance).field("wait", &TrackPlayersBullets::wait);
}

void TrackPlayersBullets::OnStart() {
    // The owner sits on this object or, when the sensing collider has a child object (and body) of its
    // own so that the owner does not feel its contacts, on the nearest ancestor.
    holder = nullptr;
    for (const platform::Transform* t = &transform(); t && !holder; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* owner = dynamic_cast<ITrackBullet*>(c.get())) {
                holder = owner;
                break;
            }
}

void TrackPlayersBullets::OnTriggerEnter(platform::Collider& other) {
    auto* bullet = other.gameObject().GetComponent<ProjectileController>();
    if (!holder || !bullet || bullet->currentShooter != Shooter::Player) return;
    time = world().time().time + wait;
    holder->setBulletIsNear(true);
}

void TrackPlayersBullets::OnFrame() {
    if (holder && holder->bulletIsNear() && world().time().time > time) holder->setBulletIsNear(false);
}
