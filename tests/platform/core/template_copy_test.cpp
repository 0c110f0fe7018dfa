/*
 * Copies object trees, from live objects and from JSON templates, and checks where the references,
 * values, positions and active flags of the copies end up. Linker supplies references to objects,
 * to components and in a list; a reference into the copied tree must lead to its counterpart in
 * the copy, and one that leads outside must stay as it was. The last test uses Recorder and a
 * journal to follow the hooks of a dormant copy.
 */
#include <gtest/gtest.h>

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/template_library.hpp"
#include "support/recorder.hpp"
#include "support/temp_data_dir.hpp"

namespace {

// A component with references, to see where copies point.
class Linker : public platform::Component {
  public:
    platform::Ref<platform::GameObject> target;
    platform::Ref<Linker> peer;
    std::vector<platform::Ref<platform::GameObject>> others;
    int value = 1;
};

}  // namespace

// The names here are the keys used in the JSON below, such as "value" and "target", so renaming
// one breaks the template that sets it.
EVAC_DESCRIBE(Linker) {
    c.field("target", &Linker::target);
    c.field("peer", &Linker::peer);
    c.field("others", &Linker::others);
    c.field("value", &Linker::value);
}

namespace {

TEST(TemplateCopy, ReferencesInsideTheTreeLeadToTheCopyAndOthersAreKept) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    platform::GameObject* outside = world.CreateObject("outside");
    platform::GameObject* root = world.CreateObject("root");
    platform::GameObject* child = world.CreateObject("child", &root->transform());
    auto* rootLink = root->AddComponent<Linker>();
    auto* childLink = child->AddComponent<Linker>();
    rootLink->target = child;
    rootLink->peer = childLink;
    // One list holds both kinds: outside must be kept, while root must become the copy. The order
    // of the elements has to survive as well.
    rootLink->others = {outside, root};
    rootLink->value = 7;
    childLink->target = outside;

    platform::GameObject* copy = world.Instantiate(*root, {5, 0, 0});
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->transform().childCount(), 1);
    platform::GameObject* copiedChild = &copy->transform().GetChild(0)->gameObject();
    auto* copyLink = copy->GetComponent<Linker>();
    EXPECT_EQ(copyLink->value, 7);
    EXPECT_EQ(copyLink->target.get(), copiedChild);
    EXPECT_EQ(copyLink->peer.get(), copiedChild->GetComponent<Linker>());
    EXPECT_EQ(copyLink->others[0].get(), outside);
    EXPECT_EQ(copyLink->others[1].get(), copy);
    EXPECT_EQ(copiedChild->GetComponent<Linker>()->target.get(), outside);
    EXPECT_FLOAT_EQ(copy->transform().position().x, 5.0f);
}

TEST(TemplateCopy, TemplatesFromDataAreCopiedWithTheirAuthoredValues) {
    TempDataDir data;
    data.Write("templates/pair.json",
               R"({"object":{"name":"pair","components":[{"type":"Linker","value":3,"target":"b"}],
        "children":[{"id":"b","name":"b","position":[1,2]}]}})");
    platform::World world(data.path());
    platform::Template t{world.templates().Get("pair"), "pair"};
    platform::GameObject* a = world.Instantiate(t, {10, 0, 0});
    platform::GameObject* b = world.Instantiate(t, {20, 0, 0});
    auto* la = a->GetComponent<Linker>();
    auto* lb = b->GetComponent<Linker>();
    EXPECT_EQ(la->value, 3);
    EXPECT_EQ(la->target.get(), &a->transform().GetChild(0)->gameObject());
    EXPECT_EQ(lb->target.get(), &b->transform().GetChild(0)->gameObject());
    // The child's authored position is local: 10 + 1 = 11 on x for the first copy, and 0 + 2 = 2
    // on y for the second.
    EXPECT_FLOAT_EQ(la->target->transform().position().x, 11.0f);
    EXPECT_FLOAT_EQ(lb->target->transform().position().y, 2.0f);
    EXPECT_FALSE(t.root->live()) << "the template itself never goes live";
}

TEST(TemplateCopy, AnInactiveTemplateGivesAnInactiveCopy) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    platform::GameObject* root = world.CreateObject("root");
    // Only the root's own flag is off. The copy must take that flag over, since it has no inactive
    // parent that could hide it.
    root->SetActive(false);
    platform::GameObject* copy = world.Instantiate(*root);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->activeInHierarchy());
}

// A dormant copy (what pools make) has run the creation hooks of its whole tree and nothing else; its
// first activation runs the activation and start hooks once, and never creation again.
TEST(TemplateCopy, ADormantCopyIsCreatedButNotActivatedUntilFirstShown) {
    TempDataDir data;
    data.Write("templates/pair.json", R"({"object":{"name":"pair",
        "components":[{"type":"Recorder","label":"root"}],
        "children":[{"name":"child","components":[{"type":"Recorder","label":"child"}]}]}})");
    platform::World world(data.path());
    const platform::Template pair{world.templates().Get("pair"), "pair"};
    Journal journal;
    CurrentJournal() = &journal;
    platform::GameObject* copy = world.InstantiateDormant(pair, {2.0f, 3.0f, 0.0f});
    // A whole frame passes before the checks, so the absence of start and activate lines is not
    // just a matter of no frame having run.
    world.Step(1.0f / 60);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    // The child is off only because the root above it is.
    EXPECT_FALSE(copy->transform().children().front()->activeInHierarchy());
    EXPECT_EQ(copy->transform().position().x, 2.0f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"root:create", "child:create"}));

    journal.lines.clear();
    copy->SetActive(true);
    world.Step(1.0f / 60);
    // The journal is declared after the world and is destroyed before it, so the pointer has to be
    // cleared before the test ends. Otherwise a hook run during the world's teardown would write
    // to a dead journal.
    CurrentJournal() = nullptr;
    EXPECT_EQ(journal.Count("root:create") + journal.Count("child:create"), 0);
    EXPECT_EQ(journal.Count("root:activate"), 1);
    EXPECT_EQ(journal.Count("child:activate"), 1);
    EXPECT_EQ(journal.Count("root:start"), 1);
    EXPECT_EQ(journal.Count("child:start"), 1);
}

}  // namespace
