#include "combat/enemy_part_controller.hpp"

#include <string>

#include "combat/pooled.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigid_body_2d.hpp"

EVAC_DESCRIBE(EnemyPartController) {
    using E = EnemyPartController;
    c.field("effectType", &E::effectType)
        .field("dir", &E::dir)
        .field("speed", &E::speed)
        .field("offset", &E::offset);
    c.field("timeToDestroy", &E::timeToDestroy).field("torque", &E::torque);
    c.op("DestroyMe", &E::DestroyMe);
    c.op("ThrowParts", &E::ThrowParts);
}

void EnemyPartController::OnCreate() {
    const platform::Vec3 origin = transform().position();
    items.clear();
    for (platform::GameObject* child : transform().children()) {
        items.push_back(child);
        // Pieces start from the group's own position, so offsets authored between them are not
        // kept.
        child->transform().setPosition(origin);
    }
    GetComponents();
    if (items.empty())
        platform::Log::Error("EnemyPartController on '" + gameObject().path() + "' has no pieces to throw");
}

void EnemyPartController::GetComponents() {
    rigids.clear();
    transforms.clear();
    for (const auto& piece : items) {
        platform::GameObject* item = piece.get();
        if (!item) continue;
        // A piece without a body has nothing to push; it is kept in the lists so that indexes match.
        platform::RigidBody2D* body = item->GetComponent<platform::RigidBody2D>();
        if (!body)
            platform::Log::Error("EnemyPartController on '" + gameObject().path() + "': piece '" +
                                 item->name() + "' has no RigidBody2D");
        rigids.push_back(body);
        transforms.push_back(&item->transform());
    }
}

void EnemyPartController::OnActivate() {
    // The pieces' bodies join the simulation after this hook (children wake after their parent), and
    // an impulse given before would be lost; the throw goes out with the next frame's delayed calls,
    // from where the caller has placed the group by then.
    Invoke("ThrowParts", 0.0f);
    Invoke("DestroyMe", timeToDestroy);
}

void EnemyPartController::ThrowParts() {
    platform::Vec3 d = dir;
    platform::Random& random = world().random();
    for (const auto& rigid : rigids) {
        platform::RigidBody2D* body = rigid.get();
        const float r1 = random.Range(0.5f, 2.5f);
        const float r2 = random.Range(0.1f, 0.2f);
        if (body) {
            body->AddForce(platform::Vec2{d.x, d.y} * (speed + r1), platform::ForceMode2D::Impulse);
            body->AddTorque(torque, platform::ForceMode2D::Impulse);
        }
        d = {d.x + offset + r2, d.y, 0.0f};
    }
}

void EnemyPartController::ResumeParts() {
    const platform::Vec3 origin = transform().position();
    for (std::size_t i = 0; i < rigids.size(); ++i) {
        if (platform::RigidBody2D* body = rigids[i].get()) {
            body->setVelocity({0.0f, 0.0f});
            body->setAngularVelocity(0.0f);
        }
        if (i < transforms.size() && i < items.size() && items[i]) {
            transforms[i]->setPosition(origin);
            transforms[i]->setLocalRotation(0.0f);
        }
    }
}

void EnemyPartController::DestroyMe() {
    Pooled::Return(gameObject());
    ResumeParts();
    gameObject().SetActive(false);
}
