/*
 * Checks that pointers on the on-screen controls reach the soldier's X, fire and crawl state. The
 * fixture puts a MyPlayerUIController on a soldier and an AssignCanvasUIMethods on a canvas, hands
 * the latter four pointer handlers, and steps a frame. A test then feeds pointer events to the
 * input, steps again and reads the controller. Several events set before one step are taken in
 * together, which some tests use on purpose.
 */
#include "player/assign_canvas_ui_methods.hpp"

#include <gtest/gtest.h>

#include "platform/ui/ui_world.hpp"
#include "player/keyboard_controller.hpp"
#include "player/my_player_ui_controller.hpp"

namespace {

// The HUD's controls side by side along the bottom of a 1280 x 720 canvas, 100 pixels square.
class OnScreenControls : public ::testing::Test {
  protected:
    // The soldier's controller exists and the four handlers are assigned before the first frame
    // runs, so the wiring meets a complete scene.
    OnScreenControls() {
        controls = ui.world.CreateObject("soldier")->AddComponent<MyPlayerUIController>();
        platform::GameObject* canvas = ui.Canvas("hud");
        wiring = canvas->AddComponent<AssignCanvasUIMethods>();
        // Back covers x 0 to 100 and forward 100 to 200, edge to edge, so a pointer can slide from
        // one to the other. Crawl (300 to 400) and attack (500 to 600) stand apart.
        wiring->backButton = Control(canvas, "back", 0);
        wiring->forwardButton = Control(canvas, "forward", 100);
        wiring->crawlButton = Control(canvas, "crawl", 300);
        wiring->attackButton = Control(canvas, "attack", 500);
        Frame();
    }
    platform::PointerHandler* Control(platform::GameObject* canvas, const char* name, float x) {
        return ui.Box(canvas, name, x, 0, 100, 100)->AddComponent<platform::PointerHandler>();
    }
    // The centre of the control whose left edge is at x.
    static platform::Vec2 On(float x) { return UiWorld::At(x + 50.0f, 50.0f); }
    void Frame() { ui.world.Step(kFrame); }

    UiWorld ui;
    MyPlayerUIController* controls = nullptr;
    AssignCanvasUIMethods* wiring = nullptr;
    // Two ids, so that two fingers can rest on the same control at once.
    static constexpr platform::PointerId kFinger = 3, kOtherFinger = 4;
};

TEST_F(OnScreenControls, AMouseWalksOnlyWhileItsButtonIsDownOverTheControl) {
    ui.input->PointerMove(platform::kMousePointer, On(100).x, On(100).y);
    Frame();
    EXPECT_EQ(controls->X, 0.0f) << "hovering alone does nothing";
    ui.input->PointerDown(platform::kMousePointer, On(100).x, On(100).y);
    Frame();
    EXPECT_EQ(controls->X, 1.0f);
    ui.input->PointerUp(platform::kMousePointer, On(100).x, On(100).y);
    Frame();
    EXPECT_EQ(controls->X, 0.0f);
    // Press and drag fall into the same frame, and only where the pointer ends up counts: X is -1
    // from back, with nothing left of forward's 1.
    ui.input->PointerDown(platform::kMousePointer, On(100).x, On(100).y);
    ui.input->PointerMove(platform::kMousePointer, On(0).x, On(0).y);  // dragged onto the back control
    Frame();
    EXPECT_EQ(controls->X, -1.0f);
}

TEST_F(OnScreenControls, AFingerWalksFromLandingToLiftingAndMaySlideBetweenControls) {
    ui.input->PointerDown(kFinger, On(100).x, On(100).y);
    Frame();
    EXPECT_EQ(controls->X, 1.0f);
    ui.input->PointerMove(kFinger, On(0).x, On(0).y);
    Frame();
    EXPECT_EQ(controls->X, -1.0f);
    // This is x 950, well past attack's right edge at 600. Leaving the controls stops the walk
    // although the finger is still down.
    ui.input->PointerMove(kFinger, On(900).x, On(900).y);
    Frame();
    EXPECT_EQ(controls->X, 0.0f) << "slid off every control";
    // Lifting away from the controls must not change X either.
    ui.input->PointerUp(kFinger, On(900).x, On(900).y);
    Frame();
    EXPECT_EQ(controls->X, 0.0f);
}

TEST_F(OnScreenControls, FireStaysHeldUntilTheLastFingerOnItLifts) {
    ui.input->PointerDown(kFinger, On(500).x, On(500).y);
    // Twenty pixels right of the centre is x 570, still inside attack, so both fingers hold the
    // same control.
    ui.input->PointerDown(kOtherFinger, On(500).x + 20.0f, On(500).y);
    Frame();
    EXPECT_TRUE(controls->fireIsPressed);
    ui.input->PointerUp(kFinger, On(500).x, On(500).y);
    Frame();
    // The first lift must not clear the flag while the other finger is still down.
    EXPECT_TRUE(controls->fireIsPressed);
    ui.input->PointerUp(kOtherFinger, On(500).x + 20.0f, On(500).y);
    Frame();
    EXPECT_FALSE(controls->fireIsPressed);
}

TEST_F(OnScreenControls, WalkingFiringAndCrawlingAtOnceWithThreeFingers) {
    ui.input->PointerDown(1, On(100).x, On(100).y);
    ui.input->PointerDown(2, On(300).x, On(300).y);
    ui.input->PointerDown(5, On(500).x, On(500).y);
    Frame();
    EXPECT_EQ(controls->X, 1.0f);
    EXPECT_TRUE(controls->crawlIsPressed);
    EXPECT_TRUE(controls->fireIsPressed);
    // Only the crawl finger lifts; the walk and the fire belong to other pointers and must go on.
    ui.input->PointerUp(2, On(300).x, On(300).y);
    Frame();
    EXPECT_FALSE(controls->crawlIsPressed);
    EXPECT_EQ(controls->X, 1.0f);
    EXPECT_TRUE(controls->fireIsPressed);
}

TEST_F(OnScreenControls, ScriptedPressAndReleaseHoldTheControl) {
    ASSERT_TRUE(ui.ui->Press(*ui.world.FindByName("crawl")));
    // No frame is stepped here: a scripted press or release reaches the controller before the call
    // returns.
    EXPECT_TRUE(controls->crawlIsPressed);
    ASSERT_TRUE(ui.ui->Release(*ui.world.FindByName("crawl")));
    EXPECT_FALSE(controls->crawlIsPressed);
}

TEST_F(OnScreenControls, LettingGoOfTheForwardControlStopsAnArrowHeldWalkForOneFrameOnly) {
    ui.world.CreateObject("keyboard")->AddComponent<KeyboardController>();
    // The arrow and the finger both ask for X 1, so the finger's release would leave 0 if the
    // arrow did not act after it.
    ui.input->SetKey(platform::Key::right, true);
    ui.input->PointerDown(kFinger, On(100).x, On(100).y);
    Frame();
    ui.input->PointerUp(kFinger, On(100).x, On(100).y);
    Frame();
    // Only one frame lies between the release and this check, so the zero is already overwritten
    // by the end of that frame.
    EXPECT_EQ(controls->X, 1.0f) << "the held arrow sets X again in the same frame, after the release";
}

}  // namespace
