/*
 * Checks which layers collide, from the matrix read out of a data file to its effect on moving
 * bodies. The first tests ask the matrix directly, with the shipped data and with a file written
 * on the spot. The others set up overlapping or falling boxes and change an object's layer or a
 * pair's setting while the world runs.
 */
#include <gtest/gtest.h>

#include "contact_probe.hpp"
#include "platform/core/layers.hpp"
#include "platform/physics/layer_matrix.hpp"
#include "platform/scenes/data_error.hpp"
#include "support/temp_data_dir.hpp"

namespace {

using platform::LayerMatrix;

// Looks a layer up by name and fails the test if it is unknown. It uses EXPECT because the ASSERT
// macros need a function that returns void.
int Layer(const platform::World& world, const char* name) {
    const int layer = world.layers().Find(name);
    EXPECT_GE(layer, 0) << name;
    return layer;
}

// Pins the game's own data, so an edit to the shipped matrix that breaks one of these pairs shows
// up here.
TEST(PhysicsLayers, TheShippedMatrixKeepsBulletsOffTheSoldierAndDeadZombiesOnTheGround) {
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    const LayerMatrix& m = platform::PhysicsWorld::Of(world).layerMatrix();
    auto collides = [&](const char* a, const char* b) {
        return m.Collides(Layer(world, a), Layer(world, b));
    };
    EXPECT_FALSE(collides("PlayerBullet", "Player"));
    EXPECT_FALSE(collides("Player", "PlayerBullet")) << "both ways";
    EXPECT_TRUE(collides("PlayerBullet", "Enemy"));
    EXPECT_TRUE(collides("PlayerBullet", "Ground"));
    EXPECT_TRUE(collides("DeadEnemy", "Ground"));
    EXPECT_FALSE(collides("DeadEnemy", "PlayerBullet"));
    EXPECT_FALSE(collides("DeadEnemy", "Player"));
    EXPECT_TRUE(collides("Player", "Ground"));
    EXPECT_TRUE(collides("Default", "Default"));
}

TEST(PhysicsLayers, TheMatrixReadsPairsAndListsAndRefusesUnknownNames) {
    TempDataDir data;
    // Indices follow the list: Default 0, A 1, B 2, C 3. The second side of an ignored pair may be
    // a list, so the last entry turns off C with Default (3, 0) and C with itself (3, 3).
    data.Write("physics.json",
               R"({"layers":["Default","A","B","C"],"ignore":[["A","B"],["C",["Default","C"]]]})");
    platform::World world(data.path(), 1);
    LayerMatrix m;
    m.Load(data.path() / "physics.json", world.layers());
    EXPECT_FALSE(m.Collides(1, 2));
    EXPECT_FALSE(m.Collides(2, 1));
    EXPECT_FALSE(m.Collides(3, 0));
    EXPECT_FALSE(m.Collides(3, 3));
    EXPECT_TRUE(m.Collides(1, 1));
    EXPECT_TRUE(m.Collides(3, 1));
    // Layer 31 has no name in the file; pairs the file does not mention collide.
    EXPECT_TRUE(m.Collides(0, 31));

    // Loading again with a name that is in no layer list must throw instead of skipping the pair.
    data.Write("physics.json", R"({"layers":["Default","A"],"ignore":[["A","Nope"]]})");
    EXPECT_THROW(m.Load(data.path() / "physics.json", world.layers()), platform::DataError);
}

// A trigger on one layer and a body on another, overlapping.
struct LayerScene : PhysicsScene {
    // Both indices are declared ahead of the sensor and the body, whose initialisers use them.
    int player = Layer(world, "Player");
    int enemy = Layer(world, "Enemy");
    platform::BoxCollider2D* sensor = StaticBox("zone", {0.0f, 0.0f}, {2.0f, 2.0f}, true, enemy);
    platform::RigidBody2D* body = Body("soldier", {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, player);
    ContactProbe* probe = sensor->gameObject().AddComponent<ContactProbe>();
};

// The body is weightless and never moves, so each event comes from a layer change alone.
TEST(PhysicsLayers, AnIgnoredPairNeverTouchesAndARunTimeLayerChangeTakesEffectAtTheNextStep) {
    LayerScene s;
    ASSERT_FALSE(s.physics().layerMatrix().Collides(s.player, s.enemy));
    s.Steps(3);
    EXPECT_TRUE(s.probe->log.empty());
    s.body->gameObject().setLayer(0);
    s.Steps(1);
    EXPECT_EQ(s.probe->log, std::vector<std::string>{"trigger-enter:soldier"});
    s.body->gameObject().setLayer(s.player);
    s.Steps(1);
    EXPECT_EQ(s.probe->log.back(), "trigger-exit:soldier");
    s.Steps(2);
    // Enter and exit came in successive steps, so there is no stay between them, and nothing
    // follows the exit.
    EXPECT_EQ(s.probe->log.size(), 2u);
}

TEST(PhysicsLayers, SwitchingAPairOffStopsTouchingBodies) {
    PhysicsScene s;
    const int ground = Layer(s.world, "Ground");
    const int debris = Layer(s.world, "Debris");
    s.Ground(ground);
    platform::RigidBody2D* shell = s.Body("shell", {0.0f, 0.5f}, {0.2f, 0.2f}, 1.0f, debris);
    s.Seconds(1.0f);
    EXPECT_NEAR(shell->transform().position().y, 0.1f, 0.02f);
    // By now the shell has lain still for about 0.7 s, longer than the half second Box2D waits
    // before sleep. The switch must therefore end the contact and also get a resting body moving
    // again.
    s.physics().IgnoreLayerCollision(ground, debris);
    s.Seconds(1.0f);
    EXPECT_LT(shell->transform().position().y, -1.0f) << "falls through the ground";
    // Asked in the opposite order, as the setting holds both ways.
    EXPECT_TRUE(s.physics().GetIgnoreLayerCollision(debris, ground));
}

// The bullet is a static box with its top at y = 1.1, right in the zombie's path. A zombie stopped
// by it would rest at 1.1 + 0.5 = 1.6; one that passes through rests on the ground at 0.5.
TEST(PhysicsLayers, DeadZombiesFallThroughBulletsButRestOnTheGround) {
    PhysicsScene s;
    const int dead = Layer(s.world, "DeadEnemy");
    s.Ground(Layer(s.world, "Ground"));
    s.StaticBox("bullet", {0.0f, 1.0f}, {0.5f, 0.2f}, false, Layer(s.world, "PlayerBullet"));
    platform::RigidBody2D* zombie = s.Body("zombie", {0.0f, 3.0f}, {0.5f, 1.0f}, 1.0f, dead);
    s.Seconds(2.0f);
    EXPECT_NEAR(zombie->transform().position().y, 0.5f, 0.02f);
}

}  // namespace
