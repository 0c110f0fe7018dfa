// A layer whose transitions were all found not ready is not re-examined until something they read
// changes: these check that nothing a transition depends on is missed while it waits.
#include <gtest/gtest.h>

#include <string>

#include "anim_probe.hpp"

namespace {

using platform::Animator;

// Two layers: "Wait" moves to "Go" on its parameter alone, "Other" reads only "q"; an exit-time state
// "Timed" leaves by time after its parameter condition is met.
constexpr const char* kController = R"({"parameters": [
    {"name": "p", "type": "TYPE"}, {"name": "q", "type": "float"}, {"name": "t", "type": "bool"}],
  "layers": [
    {"name": "A", "entry": "Wait", "states": [
      {"name": "Wait", "transitions": [{"to": "Go", "conditions": [{"parameter": "p", "mode": "MODE"THRESHOLD}]}]},
      {"name": "Go"}]},
    {"name": "B", "entry": "Other", "states": [
      {"name": "Other", "transitions": [{"to": "Moved", "conditions": [{"parameter": "q", "mode": "greater", "threshold": 5}]}]},
      {"name": "Moved"}]},
    {"name": "C", "entry": "Timed", "states": [
      {"name": "Timed", "transitions": [{"to": "Done", "exitTime": 3,
                                         "conditions": [{"parameter": "t", "mode": "if"}]}]},
      {"name": "Done"}]}]})";

std::string ControllerText(const std::string& type, const std::string& mode, const std::string& threshold) {
    std::string s = kController;
    const auto put = [&s](const std::string& key, const std::string& value) {
        s.replace(s.find(key), key.size(), value);
    };
    put("TYPE", type);
    put("MODE", mode);
    put("THRESHOLD", threshold.empty() ? "" : ", \"threshold\": " + threshold);
    return s;
}

struct IdleCase {
    const char* type;
    const char* mode;
    const char* threshold;
    float idle;  // a value that keeps the layer waiting, written again every frame
    float go;    // the value that lets it go
};

class AnimIdleLayer : public ::testing::TestWithParam<IdleCase> {
  protected:
    void Write(AnimWorld& w, float value) {
        const std::string type = GetParam().type;
        if (type == "float") w.animator->SetFloat("p", value);
        if (type == "int") w.animator->SetInteger("p", static_cast<int>(value));
        if (type == "bool") w.animator->SetBool("p", value != 0.0f);
        if (type == "trigger" && value != 0.0f) w.animator->SetTrigger("p");
    }
};

TEST_P(AnimIdleLayer, AWaitingLayerMovesOnTheFrameAfterItsParameterChanges) {
    const IdleCase& c = GetParam();
    AnimWorld w;
    w.animator->SetController(w.Make("idle", ControllerText(c.type, c.mode, c.threshold)));
    for (int frame = 0; frame < 30; ++frame) {
        Write(w, c.idle);                         // the same value again: nothing to look at
        w.animator->SetFloat("q", 0.1f * frame);  // another layer's parameter changes every frame
        w.Run(1);
        ASSERT_TRUE(w.In("Wait", 0)) << "frame " << frame;
    }
    EXPECT_TRUE(w.In("Other", 1));
    Write(w, c.go);
    w.Run(1);
    EXPECT_TRUE(w.In("Go", 0)) << "taken on the first frame after the change";
    if (std::string(c.type) == "trigger") {
        EXPECT_FALSE(w.animator->GetBool(Animator::StringToHash("p"))) << "the trigger was consumed";
    }
    EXPECT_TRUE(w.In("Other", 1));
    w.animator->SetFloat("q", 6.0f);
    w.Run(1);
    EXPECT_TRUE(w.In("Moved", 1)) << "the other layer wakes for its own parameter";
}

INSTANTIATE_TEST_SUITE_P(
    AnimIdle, AnimIdleLayer,
    ::testing::Values(IdleCase{"float", "greater", "0.5", 0.25f, 0.75f},
                      IdleCase{"float", "less", "0.5", 0.75f, 0.25f}, IdleCase{"int", "equals", "3", 2, 3},
                      IdleCase{"int", "notEqual", "3", 3, 4}, IdleCase{"bool", "if", "", 0, 1},
                      IdleCase{"bool", "ifNot", "", 1, 0}, IdleCase{"trigger", "if", "", 0, 1}));

TEST(AnimIdle, AnExitTimeTransitionIsTakenByTimeAloneOnceItsConditionHolds) {
    AnimWorld w;
    w.animator->SetController(w.Make("idle", ControllerText("bool", "if", "")));
    w.animator->SetBool("t", true);
    // Timed has no clip (1 s a pass): its exit time of 3 passes falls after 180 frames, with no
    // parameter written in between.
    w.Run(170);
    EXPECT_TRUE(w.In("Timed", 2));
    w.Run(20);
    EXPECT_TRUE(w.In("Done", 2));
}

TEST(AnimIdle, PlayAndRestartsLeaveNoLayerWaitingOnTheOldState) {
    AnimWorld w;
    w.animator->SetController(w.Make("idle", ControllerText("bool", "if", "")));
    w.animator->SetBool("p", true);
    w.Run(1);
    ASSERT_TRUE(w.In("Go", 0));
    // Back to the waiting state with its condition still true: it leaves again at once.
    w.animator->Play("Wait", 0);
    w.Run(1);
    w.Run(1);
    EXPECT_TRUE(w.In("Go", 0));
    // A restart (deactivation and activation) brings defaults back: the layer waits for a new write.
    w.object->SetActive(false);
    w.object->SetActive(true);
    w.Run(5);
    EXPECT_TRUE(w.In("Wait", 0));
    w.animator->SetBool("p", true);
    w.Run(1);
    EXPECT_TRUE(w.In("Go", 0));
}

}  // namespace
