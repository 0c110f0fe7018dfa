/*
 * Pins down the order in which a world runs its components' hooks, and how activation, destruction
 * and scene changes affect them. Recorder components write lines such as "a:start" to the journal
 * that CurrentJournal points to, which the fixture sets to its own for the length of a test. A
 * test builds objects by hand or from scene files in a temporary directory, steps the world, and
 * then compares the counts and positions of the lines. Hooks also run inside SetActive and
 * LoadSceneNow, so some tests read the journal before any step.
 */
#include <gtest/gtest.h>

#include "platform/core/ref.hpp"
#include "platform/core/world.hpp"
#include "support/recorder.hpp"
#include "support/temp_data_dir.hpp"

// A component of a class nobody described.
class PlainRecorder : public Recorder {};

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The journal must be in place before a component is made. A test's world is a local of its body
// and is gone before TearDown clears the pointer, so hooks that run while the world ends still
// have a journal.
class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override { CurrentJournal() = &journal; }
    void TearDown() override { CurrentJournal() = nullptr; }

    // The object is made inactive first so that the label is in place before any hook runs.
    template <class T = Recorder>
    T* MakeOf(platform::World& world, const std::string& label, platform::GameObject** out = nullptr) {
        platform::GameObject* o = world.CreateObject(label);
        if (out) *out = o;
        o->SetActive(false);
        auto* r = o->AddComponent<T>();
        r->label = label;
        o->SetActive(true);
        return r;
    }
    Recorder* Make(platform::World& world, const std::string& label, platform::GameObject** out = nullptr) {
        return MakeOf<Recorder>(world, label, out);
    }

    Journal journal;
};

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstFrameHook) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    Make(world, "a");
    world.Step(kFrame);
    world.Step(kFrame);
    // Two frames have run: the start hook belongs to the first alone, the frame hook to both.
    EXPECT_EQ(journal.Count("a:start"), 1);
    EXPECT_LT(journal.IndexOf("a:start"), journal.IndexOf("a:frame"));
    EXPECT_EQ(journal.Count("a:frame"), 2);
    EXPECT_LT(journal.IndexOf("a:frame"), journal.IndexOf("a:late"));
}

TEST_F(Lifecycle, ExecutionOrderThenCreationOrderInEveryPhase) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    Make(world, "first");
    // Made second on purpose: if creation order decided, "first" would run ahead of it in every
    // phase.
    auto* earlyObject = world.CreateObject("early");
    earlyObject->SetActive(false);
    earlyObject->AddComponent<EarlyRecorder>()->label = "early";
    earlyObject->SetActive(true);
    world.Step(kFrame);
    EXPECT_LT(journal.IndexOf("early:start"), journal.IndexOf("first:start"));
    EXPECT_LT(journal.IndexOf("early:frame"), journal.IndexOf("first:frame"));
    EXPECT_LT(journal.IndexOf("early:late"), journal.IndexOf("first:late"));
}

// A component of an undescribed class runs at the default order, by creation among the others: made
// before a described one of the same order it runs before it, and after one of a lower order whenever
// that was made. (Compared by creation alone it ran before the early one made after it.)
TEST_F(Lifecycle, AnUndescribedComponentRunsAtTheDefaultOrder) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    // Made in the order plain, first, early, they must run as early, plain, first: the lower order
    // goes ahead, and creation settles the tie between the other two.
    MakeOf<PlainRecorder>(world, "plain");
    MakeOf<Recorder>(world, "first");
    MakeOf<EarlyRecorder>(world, "early");
    world.Step(kFrame);
    for (const std::string phase : {":start", ":frame", ":late"}) {
        SCOPED_TRACE(phase);
        EXPECT_LT(journal.IndexOf("early" + phase), journal.IndexOf("plain" + phase));
        EXPECT_LT(journal.IndexOf("plain" + phase), journal.IndexOf("first" + phase));
    }
}

