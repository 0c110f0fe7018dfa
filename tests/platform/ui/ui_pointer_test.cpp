/*
 * Drives pointer input through a UiWorld and checks which control receives it and in what order
 * its events arrive. Most tests feed moves, presses and releases to the input, step the world, and
 * compare the lines gathered by the fixture's HookLog. Because one vector holds the lines of all
 * watched controls, a single comparison covers both what fired and when. Other checks skip the
 * input and ask the interface directly through ReceiverAt, Press, Release or Click, with no step
 * in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/text.hpp"
#include "support/recorder.hpp"
#include "ui_world.hpp"

namespace {

// Subscribes to every hook of a control and writes "NAME:event" lines.
struct HookLog : platform::Component {
    std::vector<std::string> lines;
    // Reuses the control's handler when it has one. A handler added here comes after the
    // components already on the object, which decides where its click line falls next to a
    // button's own. The lambdas hold a copy of the name, so writing a line does not need the
    // control.
    void Watch(platform::GameObject* control) {
        auto* h = control->GetComponent<platform::PointerHandler>();
        if (!h) h = control->AddComponent<platform::PointerHandler>();
        const std::string name = control->name();
        h->onPointerEnter.Subscribe(
            this, [this, name](const platform::PointerData&) { lines.push_back(name + ":enter"); });
        h->onPointerExit.Subscribe(
            this, [this, name](const platform::PointerData&) { lines.push_back(name + ":exit"); });
        h->onPointerDown.Subscribe(
            this, [this, name](const platform::PointerData&) { lines.push_back(name + ":down"); });
        h->onPointerUp.Subscribe(
            this, [this, name](const platform::PointerData&) { lines.push_back(name + ":up"); });
        h->onPointerClick.Subscribe(
            this, [this, name](const platform::PointerData&) { lines.push_back(name + ":click"); });
    }
    // Logs the button's own signal as "clicked", to tell it from the handler's "click"; the finger
    // tap test watches one button both ways.
    void Watch(platform::Button* button) {
        const std::string name = button->gameObject().name();
        button->clicked.Subscribe(this, [this, name] { lines.push_back(name + ":clicked"); });
    }
};

using Lines = std::vector<std::string>;

class UiPointer : public ::testing::Test {
  protected:
    // gtest builds a new fixture for each test, so every test starts with an empty log and a world
    // without controls.
    void SetUp() override { log = ui.world.CreateObject("log")->AddComponent<HookLog>(); }
    void Mouse(platform::Vec2 p) { ui.input->PointerMove(platform::kMousePointer, p.x, p.y); }
    void MouseDown(platform::Vec2 p) { ui.input->PointerDown(platform::kMousePointer, p.x, p.y); }
    void MouseUp(platform::Vec2 p) { ui.input->PointerUp(platform::kMousePointer, p.x, p.y); }
    void Step() { ui.world.Step(kFrame); }

    UiWorld ui;
    HookLog* log = nullptr;
};

TEST_F(UiPointer, MouseHoverPressAndLeaveReachTheRunTimeHooks) {
    platform::GameObject* canvas = ui.Canvas("hud");
    platform::GameObject* forward = ui.Box(canvas, "forward", 100, 100, 100, 100);
    log->Watch(forward);

    // The box spans 100 to 200 on both axes, so this is its centre; At turns it into output pixel
    // 150, 570.
    Mouse(UiWorld::At(150, 150));
    Step();
    EXPECT_EQ(log->lines, (Lines{"forward:enter"}));
    MouseDown(UiWorld::At(150, 150));
    Step();
    // The mouse button is still down when the pointer leaves the box. Exit must come now, and the
    // later release must still reach the box that took the press.
    Mouse(UiWorld::At(400, 400));
    Step();
    MouseUp(UiWorld::At(400, 400));
    Step();
    EXPECT_EQ(log->lines, (Lines{"forward:enter", "forward:down", "forward:exit", "forward:up"}))
        << "released off the control: up goes to the pressed control, no click";
}

TEST_F(UiPointer, AFingerTapEntersPressesClicksAndLeavesInOneFrame) {
    platform::GameObject* canvas = ui.Canvas("hud");
    platform::Button* jump = ui.ButtonBox(canvas, "jump", 0, 0, 100, 100);
    log->Watch(&jump->gameObject());
    log->Watch(jump);
    const auto p = UiWorld::At(50, 50);
    // Press and lift both come before the single step, so the whole sequence has to fit into it. A
    // lifted finger is over nothing, hence the closing exit without any move.
    ui.input->PointerDown(7, p.x, p.y);
    ui.input->PointerUp(7, p.x, p.y);
    Step();
    // Components hear the click in their order on the object: the button was added first.
    EXPECT_EQ(log->lines,
              (Lines{"jump:enter", "jump:down", "jump:up", "jump:clicked", "jump:click", "jump:exit"}));
}

TEST_F(UiPointer, TwoFingersHoldTwoControlsIndependently) {
    platform::GameObject* canvas = ui.Canvas("hud");
    log->Watch(ui.Box(canvas, "back", 0, 0, 100, 100));
    log->Watch(ui.Box(canvas, "fire", 1000, 0, 100, 100));
    const auto a = UiWorld::At(50, 50), b = UiWorld::At(1050, 50);
    ui.input->PointerDown(1, a.x, a.y);
    ui.input->PointerDown(2, b.x, b.y);
    Step();
    // Only finger 1 lifts. The control held by finger 2 must add no line after its own down.
    ui.input->PointerUp(1, a.x, a.y);
    Step();
    EXPECT_EQ(log->lines, (Lines{"back:enter", "back:down", "fire:enter", "fire:down", "back:up",
                                 "back:click", "back:exit"}));
}

TEST_F(UiPointer, TheTopmostControlWins) {
    // One stacking rule per row. The winner is the button expected where the two overlap;
    // upperOrder is not used when sameCanvas is set, as both buttons then go on the first canvas.
    struct Case {
        const char* name;
        int lowerOrder, upperOrder;
        bool sameCanvas;
        const char* winner;
    };
    // The second row gives the earlier canvas order 4 against 3, so the earlier one must win; the
    // third ties them at 2, which leaves creation order to decide.
    for (const Case& c : {Case{"higher sort order", 0, 3, false, "upper"},
                          Case{"sort order beats creation", 4, 3, false, "lower"},
                          Case{"same order: later canvas", 2, 2, false, "upper"},
                          Case{"same canvas: later sibling", 0, 0, true, "upper"}}) {
        // Each row has its own world, so canvases left from one row cannot cover those of the
        // next.
        UiWorld w;
        platform::GameObject* first = w.Canvas("first", c.lowerOrder);
        platform::GameObject* second = c.sameCanvas ? first : w.Canvas("second", c.upperOrder);
        platform::GameObject* lower = &w.ButtonBox(first, "lower", 0, 0, 200, 200)->gameObject();
        w.ButtonBox(second, "upper", 100, 100, 200, 200);
        // The lower button covers 0 to 200 and the upper one 100 to 300, so 150 lies in both and
        // 50 in the lower one alone.
        platform::GameObject* hit = w.ui->ReceiverAt(UiWorld::At(150, 150));
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->name(), c.winner) << c.name;
        EXPECT_EQ(w.ui->ReceiverAt(UiWorld::At(50, 50)), lower) << c.name << ": outside the overlap";
    }
}

TEST_F(UiPointer, AHiddenCanvasShowsNothingAndSwallowsNoClicks) {
    platform::Button* under = ui.ButtonBox(ui.Canvas("hud", 0), "pause", 0, 0, 200, 200);
    platform::GameObject* menu = ui.Canvas("menu", 10);
    ui.Box(menu, "backdrop", 0, 0, 1280, 720);  // an image: blocks what lies under it when shown
    platform::Button* over = ui.ButtonBox(menu, "continue", 0, 0, 200, 200);
    log->Watch(under);
    log->Watch(over);

    menu->GetComponent<platform::Canvas>()->Show(false);
    EXPECT_EQ(ui.Draw().size(), 1u) << "only the HUD's button";
    const auto p = UiWorld::At(100, 100);
    ui.input->PointerDown(1, p.x, p.y);
    ui.input->PointerUp(1, p.x, p.y);
    Step();
    EXPECT_EQ(log->lines, (Lines{"pause:clicked"}));

    // The same tap at the same point must now land on the menu, whose order 10 puts it above the
    // HUD's 0.
    menu->GetComponent<platform::Canvas>()->Show(true);
    log->lines.clear();
    ui.input->PointerDown(1, p.x, p.y);
    ui.input->PointerUp(1, p.x, p.y);
    Step();
    EXPECT_EQ(log->lines, (Lines{"continue:clicked"}));
    // One draw for each box's image: the pause button, the backdrop and the continue button.
    EXPECT_EQ(ui.Draw().size(), 3u);
    const auto q = UiWorld::At(600, 600);  // over the backdrop only
    EXPECT_EQ(ui.ui->ReceiverAt(q), nullptr) << "the backdrop blocks the world and the HUD";
}

TEST_F(UiPointer, HidingTheCanvasUnderAStillMouseSendsExit) {
    platform::GameObject* canvas = ui.Canvas("hud");
    log->Watch(ui.Box(canvas, "forward", 0, 0, 100, 100));
    Mouse(UiWorld::At(50, 50));
    Step();
    // No pointer input follows, so the step itself has to notice that the control under the
    // resting mouse is gone.
    canvas->GetComponent<platform::Canvas>()->Show(false);
    Step();
    EXPECT_EQ(log->lines, (Lines{"forward:enter", "forward:exit"}));
}

TEST_F(UiPointer, ATextOnAButtonPassesTheClickToTheButton) {
    platform::Button* start = ui.ButtonBox(ui.Canvas("menu"), "start", 0, 0, 300, 100);
    platform::GameObject* label = ui.world.CreateObject("label", &start->transform());
    // With raycastTarget on, the text can be hit itself; the receiver must still be its parent,
    // the button.
    label->AddComponent<platform::Text>()->raycastTarget = true;
    log->Watch(start);
    const auto p = UiWorld::At(150, 50);
    EXPECT_EQ(ui.ui->ReceiverAt(p), &start->gameObject());
    ui.input->PointerDown(3, p.x, p.y);
    ui.input->PointerUp(3, p.x, p.y);
    Step();
    EXPECT_EQ(log->lines, (Lines{"start:clicked"}));
}

TEST_F(UiPointer, ANonInteractableButtonNeitherClicksNorLetsClicksThrough) {
    platform::GameObject* canvas = ui.Canvas("menu");
    platform::Button* behind = ui.ButtonBox(canvas, "behind", 0, 0, 300, 300);
    // Created later on the same canvas, so it lies on top of "behind" where they overlap, and it
    // is second in the draw list below.
    platform::Button* cont = ui.ButtonBox(canvas, "continue", 0, 0, 300, 100);
    cont->interactable = false;
    log->Watch(behind);
    log->Watch(cont);
    const auto p = UiWorld::At(150, 50);
    ui.input->PointerDown(1, p.x, p.y);
    ui.input->PointerUp(1, p.x, p.y);
    Step();
    EXPECT_TRUE(log->lines.empty());
    const auto& draws = ui.Draw();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[1].color, cont->disabledColor) << "drawn with the disabled tint";
}

TEST_F(UiPointer, DataListenersCallTheNamedOperationWithTheirArgument) {
    platform::Button* level = ui.ButtonBox(ui.Canvas("levels"), "level3", 0, 0, 100, 100);
    platform::GameObject* target = ui.world.CreateObject("controller");
    target->AddComponent<platform::Image>();  // a component without the operation comes first
    auto* recorder = target->AddComponent<Recorder>();
    level->onClick.push_back({target, "TickWith", "", 3});
    level->onClick.push_back({target, "Tick", "", {}});
    log->Watch(level);
    level->Click();
    // Both listeners count towards the 4: TickWith is given 3 and the plain Tick makes up the
    // rest.
    EXPECT_EQ(recorder->counter, 4);
    EXPECT_EQ(log->lines, (Lines{"level3:clicked"})) << "code listeners run after the data listeners";
}

TEST_F(UiPointer, AScriptedPressHoldsUntilReleaseWithoutAPosition) {
    platform::GameObject* canvas = ui.Canvas("hud");
    platform::GameObject* attack = ui.Box(canvas, "attack", 0, 0, 100, 100);
    log->Watch(attack);
    // No step follows, so the hooks must run within the calls. Press brings enter and down,
    // Release brings up and exit, and no click line is expected from the pair.
    EXPECT_TRUE(ui.ui->Press(*attack));
    EXPECT_TRUE(ui.ui->Release(*attack));
    EXPECT_EQ(log->lines, (Lines{"attack:enter", "attack:down", "attack:up", "attack:exit"}));
    canvas->GetComponent<platform::Canvas>()->Show(false);
    EXPECT_FALSE(ui.ui->Click(*attack)) << "a hidden control cannot be clicked";
}

}  // namespace
