/*
 * Checks the loading of scenes from JSON: the exact text of each refusal, that a refused scene
 * changes nothing, and how templates, overrides, layers and tags come out in a loaded one. Each
 * test writes its files to a TempDataDir, opens a World on it and loads by name. LoadSceneNow
 * answers at once with an optional error, so a true result means refusal. LoadScene leaves the
 * work to a later Step, and its error is then read from lastLoadError.
 */
#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "support/recorder.hpp"
#include "support/temp_data_dir.hpp"

namespace {

// One faulty scene. The name serves as the failure text and, with its spaces replaced, as the test
// name, so two names must not differ in punctuation alone.
struct BadScene {
    const char* name;
    const char* json;
    const char* expected;  // the whole one-line message
};

class SceneLoaderErrors : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneLoaderErrors, NameTheFileTheObjectAndTheFieldAndKeepNothing) {
    const auto& p = GetParam();
    TempDataDir data;
    data.Write("scenes/bad.json", p.json);
    // Written for every case but needed by the override case. It carries a Recorder and no
    // Linker2, which is what makes that override wrong.
    data.Write("templates/t.json", R"({"object":{"name":"t","components":[{"type":"Recorder"}]}})");
    Journal journal;
    // Recorder hooks write to whatever journal this points at, so it must be set before the load
    // for the empty-journal check to mean something.
    CurrentJournal() = &journal;
    platform::World world(data.path());
    // Taken before the load, since the point is that the count does not change, whatever a new
    // world starts with.
    const std::size_t before = world.objectCount();
    auto error = world.LoadSceneNow("bad");
    // Cleared before the asserts, because a failed ASSERT returns from the test at once and would
    // leave the global pointing at a dead local. It also keeps the world's teardown out of the
    // journal.
    CurrentJournal() = nullptr;
    ASSERT_TRUE(error.has_value()) << p.name;
    EXPECT_EQ(std::string(error->what()), p.expected) << p.name;
    EXPECT_EQ(world.objectCount(), before) << "a refused scene leaves nothing behind";
    EXPECT_TRUE(journal.lines.empty()) << "no hook of a refused scene runs";
}

// Nested objects are named by path, as in Player/Gun, and of two equal ids the second object, B,
// is blamed. Linker2 is found by its type name alone; it is described in another source file of
// the tests. The last case quotes the JSON library's own text, so an update of that library can
// change it. Its column 13 is the closing brace: 12 characters come before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderErrors,
    ::testing::Values(
        BadScene{
            "misspelt field",
            R"({"objects":[{"name":"Player","children":[{"name":"Gun","components":[{"type":"Recorder","lable":"x"}]}]}]})",
            "data/scenes/bad.json: object 'Player/Gun': field 'Recorder.lable': unknown field"},
        BadScene{"wrong type",
                 R"({"objects":[{"name":"A","components":[{"type":"Recorder","counter":"three"}]}]})",
                 "data/scenes/bad.json: object 'A': field 'Recorder.counter': expected a whole number"},
        BadScene{"unknown component", R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})",
                 "data/scenes/bad.json: object 'A': field 'components[0]': unknown component type 'Nope'"},
        BadScene{"unknown object key", R"({"objects":[{"name":"A","postion":[1,2]}]})",
                 "data/scenes/bad.json: object 'A': field 'postion': unknown key of an object"},
        BadScene{"dangling reference",
                 R"({"objects":[{"name":"A","components":[{"type":"Linker2","target":"ghost"}]}]})",
                 "data/scenes/bad.json: object 'A': field 'Linker2.target': no object with id 'ghost'"},
        BadScene{"duplicate id", R"({"objects":[{"id":"x","name":"A"},{"id":"x","name":"B"}]})",
                 "data/scenes/bad.json: object 'B': field 'id': the id 'x' is used twice in this file"},
        BadScene{"missing template", R"({"objects":[{"template":"nowhere"}]})",
                 "data/scenes/bad.json: object 'nowhere': field 'template': refers to "
                 "data/templates/nowhere.json, which does not exist"},
        BadScene{
            "override of a missing component", R"({"objects":[{"template":"t","override":{"Linker2":{}}}]})",
            "data/scenes/bad.json: object 't': field 'override.Linker2': the template object has no Linker2"},
        BadScene{"bad layer name", R"({"objects":[{"name":"A","layer":"Nowhere"}]})",
                 "data/scenes/bad.json: object 'A': field 'layer': expected a layer name of "
                 "data/physics.json or a number 0-31"},
        BadScene{"not json", R"({"objects":[})",
                 "data/scenes/bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line "
                 "1, column 13: "
                 "syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal"}),
    [](const auto& info) {
        // gtest takes only letters, digits and underscores in a test name, so "misspelt field"
        // becomes misspelt_field.
        std::string n = info.param.name;
        // The loop edits n in place through the reference. The cast is needed because isalnum is
        // undefined for a negative char.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(SceneLoader, MissingSceneFileIsAnError) {
    TempDataDir data;
    platform::World world(data.path());
    auto error = world.LoadSceneNow("absent");
    ASSERT_TRUE(error);
    // No object or field is named, as there was no content to look into.
    EXPECT_EQ(std::string(error->what()), "data/scenes/absent.json: file not found");
}