TEST_F(Lifecycle, PhysicsStepsFollowTheFixedStepOfScaledTime) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    Make(world, "a");
    for (int i = 0; i < 60; ++i)
        world.Step(kFrame);  // one second
    // 50 physics steps in one second mean a fixed step of 0.02 s. A frame is shorter, about 0.0167
    // s, so some of the 60 frames run no physics step.
    EXPECT_EQ(journal.Count("a:physics"), 50);
    world.time().timeScale = 0.0f;
    // Drops the lines of the first second so that the counts below cover only the 30 frames at
    // time scale 0.
    journal.lines.clear();
    for (int i = 0; i < 30; ++i)
        world.Step(kFrame);
    EXPECT_EQ(journal.Count("a:physics"), 0);
    EXPECT_EQ(journal.Count("a:frame"), 30) << "frame hooks still run at time scale 0";
    EXPECT_EQ(world.time().deltaTime, 0.0f);
}

TEST_F(Lifecycle, ActivationHooksRunInsideSetActive) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    platform::GameObject* o = nullptr;
    Make(world, "a", &o);
    world.Step(kFrame);
    // Removes the creation and start lines, since the comparisons below are with the whole
    // journal.
    journal.lines.clear();
    o->SetActive(false);
    // No Step comes between the call and the check, so the hook must have run before SetActive
    // returned.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a:deactivate"}));
    o->SetActive(true);
    // Platform parts are reset before any activation hook.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a:deactivate", "a:reset", "a:activate"}));
}

TEST_F(Lifecycle, ChildrenFollowTheirParentsActiveFlag) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    platform::GameObject* parent = world.CreateObject("p");
    platform::GameObject* child = world.CreateObject("c", &parent->transform());
    // With the parent off the child is inactive too, so its label is set before a hook can write a
    // line.
    parent->SetActive(false);
    child->AddComponent<Recorder>()->label = "c";
    parent->SetActive(true);
    // The child's own flag was on all along; switching on the parent is what activated it.
    EXPECT_EQ(journal.Count("c:activate"), 1);
    parent->SetActive(false);
    // The two flags part here: the child is inactive through its parent, while its own setting
    // stays on.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_TRUE(journal.Has("c:deactivate"));
    // The child is already inactive through its parent, so this only changes its own flag, which
    // then holds it back when the parent comes on again.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal.Count("c:activate"), 1) << "a child that is off itself stays off";
}

TEST_F(Lifecycle, DestroyedInItsCreationHookRunsNoLaterHooksNorDoItsOtherComponents) {
    TempDataDir data;
    data.Write("scenes/s.json", R"({"objects":[
        {"name":"copy","components":[
            {"type":"Recorder","label":"killer","destroySelfOnCreate":true},
            {"type":"Recorder","label":"sibling"}]}]})");
    platform::World world(data.path());
    // A successful load returns something that reads as false, so a failed one stops the test
    // here.
    ASSERT_FALSE(world.LoadSceneNow("s"));
    for (int i = 0; i < 3; ++i)
        world.Step(kFrame);
    // The whole journal is compared: the sibling must not even get its creation hook, and three
    // frames add nothing for either component.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"killer:create"}));
    EXPECT_EQ(world.FindByName("copy"), nullptr);
}

TEST_F(Lifecycle, CreationHookThatDeactivatesItsObjectSuppressesActivation) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    platform::GameObject* o = world.CreateObject("o");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    r->label = "r";
    // Setting this after AddComponent is early enough only because the creation hook waits for the
    // object's first activation.
    r->deactivateSelfOnCreate = true;
    EXPECT_TRUE(journal.lines.empty()) << "an inactive object is created when it first becomes active";
    o->SetActive(true);
    // A frame has to pass before the missing start line means anything, as start hooks run in
    // Step.
    world.Step(kFrame);
    EXPECT_TRUE(journal.Has("r:create"));
    EXPECT_FALSE(journal.Has("r:activate"));
    EXPECT_FALSE(journal.Has("r:start"));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameButHandlesReadAbsentAtOnce) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    platform::GameObject* o = nullptr;
    Recorder* r = Make(world, "a", &o);
    world.Step(kFrame);
    platform::Ref<Recorder> handle(r);
    world.Destroy(o);
    // The object's memory is still there, but from the call to Destroy on the handle and the
    // lookup by name treat it as gone.
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.FindByName("a"), nullptr);
    EXPECT_FALSE(journal.Has("a:deactivate")) << "hooks wait for the end of the frame";
    world.Step(kFrame);
    EXPECT_TRUE(journal.Has("a:deactivate"));
    EXPECT_TRUE(journal.Has("a:destroyed"));
    // One frame line, from the step before Destroy: in the second step the object got its closing
    // hooks but no frame hook.
    EXPECT_EQ(journal.Count("a:frame"), 1);
}

