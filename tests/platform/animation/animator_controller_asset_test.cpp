/*
 * Checks how controller assets are read from JSON: good ones through the world's asset library and
 * a scene file, broken ones by the file, object path and field that their DataError names. The
 * table of bad assets feeds one parameterised test, and each row holds one small faulty
 * controller. A last test loads a bad file from disk and compares the full message.
 */
#include <gtest/gtest.h>

#include "anim_probe.hpp"
#include "platform/scenes/data_error.hpp"
#include "support/temp_data_dir.hpp"

namespace {

using platform::AnimatorController;
using platform::DataError;

TEST(AnimAsset, TheTestControllerLoadsFromItsFile) {
    AnimWorld w;
    const AnimatorController* c = w.Load("test_blink");
    ASSERT_EQ(c->layers.size(), 2u);
    EXPECT_EQ(c->parameters.size(), 4u);
    EXPECT_EQ(c->layers[1].name, "Overlay");
    EXPECT_EQ(c->layers[1].defaultWeight, 0.0f);
    // entryState is an index into the layer's states, so the name has to be looked up through it.
    EXPECT_EQ(c->layers[0].states[c->layers[0].entryState].name, "Open");
    // The comparison is between addresses, so an equal copy would fail.
    EXPECT_EQ(w.Load("test_blink"), c) << "one shared asset";
}

TEST(AnimAsset, ClipsAreReachableByNameAndReportTheirLength) {
    AnimWorld w;
    w.animator->SetController(w.Load("test_blink"));
    EXPECT_FLOAT_EQ(w.animator->GetClipLength("shut"), 0.2f);
    // A controller's clip is found under the controller's name, a slash and the clip's name. It is
    // requested after the controller itself has been loaded above.
    const auto* clip = w.world.assets().Get<platform::AnimationClip>("test_blink/open");
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].operation, "Blink");
}

// The scene gives only the name "eye", which stands for animators/eye.json. The component must end
// up with the same pointer that a direct Get returns.
TEST(AnimAsset, TheControllerIsAnAuthoredFieldOfTheAnimator) {
    TempDataDir data;
    data.Write("animators/eye.json",
               R"({"layers": [{"name": "L", "entry": "S", "states": [{"name": "S"}]}]})");
    data.Write("scenes/s.json", R"({"objects": [{"name": "eye", "components": [
        {"type": "Animator", "controller": "eye"}]}]})");
    platform::World world(data.path());
    // An empty result is the good outcome here; the lookup of the object below depends on it.
    ASSERT_FALSE(world.LoadSceneNow("s").has_value());
    auto* animator = world.FindByName("eye")->GetComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->controller, world.assets().Get<AnimatorController>("eye"));
    // The hash is taken from the full path: layer name, dot, state name.
    EXPECT_TRUE(animator->HasState(0, platform::Animator::StringToHash("L.S")));
}

// One faulty controller and what the error must say about it. The object is the path to the faulty
// part, from the outside in and joined by slashes, or empty at the top of the file.
struct BadAsset {
    // Also becomes the name of the generated test, so two rows must not share it.
    const char* name;
    const char* json;
    const char* object;
    // Empty for the transition that has neither an exit time nor a condition: the fault is what is
    // absent, so no key can be named.
    const char* field;
};

class AnimAssetErrors : public ::testing::TestWithParam<BadAsset> {};

TEST_P(AnimAssetErrors, AFaultNamesTheFileTheObjectAndTheField) {
    const BadAsset& c = GetParam();
    AnimWorld w;
    try {
        // The file name is only a label for messages, as nothing is written to disk. json::parse
        // throws its own exception type on malformed text, so each row must be valid JSON with the
        // fault in its content.
        AnimatorController::FromJson(w.world.assets(), nlohmann::json::parse(c.json),
                                     "data/animators/bad.json");
        FAIL() << "no error for " << c.name;
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "data/animators/bad.json");
        EXPECT_EQ(e.object(), c.object) << e.what();
        EXPECT_EQ(e.field(), c.field) << e.what();
    }
}

// Wraps state objects in one layer named Base with entry A, by joining adjacent string literals.
// The argument may hold several states, as in the duplicate state row, because commas inside a raw
// string do not split macro arguments.
#define ONE_STATE(state) R"({"layers": [{"name": "Base", "entry": "A", "states": [)" state "]}]}"
// The same layer with a parameter list in front, for rows whose fault lies in a parameter or in
// how a state uses one.
#define WITH_PARAMS(params, state) \
    R"({"parameters": [)" params R"(], "layers": [{"name": "Base", "entry": "A", "states": [)" state "]}]}"

