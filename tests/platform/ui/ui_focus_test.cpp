/*
 * Checks how the focus moves between UI buttons under keys, mouse and fingers, and what canvases
 * draw and write to the trace. The fixture holds one UiWorld: a test builds canvases in it,
 * changes the input state, steps a frame so that the systems take the change in, then reads the
 * focused object's name or the captured trace lines. Tests about looks and screen names call
 * Draw() instead, which lays out and presents without stepping. The last test stands outside the
 * fixture and builds its own world to check world-space layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/first_focus.hpp"
#include "ui_world.hpp"

namespace {

using platform::Key;

class UiFocus : public ::testing::Test {
  protected:
    // Capture starts before the test body, because Clicks() and the screen test read their events
    // back from captured().
    void SetUp() override { ui.world.trace().Capture(); }
    // One frame sees the key down and the next sees it up. Both are needed, since a button clicks
    // on release: stopping after the first step would leave it held. Shift goes down before that
    // first step, so the frame that takes in tab also finds shift held.
    void Tap(Key key, bool shift = false) {
        if (shift) ui.input->SetKey(Key::lshift, true);
        ui.input->SetKey(key, true);
        Step();
        ui.input->SetKey(key, false);
        if (shift) ui.input->SetKey(Key::lshift, false);
        Step();
    }
    void Step() { ui.world.Step(kFrame); }
    // "-" stands for no focus, so a failed comparison prints a readable value and a null pointer
    // is not dereferenced.
    std::string Focused() {
        const platform::GameObject* f = ui.ui->focused();
        return f ? f->name() : "-";
    }
    // The list covers the whole test so far, in order, and is not cleared between calls: a second
    // click on a gives {"a", "a"}.
    std::vector<std::string> Clicks() {
        std::vector<std::string> out;
        for (const auto& line : ui.world.trace().captured())
            if (line.value("event", "") == "button") out.push_back(line.value("name", ""));
        return out;
    }
    // A 2 x 2 grid: a b over c d.
    platform::GameObject* Grid(int sortOrder = 0) {
        platform::GameObject* canvas = ui.Canvas("menu", sortOrder);
        // The order of creation is the hierarchy order that tab follows: a, b, c, d. With y
        // pointing up, a and b at y 400 form the upper row.
        ui.ButtonBox(canvas, "a", 100, 400, 200, 80);
        ui.ButtonBox(canvas, "b", 500, 400, 200, 80);
        ui.ButtonBox(canvas, "c", 100, 200, 200, 80);
        ui.ButtonBox(canvas, "d", 500, 200, 200, 80);
        return canvas;
    }

    // GoogleTest builds a new fixture for each test, so focus, held keys and trace do not carry
    // over.
    UiWorld ui;
};

TEST_F(UiFocus, StartsOnTheFirstButtonAndArrowsGoToTheNearestThatWay) {
    Grid();
    Step();
    EXPECT_EQ(Focused(), "a");
    // Each move starts where the one before it ended, so the order matters: a to b, d, c, back to
    // a, and then left from a wraps to d, the last button.
    const std::vector<std::pair<Key, const char*>> moves = {
        {Key::right, "b"}, {Key::down, "d"}, {Key::left, "c"},
        {Key::up, "a"},    {Key::left, "d"},  // nothing that way: the previous one in the hierarchy, wrapping
                                              // round
    };
    for (const auto& [key, expected] : moves) {
        Tap(key);
        EXPECT_EQ(Focused(), expected) << platform::KeyName(key);
    }
}

TEST_F(UiFocus, TabWalksTheHierarchyAndShiftTabWalksBack) {
    Grid();
    Step();
    // Two tabs go from a by way of b to c. No single arrow direction leads along that path, so it
    // shows that tab follows the hierarchy and not the layout.
    Tap(Key::tab);
    Tap(Key::tab);
    EXPECT_EQ(Focused(), "c");
    Tap(Key::tab, true);
    EXPECT_EQ(Focused(), "b");
}

TEST_F(UiFocus, ReturnHoldsTheButtonDownAndClicksOnRelease) {
    platform::GameObject* canvas = Grid();
    auto* a = canvas->transform().children()[0]->GetComponent<platform::Button>();
    Step();
    // The key is set by hand rather than through Tap(), which would release it before the held
    // state could be checked.
    ui.input->SetKey(Key::enter, true);
    Step();
    EXPECT_TRUE(a->pressed());
    EXPECT_EQ(a->tint(), a->pressedColor);
    EXPECT_TRUE(Clicks().empty());
    ui.input->SetKey(Key::enter, false);
    Step();
    EXPECT_FALSE(a->pressed());
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"a"}));
    // Space works like enter, and Tap() holds both press and release, so exactly one more click
    // joins the first.
    Tap(Key::space);
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"a", "a"}));
}

TEST_F(UiFocus, OnlyTheTopmostMenuTakesTheFocusAndEscapeClicksItsCancel) {
    Grid();
    // Sort order 5 puts this canvas above the grid, which has 0, so the focus starts on yes rather
    // than a.
    platform::GameObject* question = ui.Canvas("question", 5);
    ui.ButtonBox(question, "yes", 300, 300, 200, 80);
    platform::Button* no = ui.ButtonBox(question, "no", 700, 300, 200, 80);
    question->GetComponent<platform::Canvas>()->cancelButton = &no->gameObject();
    // The click handler hides the canvas, not the escape key itself. The focus can therefore
    // return to the grid only if escape really clicked no.
    no->clicked.Subscribe(no, [question] { question->GetComponent<platform::Canvas>()->Show(false); });
    Step();
    EXPECT_EQ(Focused(), "yes");
    Tap(Key::escape);
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"no"}));
    EXPECT_EQ(Focused(), "a");  // the menu under it has the focus again
    Tap(Key::escape);           // it names no cancel button
    EXPECT_EQ(Clicks().size(), 1u);
}

TEST_F(UiFocus, CanvasesWithoutNavigationAndDisabledButtonsTakeNoFocus) {
    platform::GameObject* hud = ui.Canvas("hud", 9);
    // With sort order 9 the hud is the topmost canvas; without this flag it would be the one to
    // own the focus.
    hud->GetComponent<platform::Canvas>()->navigation = false;
    ui.ButtonBox(hud, "pause", 1100, 600, 100, 100);
    platform::GameObject* canvas = ui.Canvas("menu");
    // The locked button comes first in the hierarchy, so a focus on open shows that it was passed
    // over.
    ui.ButtonBox(canvas, "locked", 100, 400, 200, 80)->interactable = false;
    ui.ButtonBox(canvas, "open", 100, 200, 200, 80);
    Step();
    EXPECT_EQ(Focused(), "open");
}

// Picks whatever button it is told to, as a list that remembers its choice does.
class Chooser : public platform::Component, public platform::FirstFocus {
  public:
    // The pointer is read at each call, so a test can change the choice between two openings of
    // the screen.
    platform::GameObject* ChooseFirstFocus() override { return pick; }
    platform::GameObject* pick = nullptr;
};

// The canvas's chooser decides the first focus each time the screen comes to own it, over its
// firstSelected; a choice that cannot take the focus, or none, leaves firstSelected in charge.
TEST_F(UiFocus, AChooserOnTheCanvasPicksTheFirstFocusEachTimeTheScreenOpens) {
    platform::GameObject* canvas = Grid();
    auto* chooser = canvas->AddComponent<Chooser>();
    // b is not the first button of the grid, so a focus on b can be told from the default, which
    // would be a.
    canvas->GetComponent<platform::Canvas>()->firstSelected = ui.world.FindByName("b");
    platform::GameObject* question = ui.Canvas("question", 5);
    ui.ButtonBox(question, "ok", 300, 300, 200, 80);
    struct Case {
        const char* pick;  // null: no choice
        bool pickable;
        const char* focused;
    };
    // d and c win over firstSelected. a is refused because it is not interactable, and null makes
    // no choice, so both of those end on b.
    for (const Case c :
         {Case{"d", true, "d"}, Case{"c", true, "c"}, Case{"a", false, "b"}, Case{nullptr, true, "b"}}) {
        // The question covers the grid and takes the focus from it. Hiding it below makes the grid
        // own the focus again, which is the moment the chooser is asked.
        question->GetComponent<platform::Canvas>()->Show(true);
        Step();
        ASSERT_EQ(Focused(), "ok");
        chooser->pick = c.pick ? ui.world.FindByName(c.pick) : nullptr;
        if (c.pick) chooser->pick->GetComponent<platform::Button>()->interactable = c.pickable;
        question->GetComponent<platform::Canvas>()->Show(false);
        Step();
        EXPECT_EQ(Focused(), c.focused) << (c.pick ? c.pick : "none");
        // Undoes the change, so that a button refused in one case is not still refused in a later
        // one.
        if (c.pick) chooser->pick->GetComponent<platform::Button>()->interactable = true;
    }
}

// A mouse at rest over a button of a screen that opens under it takes no focus; moving, it does.
TEST_F(UiFocus, AMouseAtRestTakesNoFocus) {
    // The point lies inside d, which spans x 500 to 700 and y 200 to 280. The mouse gets there
    // before the grid exists, and the step takes the movement in while there is nothing under it.
    ui.input->PointerMove(platform::kMousePointer, UiWorld::At(600, 240).x, UiWorld::At(600, 240).y);
    Step();
    Grid();
    Step();
    // A second frame shows that the resting mouse does not take the focus late either.
    Step();
    EXPECT_EQ(Focused(), "a") << "d lies under the resting mouse";
    // Ten pixels further is still inside d, so it is the movement that gives the focus, not the
    // crossing of an edge.
    ui.input->PointerMove(platform::kMousePointer, UiWorld::At(610, 240).x, UiWorld::At(610, 240).y);
    Step();
    EXPECT_EQ(Focused(), "d");
    Tap(Key::up);
    EXPECT_EQ(Focused(), "b") << "the keys go on from there; the mouse still rests on d";
}

TEST_F(UiFocus, APointerPressOrTheMouseOverAButtonMovesTheFocus) {
    Grid();
    Step();
    ui.input->PointerDown(3, UiWorld::At(600, 240).x, UiWorld::At(600, 240).y);  // a finger
    Step();
    EXPECT_EQ(Focused(), "d");
    ui.input->PointerUp(3, UiWorld::At(600, 240).x, UiWorld::At(600, 240).y);
    // The point lies inside c (x 100 to 300), and no button is held: after the finger has lifted,
    // the moving mouse alone takes the focus from d.
    ui.input->PointerMove(platform::kMousePointer, UiWorld::At(150, 240).x, UiWorld::At(150, 240).y);
    Step();
    EXPECT_EQ(Focused(), "c");
}

TEST_F(UiFocus, TheFocusMarkersFlankTheFocusedButton) {
    platform::GameObject* canvas = Grid();
    platform::Sprite marker;
    canvas->GetComponent<platform::Canvas>()->focusSprite = &marker;
    Step();
    const auto& draws = ui.Draw();
    ASSERT_GE(draws.size(), 2u);
    // The markers are the last two draws, left before right. The focused a spans x 100 to 300, so
    // one must end before 100 and the other begin after 300. The right one is the same sprite
    // turned by 180 degrees.
    const platform::UiDraw& left = draws[draws.size() - 2];
    const platform::UiDraw& right = draws.back();
    EXPECT_EQ(left.sprite, &marker);
    EXPECT_LT(left.rect.x + left.rect.w, 100.0f);
    EXPECT_GT(right.rect.x, 300.0f);
    EXPECT_FLOAT_EQ(right.rotation, 180.0f);
}

TEST_F(UiFocus, ShowingAScreenCanvasWritesItsScreenNameOnceDrawn) {
    auto screens = [this] {
        std::vector<std::string> out;
        for (const auto& line : ui.world.trace().captured())
            if (line.value("event", "") == "screen") out.push_back(line.value("name", ""));
        return out;
    };
    platform::GameObject* canvas = ui.Canvas("Pause");
    auto* c = canvas->GetComponent<platform::Canvas>();
    EXPECT_TRUE(screens().empty());
    ui.Draw();
    EXPECT_TRUE(screens().empty()) << "a canvas that names no screen (the heads-up display) writes none";
    // The name is set while the canvas is hidden, so the next Show(true) is the first showing that
    // has a name to write.
    c->Show(false);
    c->screenName = "PauseMenu";
    c->Show(true);
    ui.Draw();
    // The canvas is hidden at the next draw, so this brief showing adds no line and the list keeps
    // its single entry.
    c->Show(false);
    c->Show(true);
    c->Show(false);  // shown and hidden again before anyone saw it
    ui.Draw();
    EXPECT_EQ(screens(), (std::vector<std::string>{"PauseMenu"}));
}

TEST_F(UiFocus, APointerHeldControlShowsItsPressedLook) {
    platform::GameObject* canvas = ui.Canvas("hud");
    platform::GameObject* fire = ui.Box(canvas, "fire", 100, 100, 100, 100);
    auto* handler = fire->AddComponent<platform::PointerHandler>();
    platform::Sprite down;
    handler->pressedSprite = &down;
    // Press() and Release() take effect at once, so Draw() can follow without a step.
    ASSERT_TRUE(ui.ui->Press(*fire));
    EXPECT_EQ(ui.Draw().at(0).sprite, &down);
    EXPECT_EQ(ui.Draw().at(0).color, handler->pressedColor);
    ui.ui->Release(*fire);
    // Box() gives its Image no sprite, so the look after the release is a null sprite again.
    EXPECT_EQ(ui.Draw().at(0).sprite, nullptr);
}

TEST(UiWorldCanvas, LaysOutInWorldUnitsThroughTheMainCamera) {
    UiWorld ui;
    platform::GameObject* camera = ui.world.CreateObject("camera");
    camera->setTag("MainCamera");
    // The size is half the visible height: 5 gives 10 units over 720 lines.
    camera->AddComponent<platform::Camera>()->orthographicSize = 5.0f;  // 72 pixels a unit on 720 lines
    platform::GameObject* bubble = ui.Canvas("bubble");
    auto* c = bubble->GetComponent<platform::Canvas>();
    c->renderMode = platform::CanvasRenderMode::world;
    c->referenceResolution = {200, 100};
    c->worldScale = 0.01f;  // 2 x 1 units
    // The canvas is centred here, so its 2 x 1 units run from x 0 to 2 and y 1.5 to 2.5. World
    // origin falls on the output's centre (640, 360), which gives left 640, width 144, top 360 -
    // 180 = 180 and height 72.
    bubble->transform().setPosition({1.0f, 2.0f, 0.0f});
    ui.Box(bubble, "paper", 0, 0, 200, 100);
    ui.world.Step(kFrame);
    const auto& draws = ui.Draw();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_NEAR(draws[0].rect.x, 640.0f + 72.0f * 0.0f, 0.01f);  // from x 0 to 2 units
    EXPECT_NEAR(draws[0].rect.w, 144.0f, 0.01f);
    EXPECT_NEAR(draws[0].rect.y, 360.0f - 72.0f * 2.5f, 0.01f);  // top at y 2.5 units
    EXPECT_NEAR(draws[0].rect.h, 72.0f, 0.01f);
}

}  // namespace