TEST_F(Lifecycle, AuthoredValuesAreAppliedBeforeTheCreationHook) {
    TempDataDir data;
    data.Write("scenes/s.json",
               R"({"objects":[{"name":"o","components":[{"type":"Recorder","label":"authored"}]}]})");
    platform::World world(data.path());
    ASSERT_FALSE(world.LoadSceneNow("s"));
    // The label comes from the scene file, so this line can appear only if the file's values were
    // in place when the hook ran.
    EXPECT_TRUE(journal.Has("authored:create"));
}

TEST_F(Lifecycle, AllCreationHooksOfASceneRunBeforeAnyStartHook) {
    TempDataDir data;
    data.Write("scenes/s.json", R"({"objects":[
        {"name":"a","components":[{"type":"Recorder","label":"a"}]},
        {"name":"b","components":[{"type":"Recorder","label":"b"}]}]})");
    platform::World world(data.path());
    ASSERT_FALSE(world.LoadSceneNow("s"));
    world.Step(kFrame);
    // The last object's creation hook comes before the first object's start hook; the start hooks
    // then follow the order of the file.
    EXPECT_LT(journal.IndexOf("b:create"), journal.IndexOf("a:start"));
    EXPECT_LT(journal.IndexOf("a:start"), journal.IndexOf("b:start"));
}

TEST_F(Lifecycle, TheOldSceneIsGoneBeforeTheNewCreationHooksAndPersistentObjectsStay) {
    TempDataDir data;
    data.Write("scenes/one.json",
               R"({"objects":[{"name":"old","components":[{"type":"Recorder","label":"old"}]}]})");
    data.Write("scenes/two.json",
               R"({"objects":[{"name":"new","components":[{"type":"Recorder","label":"new"}]}]})");
    platform::World world(data.path());
    platform::GameObject* keeper = nullptr;
    Make(world, "keeper", &keeper);
    // Marked before the first load, as the keeper has to outlast two scene changes, through
    // LoadSceneNow and through LoadScene.
    world.KeepAcrossLoads(keeper);
    ASSERT_FALSE(world.LoadSceneNow("one"));
    world.Step(kFrame);
    world.LoadScene("two");
    world.Step(kFrame);
    // Both closing hooks of the old scene must come before the first hook of the new one, so the
    // two scenes never overlap.
    EXPECT_LT(journal.IndexOf("old:deactivate"), journal.IndexOf("new:create"));
    EXPECT_LT(journal.IndexOf("old:destroyed"), journal.IndexOf("new:create"));
    EXPECT_EQ(world.sceneName(), "two");
    EXPECT_NE(world.FindByName("keeper"), nullptr);
    EXPECT_FALSE(journal.Has("keeper:deactivate"));
}

TEST_F(Lifecycle, PendingCallsOfTheOldSceneAreDropped) {
    TempDataDir data;
    data.Write("scenes/one.json",
               R"({"objects":[{"name":"old","components":[{"type":"Recorder","label":"old"}]}]})");
    data.Write("scenes/two.json", R"({"objects":[]})");
    platform::World world(data.path());
    ASSERT_FALSE(world.LoadSceneNow("one"));
    world.Step(kFrame);
    // Due after half a second. The 60 frames below last a full second, so a call that survived the
    // scene change would have left its line.
    world.FindByName("old")->GetComponent<Recorder>()->Invoke("Tick", 0.5f);
    ASSERT_FALSE(world.LoadSceneNow("two"));
    for (int i = 0; i < 60; ++i)
        world.Step(kFrame);
    EXPECT_FALSE(journal.Has("old:tick"));
    // The call must be gone from the scheduler too, not just skipped because its component no
    // longer exists.
    EXPECT_EQ(world.scheduler().pendingCalls(), 0u);
}

}  // namespace
