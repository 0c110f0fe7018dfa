/*
 * Launches a separate object from this one's position in a straight push toward where the soldier
 * stands at that moment; nothing steers it afterwards.
 */
#include "zombies/able_to_throw.hpp"
#include "game/level_state.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/rigid_body_2d.hpp"

EVAC_DESCRIBE(AbleToThrow) {
    c.field("speed", &AbleToThrow::speed).field("yoffset", &AbleToThrow::yoffset);
    c.field("torque", &AbleToThrow::torque).field("go", &AbleToThrow::go);
    c.op("Throw", &AbleToThrow::Throw);
}

void AbleToThrow::Throw() {
    platform::GameObject* thrown = go.get();
    auto* body = thrown ? thrown->GetComponent<platform::RigidBody2D>() : nullptr;
    if (!body) {
        platform::Log::Error("AbleToThrow on '" + gameObject().path() +
                             "' has nothing with a rigid body to throw");
        return;
    }
    const platform::Vec3 from = transform().position();
    thrown->transform().setPosition(from);
    // Clears the speed left from an earlier throw or fall, which would otherwise add to the
    // impulse.
    body->setVelocity({});
    // Only the direction counts, not the distance: a soldier 3 right and 4 up gives (0.6, 0.8),
    // and with a speed of 5 the impulse is (3, 4).
    const platform::Vec2 d = (LevelState::Of(world()).soldierPosition - from).xy().normalized();
    body->setGravityScale(1.0f);
    body->AddForce(d * speed, platform::ForceMode2D::Impulse);
}