// Transitions, conditions, events, frames and hooks are counted from 1 in the expected paths. A
// clip written inside a state appears as plain clip under that state, while one from the top-level
// clips map is named, as in clip 'c'. A hook's path gains its type once that type is known: Nope
// fails at hook 1, but the misspelt labl is reported at hook 1 'AnimProbeHook'. In the late event
// row, time 1.5 lies beyond the clip length of 1.
INSTANTIATE_TEST_SUITE_P(
    AnimCases, AnimAssetErrors,
    ::testing::Values(
        BadAsset{"misspelt state key", ONE_STATE(R"({"name": "A", "lop": true})"), "layer 'Base' / state 'A'",
                 "lop"},
        BadAsset{"misspelt top key", R"({"layer": []})", "", "layer"},
        BadAsset{"no layers", R"({"parameters": []})", "", "layers"},
        BadAsset{"missing entry", R"({"layers": [{"name": "Base", "states": [{"name": "A"}]}]})",
                 "layer 'Base'", "entry"},
        BadAsset{"unknown entry",
                 R"({"layers": [{"name": "Base", "entry": "Z", "states": [{"name": "A"}]}]})", "layer 'Base'",
                 "entry"},
        BadAsset{"duplicate state", ONE_STATE(R"({"name": "A"}, {"name": "A"})"), "layer 'Base' / state 'A'",
                 "name"},
        BadAsset{"bad weight",
                 R"({"layers": [{"name": "Base", "weight": 2, "entry": "A", "states": [{"name": "A"}]}]})",
                 "layer 'Base'", "weight"},
        BadAsset{"parameter type", WITH_PARAMS(R"({"name": "x", "type": "double"})", R"({"name": "A"})"),
                 "parameter 'x'", "type"},
        BadAsset{"trigger default",
                 WITH_PARAMS(R"({"name": "x", "type": "trigger", "default": true})", R"({"name": "A"})"),
                 "parameter 'x'", "default"},
        BadAsset{"transition to nowhere",
                 ONE_STATE(R"({"name": "A", "transitions": [{"to": "Z", "exitTime": 1}]})"),
                 "layer 'Base' / state 'A' / transition 1", "to"},
        BadAsset{"transition that never waits", ONE_STATE(R"({"name": "A", "transitions": [{"to": "A"}]})"),
                 "layer 'Base' / state 'A' / transition 1", ""},
        BadAsset{
            "unknown parameter",
            ONE_STATE(
                R"({"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "p", "mode": "if"}]}]})"),
            "layer 'Base' / state 'A' / transition 1 / condition 1", "parameter"},
        BadAsset{
            "mode of another type",
            WITH_PARAMS(
                R"({"name": "p", "type": "float"})",
                R"({"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "p", "mode": "if"}]}]})"),
            "layer 'Base' / state 'A' / transition 1 / condition 1", "mode"},
        BadAsset{
            "missing threshold",
            WITH_PARAMS(
                R"({"name": "p", "type": "int"})",
                R"({"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "p", "mode": "greater"}]}]})"),
            "layer 'Base' / state 'A' / transition 1 / condition 1", "threshold"},
        BadAsset{
            "self restart outside any state",
            ONE_STATE(
                R"({"name": "A", "transitions": [{"to": "A", "exitTime": 1, "canTransitionToSelf": false}]})"),
            "layer 'Base' / state 'A' / transition 1", "canTransitionToSelf"},
        BadAsset{"unknown clip", ONE_STATE(R"({"name": "A", "clip": "nowhere"})"), "layer 'Base' / state 'A'",
                 "clip"},
        BadAsset{"event after the end",
                 R"({"clips": {"c": {"length": 1, "events": [{"time": 1.5, "call": "X"}]}},
                     "layers": [{"name": "Base", "entry": "A", "states": [{"name": "A", "clip": "c"}]}]})",
                 "clip 'c' / event 1", "time"},
        BadAsset{
            "two event arguments",
            ONE_STATE(
                R"({"name": "A", "clip": {"length": 1, "events": [{"time": 0, "call": "X", "int": 1, "text": "t"}]}})"),
            "layer 'Base' / state 'A' / clip / event 1", "text"},
        BadAsset{
            "missing sprite",
            ONE_STATE(
                R"({"name": "A", "clip": {"length": 1, "frames": [{"time": 0, "sprite": "no_such_sprite"}]}})"),
            "layer 'Base' / state 'A' / clip / frame 1", "sprite"},
        BadAsset{"zero length", ONE_STATE(R"({"name": "A", "clip": {"length": 0}})"),
                 "layer 'Base' / state 'A' / clip", "length"},
        BadAsset{"unknown hook type", ONE_STATE(R"({"name": "A", "hooks": [{"type": "Nope"}]})"),
                 "layer 'Base' / state 'A' / hook 1", "type"},
        BadAsset{"unknown hook field",
                 ONE_STATE(R"({"name": "A", "hooks": [{"type": "AnimProbeHook", "labl": "x"}]})"),
                 "layer 'Base' / state 'A' / hook 1 'AnimProbeHook'", "labl"},
        BadAsset{"hook field of the wrong type",
                 ONE_STATE(R"({"name": "A", "hooks": [{"type": "AnimProbeHook", "label": 3}]})"),
                 "layer 'Base' / state 'A' / hook 1 'AnimProbeHook'", "label"},
        BadAsset{"speed parameter of another type",
                 WITH_PARAMS(R"({"name": "s", "type": "bool"})", R"({"name": "A", "speedParameter": "s"})"),
                 "layer 'Base' / state 'A'", "speedParameter"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "two event arguments"
        // becomes two_event_arguments.
        std::string n = info.param.name;
        // The cast inside the loop matters because isalnum is undefined for most negative values,
        // which a plain char can hold.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Goes through the library rather than FromJson, so the path in the message comes from the loading
// code and not from the test.
TEST(AnimAsset, ABadFileIsRefusedWithItsPath) {
    TempDataDir data;
    data.Write("animators/bad.json",
               R"({"layers": [{"name": "Base", "entry": "A", "states": [{"name": "A", "sped": 2}]}]})");
    platform::World world(data.path());
    try {
        world.assets().Get<AnimatorController>("bad");
        FAIL() << "no error";
    } catch (const DataError& e) {
        // The whole text is compared, including the accepted keys in their order. A new state key
        // or a reworded message has to be repeated here.
        EXPECT_EQ(std::string(e.what()),
                  "data/animators/bad.json: object 'layer 'Base' / state 'A'': field 'sped': "
                  "unknown key (expected one of: name, clip, speed, speedParameter, loop, hooks, "
                  "transitions)");
    }
}

}  // namespace
