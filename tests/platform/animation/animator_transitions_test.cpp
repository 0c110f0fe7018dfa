/*
 * Checks when an animator leaves a state: on a trigger, on a condition, after an exit time, or
 * from any state. Each test sets parameters, runs frames and looks at the state reached, because a
 * write alone moves nothing until the next Run. A trigger stays set until a transition uses it or
 * it is reset.
 */
#include <gtest/gtest.h>

#include "anim_probe.hpp"

namespace {

using platform::Animator;

TEST(AnimTransitions, ATriggerTakesItsTransitionAndIsConsumed) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    w.Run(1);
    ASSERT_TRUE(w.In("Open"));

    w.animator->SetTrigger("close");
    w.Run(1);
    EXPECT_TRUE(w.In("Shut"));
    EXPECT_FALSE(w.animator->GetBool(Animator::StringToHash("close"))) << "taking the transition resets it";

    // Shut goes back by exit time after one pass (0.2 s); a consumed trigger does not send it round again.
    w.Run(60);
    EXPECT_TRUE(w.In("Open"));
}

TEST(AnimTransitions, ATriggerNoTransitionUsesLatchesUntilOneDoes) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    w.animator->SetBool("awake", false);
    w.Run(1);
    ASSERT_TRUE(w.In("Asleep"));

    w.animator->SetTrigger("close");
    w.Run(30);
    EXPECT_TRUE(w.In("Asleep"));
    EXPECT_TRUE(w.animator->GetBool(Animator::StringToHash("close"))) << "still latched";

    w.animator->SetBool("awake", true);
    // One frame takes one transition on a layer: this one goes from Asleep to Open, and the
    // trigger has to wait for the next to go on to Shut.
    w.Run(1);
    EXPECT_TRUE(w.In("Open"));
    w.Run(1);
    EXPECT_TRUE(w.In("Shut")) << "the latched trigger is taken as soon as a transition uses it";
    EXPECT_FALSE(w.animator->GetBool(Animator::StringToHash("close")));
}

TEST(AnimTransitions, AResetTriggerIsNotTaken) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    w.animator->SetTrigger("close");
    w.animator->ResetTrigger("close");
    w.Run(5);
    EXPECT_TRUE(w.In("Open"));
}

// The frame that enters a state also advances it, so 1 + 8 frames give 9/60 = 0.15 s, or 0.75 of
// the 0.2 s pass. By frame 15 Open has played about three frames, some 0.1 of its 0.5 s loop.
TEST(AnimTransitions, AnExitTimeTransitionWaitsForTheNormalizedTime) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    w.animator->SetTrigger("close");
    w.Run(1);
    ASSERT_TRUE(w.In("Shut"));
    w.Run(8);  // 0.15 s into a 0.2 s state
    EXPECT_TRUE(w.In("Shut"));
    EXPECT_NEAR(w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-3f);
    w.Run(6);  // 0.25 s
    EXPECT_TRUE(w.In("Open"));
    EXPECT_LT(w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f)
        << "the new state started at 0";
}

// The condition stays true in every frame here. Thirty frames of 1/60 s give 0.5 of a pass, while
// a restart each frame would hold the time near 0.017.
TEST(AnimTransitions, AnAnyStateTransitionThatMayNotRestartItsStateLeavesItPlaying) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    w.animator->SetBool("awake", false);
    w.Run(30);
    EXPECT_TRUE(w.In("Asleep"));
    EXPECT_NEAR(w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f)
        << "Asleep (no clip: 1 s a pass) kept playing instead of restarting every frame";
}

struct ConditionCase {
    const char* type;
    const char* mode;
    const char* threshold;  // JSON, or empty
    float value;            // set as the parameter's type
    bool taken;
};

class AnimConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(AnimConditions, TheTransitionIsTakenExactlyWhenTheConditionHolds) {
    const ConditionCase& c = GetParam();
    AnimWorld w;
    // The threshold is pasted in as raw JSON. For the bool modes the whole key is left out, since
    // a key without a value would not parse.
    const std::string threshold = *c.threshold ? std::string(", \"threshold\": ") + c.threshold : "";
    w.animator->SetController(w.Make("cond", R"({"parameters": [{"name": "p", "type": ")" +
                                                 std::string(c.type) +
                                                 R"("}], "layers": [{"name": "L", "entry": "Idle", "states": [
        {"name": "Idle", "transitions": [{"to": "Target", "conditions": [{"parameter": "p", "mode": ")" +
                                                 c.mode + "\"" + threshold + R"(}]}]},
        {"name": "Target"}]}]})"));
    // Copied into a std::string so that == compares the text and not the pointers. The setter has
    // to match the declared type, as a write of another type is refused and the default would be
    // tested instead.
    const std::string type = c.type;
    if (type == "float") w.animator->SetFloat("p", c.value);
    if (type == "int") w.animator->SetInteger("p", static_cast<int>(c.value));
    if (type == "bool") w.animator->SetBool("p", c.value != 0.0f);
    w.Run(1);
    EXPECT_EQ(w.In("Target"), c.taken);
}

// The limits are strict: a float of 0.5 is neither greater nor less than 0.5, and an int of 2 is
// not greater than 2.
INSTANTIATE_TEST_SUITE_P(
    AnimModes, AnimConditions,
    ::testing::Values(
        ConditionCase{"float", "greater", "0.5", 0.6f, true},
        ConditionCase{"float", "greater", "0.5", 0.5f, false},
        ConditionCase{"float", "less", "0.5", 0.4f, true}, ConditionCase{"float", "less", "0.5", 0.5f, false},
        ConditionCase{"int", "greater", "2", 3, true}, ConditionCase{"int", "greater", "2", 2, false},
        ConditionCase{"int", "less", "2", 1, true}, ConditionCase{"int", "equals", "3", 3, true},
        ConditionCase{"int", "equals", "3", 4, false}, ConditionCase{"int", "notEqual", "3", 4, true},
        ConditionCase{"int", "notEqual", "3", 3, false}, ConditionCase{"bool", "if", "", 1, true},
        ConditionCase{"bool", "if", "", 0, false}, ConditionCase{"bool", "ifNot", "", 0, true},
        ConditionCase{"bool", "ifNot", "", 1, false}));

}  // namespace
