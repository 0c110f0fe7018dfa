/*
 * Checks when a sprite counts as visible and when the visibility hooks reach the components beside
 * it. Scene sets up a camera, a one-unit sprite and a Watcher that writes the hooks it gets into a
 * log. The tests move, disable or destroy something, step the world, then compare isVisible and
 * the log, since visibility is worked out anew during a step. A hook marks a change between steps,
 * so a state that lasts adds nothing to the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Writes the visibility hooks it receives.
class Watcher : public platform::Component {
  public:
    // Borrowed from the scene; it must be set before the first step, because the hooks write
    // through it without a check.
    std::vector<std::string>* log = nullptr;
    void OnBecameVisible() override { log->push_back("visible"); }
    void OnBecameInvisible() override { log->push_back("invisible"); }
};

// The world owns the camera and the renderer, and the pointers here are only borrowed. Destroying
// an object leaves its pointer unusable.
struct Scene {
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    platform::Camera* camera = nullptr;
    platform::SpriteRenderer* renderer = nullptr;
    std::vector<std::string> log;

    // A camera at the origin seeing 17.8 x 10 units, and a 1 x 1 sprite at `x`.
    explicit Scene(float x) {
        platform::RenderSystem::Of(world);
        camera = world.CreateObject("cam")->AddComponent<platform::Camera>();
        platform::GameObject* o = world.CreateObject("thing");
        o->transform().setPosition({x, 0.0f, 0.0f});
        renderer = o->AddComponent<platform::SpriteRenderer>();
        renderer->size = {1.0f, 1.0f};
        // The watcher sits on the same object as the renderer, where the hooks are delivered.
        o->AddComponent<Watcher>()->log = &log;
    }
    void MoveTo(float x) { renderer->transform().setPosition({x, 0.0f, 0.0f}); }
};

TEST(RenderVisibility, HooksFireOnceOnEnteringAndOnceOnLeavingTheView) {
    Scene s(20.0f);
    s.world.Step(kFrame);
    EXPECT_FALSE(s.renderer->isVisible());
    EXPECT_TRUE(s.log.empty()) << "starting out of view is no change";

    s.MoveTo(3.0f);
    // The second step in view must not log "visible" again.
    s.world.Step(kFrame);
    s.world.Step(kFrame);
    EXPECT_TRUE(s.renderer->isVisible());
    EXPECT_EQ(s.log, std::vector<std::string>{"visible"});

    s.MoveTo(-20.0f);
    s.world.Step(kFrame);
    EXPECT_FALSE(s.renderer->isVisible());
    EXPECT_EQ(s.log, (std::vector<std::string>{"visible", "invisible"}));
}

TEST(RenderVisibility, TheEdgeOfTheViewCountsByTheSpritesExtent) {
    // Half the view is 8.89 units wide; a 1-unit sprite is seen until its centre is 0.5 beyond that.
    struct Case {
        float x;
        bool visible;
    };
    // At 9.3 the sprite's near edge is at 8.8, inside 8.89; at 9.45 it is at 8.95, just outside.
    // Each case gets its own scene so that no earlier visibility carries over.
    for (const Case c : {Case{9.3f, true}, Case{9.45f, false}, Case{-9.3f, true}, Case{-9.45f, false}}) {
        Scene s(c.x);
        s.world.Step(kFrame);
        EXPECT_EQ(s.renderer->isVisible(), c.visible) << "x = " << c.x;
    }
}

TEST(RenderVisibility, FollowsTheCameraNotJustTheSprite) {
    Scene s(3.0f);
    s.world.Step(kFrame);
    ASSERT_TRUE(s.renderer->isVisible());
    // The view now covers about 21.1 to 38.9, while the sprite still ends at 3.5.
    s.camera->transform().setPosition({30.0f, 0.0f, -10.0f});
    s.world.Step(kFrame);
    EXPECT_FALSE(s.renderer->isVisible());
    EXPECT_EQ(s.log, (std::vector<std::string>{"visible", "invisible"}));
}

TEST(RenderVisibility, DisablingTheRendererHidesItAndReEnablingShowsIt) {
    Scene s(0.0f);
    s.world.Step(kFrame);
    // Only the renderer is switched off. The watcher stays enabled and therefore still hears
    // "invisible".
    s.renderer->setEnabled(false);
    s.world.Step(kFrame);
    EXPECT_FALSE(s.renderer->isVisible());
    s.renderer->setEnabled(true);
    s.world.Step(kFrame);
    EXPECT_EQ(s.log, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

TEST(RenderVisibility, AnInactiveObjectIsInvisibleButItsSleepingComponentsHearNothing) {
    Scene s(0.0f);
    s.world.Step(kFrame);
    s.renderer->gameObject().SetActive(false);
    s.world.Step(kFrame);
    EXPECT_FALSE(s.renderer->isVisible());
    EXPECT_EQ(s.log, std::vector<std::string>{"visible"});
    s.renderer->gameObject().SetActive(true);
    s.world.Step(kFrame);
    // Two "visible" in a row: the renderer did become invisible in between, but the watcher was
    // asleep and missed that hook. Code that pairs the two hooks cannot count on getting both when
    // its object is deactivated.
    EXPECT_EQ(s.log, (std::vector<std::string>{"visible", "visible"}));
}

TEST(RenderVisibility, NothingIsVisibleWithoutACamera) {
    Scene s(0.0f);
    s.world.Step(kFrame);
    s.world.Destroy(&s.camera->gameObject());
    s.world.Step(kFrame);
    // With a second step the result does not depend on whether the camera goes before or after the
    // first one works out the view.
    s.world.Step(kFrame);
    EXPECT_FALSE(s.renderer->isVisible());
}

// Headless runs build no list of sprites to draw, but what is in view, and its hooks, are the same.
TEST(RenderVisibility, IsTheSameWhenNoListOfSpritesIsBuilt) {
    for (const bool wanted : {true, false}) {
        Scene s(20.0f);
        platform::RenderSystem& render = platform::RenderSystem::Of(s.world);
        // Set before the first step, so that no frame of this scene runs with the other setting.
        render.setDrawListWanted(wanted);
        s.world.Step(kFrame);
        s.MoveTo(3.0f);
        s.world.Step(kFrame);
        EXPECT_TRUE(s.renderer->isVisible()) << "wanted " << wanted;
        // Only the length of the list may differ between the two runs; the visibility and the log
        // must match.
        EXPECT_EQ(render.drawList().sprites.size(), wanted ? 1u : 0u);
        s.MoveTo(-20.0f);
        s.world.Step(kFrame);
        EXPECT_FALSE(s.renderer->isVisible());
        EXPECT_EQ(s.log, (std::vector<std::string>{"visible", "invisible"})) << "wanted " << wanted;
    }
}

}  // namespace
