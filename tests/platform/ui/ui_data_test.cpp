/*
 * Covers the path from authored JSON to a working interface, and what happens when the data is
 * wrong. Scene text is written to a temporary data folder and loaded through World, and then the
 * test clicks a control or inspects the load error. Mistakes in the data stop the load with a
 * message, while a call to an operation that no component has is logged only when the button is
 * clicked. The last test covers labels drawn directly by a component, outside any canvas.
 */
#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/gui.hpp"
#include "platform/ui/pointer_handler.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/recorder.hpp"
#include "support/temp_data_dir.hpp"
#include "ui_world.hpp"

namespace {

// Calls find their target by "id" ("menu"), while the tests look objects up by "name" ("Menu").
// The button has both a click call and a pointer-down trigger on the same Recorder, so its counter
// shows which of them ran.
constexpr const char* kMenu = R"({"objects":[
  {"id":"menu","name":"Menu","components":[{"type":"Recorder"}]},
  {"name":"Canvas","components":[{"type":"Canvas","sortOrder":2,"referenceResolution":[1920,1080]}],
   "children":[
     {"name":"Hard","components":[
        {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,0],"pivot":[0,0],"sizeDelta":[300,80]},
        {"type":"Image","color":[0.2,0.4,0.6]},
        {"type":"Button","onClick":[{"target":"menu","operation":"TickWith","argument":2}]},
        {"type":"PointerHandler","triggers":[{"event":"down","target":"menu","operation":"Tick"}]}],
      "children":[{"name":"Label","components":[{"type":"Text","text":"Schwer","fontSize":40,"alignment":1}]}]}]}]})";

TEST(UiData, AnAuthoredMenuLoadsAndItsButtonCallsTheOperationWithItsArgument) {
    TempDataDir data;
    data.Write("scenes/menu.json", kMenu);
    platform::World world(data.path(), 1);
    // The result holds an error when loading failed, so false means success.
    ASSERT_FALSE(world.LoadSceneNow("menu"));
    auto& ui = platform::UiSystem::Of(world);
    platform::GameObject* hard = world.FindByName("Hard");
    ASSERT_TRUE(hard && hard->GetComponent<platform::Button>());
    EXPECT_EQ(world.FindByName("Label")->GetComponent<platform::Text>()->text, u"Schwer");
    EXPECT_TRUE(ui.Click(*hard));
    // The click alone would give 2 and the pointer press alone 1; the sum shows that Click goes
    // through both.
    EXPECT_EQ(world.FindByName("Menu")->GetComponent<Recorder>()->counter, 3)
        << "TickWith(2), then Tick on down";
    const auto rect = ui.ScreenRectOf(*hard);
    // The authored width of 300 is scaled by 1280 / 1920, which gives 200.
    ASSERT_TRUE(rect);
    EXPECT_FLOAT_EQ(rect->w, 200) << "1920-wide reference on a 1280-wide output";
}

// `component` is the JSON of one component, placed in a scene whose only object has the id "m".
// `expected` is a part of the message that the load must give.
struct BadControl {
    const char* component;
    const char* expected;
};

class UiDataErrors : public ::testing::TestWithParam<BadControl> {};

TEST_P(UiDataErrors, NameTheFieldAndTheProblem) {
    TempDataDir data;
    data.Write("scenes/bad.json", std::string(R"({"objects":[{"id":"m","name":"B","components":[)") +
                                      GetParam().component + "]}]}");
    platform::World world(data.path(), 1);
    const auto error = world.LoadSceneNow("bad");
    ASSERT_TRUE(error);
    // Searches for a part of the message, so the error may say more, such as where the fault lies.
    EXPECT_NE(std::string(error->what()).find(GetParam().expected), std::string::npos) << error->what();
}

INSTANTIATE_TEST_SUITE_P(
    Ui, UiDataErrors,
    ::testing::Values(
        BadControl{R"({"type":"Button","onClick":[{"operation":"Go"}]})",
                   "an operation call needs a \"target\" and an \"operation\""},
        BadControl{R"({"type":"Button","onClick":[{"target":"m","operation":"Go","arg":1}]})",
                   "unknown key 'arg' of an operation call"},
        BadControl{R"({"type":"Button","onClick":[{"target":"nobody","operation":"Go"}]})",
                   "no object with id 'nobody'"},
        BadControl{
            R"({"type":"PointerHandler","triggers":[{"event":"hover","target":"m","operation":"Go"}]})",
            "unknown pointer event \"hover\""}));

TEST(UiData, ACallToAMissingOperationIsReportedAtClickTime) {
    UiWorld ui;
    platform::Button* button = ui.ButtonBox(ui.Canvas("c"), "b", 0, 0, 10, 10);
    // The target object exists but has no component that offers "Nope", so the fault can only show
    // when the call is made.
    button->onClick.push_back({ui.world.CreateObject("target"), "Nope", "", {}});
    platform::LogCapture log;
    button->Click();
    EXPECT_TRUE(log.contains(platform::LogLevel::error,
                             "cannot call 'Nope': no component of 'target' has that operation"));
}

struct Overlay : platform::Component {
    void OnDrawGui() override {
        platform::Gui::Label({0, 0, 1920, 21}, "16.7 ms (60 fps)", 43, {1, 1, 1, 1});
    }
};

TEST(UiData, TheImmediateLabelDrawsInOutputPixelsOverTheCanvases) {
    UiWorld ui(1920, 1080);
    ui.Box(ui.Canvas("hud"), "panel", 0, 0, 100, 100);
    ui.world.CreateObject("fps")->AddComponent<Overlay>();
    ui.world.Step(kFrame);
    // Clears what the step may have drawn, so the list holds just the two calls below. Present
    // adds the panel first and the drawing hooks add the label after it, which puts the label at
    // index 1, on top.
    ui.output->drawList().Clear();
    ui.ui->Present(ui.world);
    ui.world.RunDrawingHooks();
    const auto& draws = ui.output->drawList().ui;
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[1].text, "16.7 ms (60 fps)");
    // A canvas on this output would scale by 1.5 and turn 43 into 64.5. The label's size and its
    // height of 21 stay as given because they are already output pixels.
    EXPECT_EQ(draws[1].fontSize, 43);
    EXPECT_FLOAT_EQ(draws[1].rect.h, 21);
}

}  // namespace
