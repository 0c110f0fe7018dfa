#pragma once
#include <vector>

#include "game/entity.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vec.hpp"

namespace platform {
class Collider;
}

// A damageable level object that blows up: every living entity on `damageLayer` within `radius`
// takes the full damage of this explosive's own kind (no falloff), the blast effect shows, the object
// goes away and the camera shakes. Blasts reach other explosives, so chains run depth first inside the
// blast that starts them. Each blast traces explosion {kind, x, y, hit}; a blast set off inside
// another is traced first, since it ends first.
class BaseExplosives : public Entity {
  public:
    // Room for a crowded blast's query as the level is made, not when it goes off.
    BaseExplosives() { found_.reserve(32); }

    unsigned damageLayer = 0;   // layer mask searched by the blast
    float radius = 0.0f;        // world units
    int explodeTypeEffect = 0;  // authored, unused

    virtual void BlowUp();
    // Damages every entity whose collider overlaps the circle; an entity with two colliders there is
    // damaged twice. Entities below 1 health are skipped.
    virtual void ExplosionDamage(platform::Vec2 center, float radius);
    // The large blast effect from the level's explodePool1 at pos.
    virtual void HitEffect(platform::Vec2 pos);

    // How many entities other than itself the latest blast of this explosive damaged.
    int lastHits = 0;

  protected:
    // The name the trace gives this kind of explosive.
    virtual const char* traceKind() const { return "explosive"; }

  private:
    std::vector<platform::Ref<platform::Collider>> found_;  // the blast's query, kept between blasts
};
