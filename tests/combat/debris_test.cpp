/*
 * Runs wind-blown debris through its life: activation by the pool, the push from the wind, the
 * return once off screen, and the waves a manager makes. A piece sets itself up when the pool
 * activates it and from then on works through its own delayed calls, ChangeVector and DestroyMe.
 * The tests hand colliders straight to OnTriggerEnter, so no real overlap is needed, and the tag
 * on the collider's object decides what the contact means.
 */
#include <string>

#include "combat/garbage_controller.hpp"
#include "combat/garbage_manager.hpp"
#include "level_fixture.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace {

class DebrisTest : public LevelFixture {
  protected:
    DebrisTest() {
        // The render system and the camera give the pieces a visibility, on which their return to
        // the pool depends.
        platform::RenderSystem::Of(world);
        world.CreateObject("camera")->AddComponent<platform::Camera>();
        // The level is inactive while its pool is put in, so the activation that follows finds
        // garbagePool already set.
        level->SetActive(false);
        scene->garbagePool = Pool("garbage", 2);
        level->SetActive(true);
        Frame();
        platform::GameObject* w = world.CreateObject("wind");
        w->setTag("Helicopter");
        wind = w->AddComponent<platform::BoxCollider2D>();
        platform::GameObject* g = world.CreateObject("ground");
        g->setTag("Ground");
        ground = g->AddComponent<platform::BoxCollider2D>();
    }
    GarbageController* Piece(platform::Vec3 at = {0.0f, 0.0f, 0.0f}) {
        platform::GameObject* item = scene->garbagePool->getPoolItem();
        // The piece is moved only after the pool has activated it, so its course and size are
        // already drawn at this point.
        item->transform().setPosition(at);
        return item->GetComponent<GarbageController>();
    }
    int Out() const {
        int n = 0;
        for (platform::GameObject* g : scene->garbagePool->transform().children())
            n += g->activeSelf();
        return n;
    }
    platform::BoxCollider2D* wind = nullptr;
    platform::BoxCollider2D* ground = nullptr;
};

TEST_F(DebrisTest, OnActivationAPieceTakesACourseASizeAndALayer) {
    GarbageController* piece = Piece();
    const float speed = piece->rigidBody->velocity().magnitude();
    // A listed course (0.35 to 0.6 m/s) times 2.
    EXPECT_GE(speed, 0.7f - 1e-3f);
    EXPECT_LE(speed, 1.21f);
    const float s = piece->transform().localScale().x;
    EXPECT_GE(s, 0.3f);
    EXPECT_LE(s, 1.8f);
    const std::string& layer = piece->spriteRenderer->sortingLayerName;
    EXPECT_TRUE(layer == piece->sortingLayerFront || layer == piece->sortingLayerBack) << layer;
    EXPECT_EQ(piece->spriteRenderer->sortingOrder, 5);
    // Both delayed calls must be pending straight after activation; without the second, the piece
    // would never come up for return.
    EXPECT_TRUE(piece->IsInvoking("ChangeVector"));
    EXPECT_TRUE(piece->IsInvoking("DestroyMe"));
}

TEST_F(DebrisTest, TheHelicoptersWindSpeedsAPieceUpOnItsFirstTouchOnly) {
    GarbageController* piece = Piece();
    platform::RigidBody2D* body = piece->rigidBody.get();
    body->setVelocity({1.0f, 0.0f});
    piece->OnTriggerEnter(*ground);  // any other trigger contact changes nothing
    EXPECT_EQ(body->velocity(), (platform::Vec2{1.0f, 0.0f}));
    EXPECT_FALSE(piece->metHelicopter());
    piece->OnTriggerEnter(*wind);
    ASSERT_TRUE(piece->metHelicopter());
    // Only the range of the blown speed is known beforehand, so the value is kept to compare with
    // what later contacts leave.
    const float blown = body->velocity().x;
    EXPECT_GE(blown, 5.0f);
    EXPECT_LE(blown, 8.0f);
    for (int i = 0; i < 5; ++i) {
        piece->OnTriggerEnter(*wind);
        piece->OnTriggerEnter(*ground);
    }
    // Compared exactly, because later contacts must not write the velocity at all.
    EXPECT_EQ(body->velocity().x, blown);
    // Blown away, it keeps its course.
    piece->ChangeVector();
    EXPECT_EQ(body->velocity().x, blown);
}