TEST(SceneLoader, SceneNamesCannotLeaveTheScenesFolder) {
    TempDataDir data;
    // A well-formed scene, so its content gives no cause for refusal.
    data.Write("secret.json", R"({"objects":[]})");
    platform::World world(data.path());
    EXPECT_TRUE(world.LoadSceneNow("../secret"));
    EXPECT_TRUE(world.LoadSceneNow(""));
}

TEST(SceneLoader, ARefusedPendingLoadKeepsTheOldScene) {
    TempDataDir data;
    data.Write("scenes/good.json", R"({"objects":[{"name":"keep"}]})");
    data.Write("data/scenes/bad.json", R"({"objects":[{"name":"x","oops":1}]})");
    platform::World world(data.path());
    ASSERT_FALSE(world.LoadSceneNow("good"));
    // This only asks for the change. The load is tried in the following Step, so the checks must
    // come after it.
    world.LoadScene("bad");
    world.Step(1.0f / 60);
    // Both the name and the objects of the old scene must survive: the old scene may be dropped
    // only once the new one is known to be good.
    EXPECT_EQ(world.sceneName(), "good");
    EXPECT_NE(world.FindByName("keep"), nullptr);
    ASSERT_TRUE(world.lastLoadError());
}

TEST(SceneLoader, TemplateInstanceTakesOverridesOnRootAndChildren) {
    TempDataDir data;
    data.Write("templates/t.json", R"({"object":{"name":"t","components":[{"type":"Recorder","counter":1}],
        "children":[{"name":"arm","children":[{"name":"hand","components":[{"type":"Recorder","label":"hand"}]}]}]}})");
    // An override key is a component type for the root object, or a path of child names, a colon
    // and the type for a deeper one. Here arm/hand:Recorder reaches the Recorder two levels down.
    data.Write("scenes/s.json", R"({"objects":[{"template":"t","name":"copy","position":[4,5],
        "override":{"Recorder":{"counter":9},"arm/hand:Recorder":{"label":"left hand"}}}]})");
    platform::World world(data.path());
    ASSERT_FALSE(world.LoadSceneNow("s"));
    auto* copy = world.FindByName("copy");
    ASSERT_NE(copy, nullptr);
    // The scene's 9 replaces the template's 1.
    EXPECT_EQ(copy->GetComponent<Recorder>()->counter, 9);
    EXPECT_FLOAT_EQ(copy->transform().position().y, 5.0f);
    auto* hand = copy->GetComponentInChildren<Recorder>();
    ASSERT_NE(hand, nullptr);
    std::vector<Recorder*> all;
    copy->GetComponentsInChildren(all);
    // The search includes the object it starts from, so the root's own Recorder comes first and
    // the hand's second. That order is what all[1] relies on.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->label, "left hand");
}

TEST(SceneLoader, LayersByNameAndTagsAndActiveFlags) {
    TempDataDir data;
    // A layer's number is its place in this list, counted from 0: Ground is 1 and Player is 2. The
    // scene uses a name for p and a bare number for g, and both forms must work.
    data.Write("physics.json", R"({"layers":["Default","Ground","Player"]})");
    data.Write("scenes/s.json", R"({"objects":[{"name":"p","tag":"Player","layer":"Player","active":false},
        {"name":"g","layer":1}]})");
    platform::World world(data.path());
    ASSERT_FALSE(world.LoadSceneNow("s"));
    auto* g = world.FindByName("g");
    EXPECT_EQ(g->layer(), 1);
    EXPECT_EQ(world.FindWithTag("Player"), nullptr) << "inactive objects are not found by tag";
    // Unlike the search by tag, the search by name does find inactive objects, which is how p can
    // be examined at all.
    auto* p = world.FindByName("p");
    EXPECT_EQ(p->layer(), 2);
    EXPECT_FALSE(p->activeSelf());
}

}  // namespace
