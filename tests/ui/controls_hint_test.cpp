// The first level's controls card: it speaks of the device used last, lists the controls bound now, and
// is gone after its time.
#include <gtest/gtest.h>

#include <string>

#include "camera/player_position.hpp"
#include "game/level_state.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/input/bindings.hpp"
#include "platform/input/input.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "scenarios/level_start.hpp"
#include "support/sdl_events.hpp"
#include "ui/controls_hint.hpp"

namespace {

using platform::Input;

// Each test calls Start() itself instead of leaving it to SetUp, because one test has to change
// the bindings before the level and its card exist.
class ControlsCard : public ::testing::Test {
  protected:
    // One frame runs before the card is looked up, and the label is checked because the tests read
    // through it. An ASSERT here returns from Start() alone, not from the test that called it.
    void Start() {
        const auto error = test_support::StartLevel(world, store, 0, 0);
        ASSERT_FALSE(error) << (error ? error->what() : "");
        world.Step(kFrame);
        hint = world.FindObjectOfType<ControlsHint>();
        ASSERT_NE(hint, nullptr) << "the first level has its card";
        ASSERT_NE(hint->label.get(), nullptr);
    }
    // Runs while `world` is still alive, since the fixture's members are destroyed after TearDown.
    void TearDown() override { LevelState::Of(world).soldierPosition = {}; }
    std::u16string Shown() const { return hint->label->text; }
    // Widens `part` one char at a time, so it must be plain ASCII.
    static bool Has(const std::u16string& text, const char* part) {
        const std::string p(part);
        return text.find(std::u16string(p.begin(), p.end())) != std::u16string::npos;
    }
    static constexpr float kFrame = 1.0f / 60.0f;
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    ControlsHint* hint = nullptr;
};

TEST_F(ControlsCard, SpeaksOfTheDeviceUsedLast) {
    Start();
    EXPECT_EQ(Shown(), hint->touchText) << "before any key or pad: the on-screen buttons";
    Input& input = Input::Of(world);
    struct Case {
        const char* name;
        SDL_Event event;
        const char* title;
        const char* jump;  // the default control of Jump on that device
    };
    // Both cases share one level, so the second also checks the change from keyboard to pad.
    // Neither event is the Jump control itself: Left Shift must bring up "Space", and Start must
    // bring up "Pad A".
    for (const Case& c : {Case{"a key", ScanEvent(true, SDL_SCANCODE_LSHIFT), "Keyboard", "Space"},
                          Case{"a pad button", PadButtonEvent(true, SDL_CONTROLLER_BUTTON_START),
                               "Game controller", "Pad A"}}) {
        input.HandleSdlEvent(c.event);
        world.Step(kFrame);
        EXPECT_TRUE(Has(Shown(), c.title)) << c.name;
        EXPECT_TRUE(Has(Shown(), c.jump)) << c.name;
        EXPECT_TRUE(Has(Shown(), "Fire: ")) << c.name;
    }
}

TEST_F(ControlsCard, ListsTheControlsBoundNow) {
    platform::Bindings& bindings = Input::Of(world).bindings();
    platform::PhysicalInput j{platform::PhysicalInput::Kind::key, SDL_SCANCODE_J, 0};
    bindings.Bind(platform::Key::space, 0, j);
    Start();
    EXPECT_TRUE(Has(hint->TextFor(0), ("Jump: " + j.DisplayName()).c_str())) << "rebound: J jumps";
    EXPECT_FALSE(Has(hint->TextFor(0), "Jump: Space"));
}

TEST_F(ControlsCard, FadesOutAfterItsTime) {
    Start();
    // Ends about two frames early: Start() has already run one, and the other absorbs rounding. A
    // showFor of 5 s is 300 frames, so about 298 are stepped.
    const int full = static_cast<int>(hint->showFor / kFrame) - 2;
    for (int i = 0; i < full; ++i)
        world.Step(kFrame);
    EXPECT_FLOAT_EQ(hint->amount(), 1.0f);
    EXPECT_TRUE(hint->gameObject().activeInHierarchy());
    // Half a second more than the fade, so the exact frame on which it ends does not matter.
    for (int i = 0; i < static_cast<int>((hint->fadeFor + 0.5f) / kFrame); ++i)
        world.Step(kFrame);
    EXPECT_FLOAT_EQ(hint->amount(), 0.0f);
    EXPECT_FALSE(hint->gameObject().activeInHierarchy()) << "gone";
}

}  // namespace