TEST_F(DebrisTest, APieceStaysWhileOnScreenAndGoesBackCleanOnceOffIt) {
    GarbageController* seen = Piece({0.0f, 0.0f, 0.0f});
    GarbageController* unseen = Piece({50.0f, 0.0f, 0.0f});
    seen->rigidBody->setGravityScale(0.0f);
    // Both pieces get the wind, so the one difference left between them is whether the camera sees
    // them.
    seen->OnTriggerEnter(*wind);
    unseen->OnTriggerEnter(*wind);
    // Held in place so that visibility does not change under the test.
    for (int i = 0; i < 60 * 6; ++i) {
        // 360 frames at 60 a second make six seconds, long enough for the unseen piece's return to
        // come due.
        seen->transform().setPosition({0.0f, 0.0f, 0.0f});
        unseen->transform().setPosition({50.0f, 0.0f, 0.0f});
        Frame();
    }
    EXPECT_TRUE(seen->gameObject().activeSelf());
    EXPECT_FALSE(unseen->gameObject().activeSelf());
    // The flag has to be cleared on return; a reused piece that kept it would ignore both the wind
    // and ChangeVector.
    EXPECT_FALSE(unseen->metHelicopter());
    const auto& free = scene->garbagePool->objectList;
    EXPECT_NE(std::find(free.begin(), free.end(), &unseen->gameObject()), free.end());
    // Handed out again, it drifts afresh.
    GarbageController* again = Piece();
    // The pool began with two pieces and the other is still out, so the returned one is the only
    // free piece.
    EXPECT_EQ(again, unseen);
    EXPECT_FALSE(again->metHelicopter());
}

TEST_F(DebrisTest, AnEmptyCourseListIsReportedOnceAndNothingBreaks) {
    platform::LogCapture log;
    GarbageController* piece = Piece();
    piece->vectorList.clear();
    piece->ChangeVector();
    // The second call meets the same empty list and must add no line, or a piece changing course
    // repeatedly would fill the log.
    piece->ChangeVector();
    int errors = 0;
    for (const auto& line : log.lines())
        errors += line.text.find("empty _vectorList") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

TEST_F(DebrisTest, EachWaveDrawsItsCountBeforeEveryPiece) {
    // The upper bound is left out of the draw when the bounds differ: 2 and 3 always give 2, while
    // equal bounds 3 and 3 give 3. With 0 and 3 each draw is 0, 1 or 2, so a wave that already has
    // two pieces can't go on to a third.
    struct Case {
        int min, max, lowest, highest;
    };
    // 2..2 makes exactly two; 0..2 may stop before the first piece, and stops by the third.
    const Case cases[] = {{2, 3, 2, 2}, {0, 3, 0, 2}, {3, 3, 3, 3}};
    for (const Case& c : cases) {
        platform::GameObject* o = world.CreateObject("manager");
        // Built inactive, so that the counts and the radius are in place before the start hook
        // reads them.
        o->SetActive(false);
        auto* manager = o->AddComponent<GarbageManager>();
        manager->minCount = c.min;
        manager->maxCount = c.max;
        manager->radius = 1.0f;
        o->SetActive(true);
        Frame();  // the start hook makes the first wave
        for (int wave = 0; wave < 8; ++wave) {
            EXPECT_GE(manager->lastWaveCount, c.lowest) << c.min << ".." << c.max;
            EXPECT_LE(manager->lastWaveCount, c.highest) << c.min << ".." << c.max;
            EXPECT_LE(platform::Vec2::Distance(manager->pointToStart, {0.0f, 0.0f}), 1.0f + 1e-4f);
            Frame(60);  // a wave a second
        }
        // Removed before the next case, so that two managers don't make waves side by side.
        world.Destroy(o);
        Frame();
    }
}

}  // namespace
