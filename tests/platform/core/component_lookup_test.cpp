// Component lookups answer from the world's memory of earlier casts: the answers must be those of
// dynamic_cast, the first time and every time after, whatever the class layout.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/world.hpp"
#include "support/temp_data_dir.hpp"

namespace {

class Base : public platform::Component {};
class Derived : public Base {
  public:
    // A value other than zero, so that reading it through a wrongly placed pointer is likely to be
    // noticed.
    int payload = 7;
};
// An interface beside Component, as the interface's pointer targets are.
class Sensing {
  public:
    virtual ~Sensing() = default;
    virtual int Sense() const = 0;
};
// Component comes first and Sensing second, so a cast to the interface moves the pointer while a
// cast to Component need not.
class Mixed : public platform::Component, public Sensing {
  public:
    int Sense() const override { return 1; }
};
// Component not first in the layout, so that both casts move the pointer.
class Padding {
  public:
    virtual ~Padding() = default;
    double pad[3] = {};
};
// With Padding in front, Component and Derived do not lie at the start of the object, and neither
// does Sensing. A remembered answer therefore has to keep how far the pointer moves, not just
// whether the cast succeeds.
class Shifted : public Padding, public Derived, public Sensing {
  public:
    int Sense() const override { return 2; }
};

template <class T>
void ExpectSameAsDynamicCast(const platform::GameObject& o) {
    // The first pass may have to work the answers out; the later two ask again for what is already
    // remembered.
    for (int pass = 0; pass < 3; ++pass) {
        T* expected = nullptr;
        // Finds the first match in component order. When none matches, the last assignment leaves
        // null, which is the answer expected then.
        for (const auto& c : o.components())
            if ((expected = dynamic_cast<T*>(c.get()))) break;
        EXPECT_EQ(o.GetComponent<T>(), expected) << o.name() << ", pass " << pass;
        // A new vector for each pass, since GetComponents adds to what the vector holds.
        std::vector<T*> all;
        o.GetComponents(all);
        std::vector<T*> expectedAll;
        for (const auto& c : o.components())
            if (T* t = dynamic_cast<T*>(c.get())) expectedAll.push_back(t);
        EXPECT_EQ(all, expectedAll) << o.name() << ", pass " << pass;
    }
}

TEST(ComponentLookup, AnswersAsDynamicCastForEveryLayout) {
    TempDataDir dir;
    platform::World world(dir.path());
    std::vector<platform::GameObject*> objects;
    objects.push_back(world.CreateObject("base"));
    objects.back()->AddComponent<Base>();
    objects.push_back(world.CreateObject("derived"));
    objects.back()->AddComponent<Derived>();
    objects.push_back(world.CreateObject("mixed"));
    objects.back()->AddComponent<Mixed>();
    objects.push_back(world.CreateObject("shifted"));
    objects.back()->AddComponent<Shifted>();
    // Several components here answer to the same type. For Base the first match is the plain Base,
    // as Mixed before it is none; for Sensing it is Mixed, with Shifted after it.
    objects.push_back(world.CreateObject("all"));
    objects.back()->AddComponent<Mixed>();
    objects.back()->AddComponent<Base>();
    objects.back()->AddComponent<Shifted>();
    objects.back()->AddComponent<Derived>();
    // Every object is asked for every type, so refusals are remembered and tested as well as
    // matches.
    for (const platform::GameObject* o : objects) {
        ExpectSameAsDynamicCast<Base>(*o);
        ExpectSameAsDynamicCast<Derived>(*o);
        ExpectSameAsDynamicCast<Mixed>(*o);
        ExpectSameAsDynamicCast<Shifted>(*o);
        ExpectSameAsDynamicCast<Sensing>(*o);
        ExpectSameAsDynamicCast<platform::Component>(*o);
    }
    // Found through a remembered answer, the parts are usable.
    const platform::GameObject& shifted = *objects[3];
    // Calling through the pointer goes further than comparing it: Sense() and payload give 2 and 7
    // only if it points at the right part of the object.
    ASSERT_NE(shifted.GetComponent<Sensing>(), nullptr);
    EXPECT_EQ(shifted.GetComponent<Sensing>()->Sense(), 2);
    ASSERT_NE(shifted.GetComponent<Derived>(), nullptr);
    EXPECT_EQ(shifted.GetComponent<Derived>()->payload, 7);
}

// What a walk over every object, by creation, and its components finds.
template <class T>
std::vector<T*> Walked(const std::vector<platform::GameObject*>& objects, bool includeInactive) {
    std::vector<T*> out;
    // Objects that are destroyed but not yet freed are skipped even when inactive ones are wanted.
    // The results of all objects gather in one vector, in object order and then in component
    // order.
    for (const platform::GameObject* o : objects)
        if (o->alive() && (includeInactive || o->activeInHierarchy())) o->GetComponents(out);
    return out;
}

template <class T>
void ExpectFoundAsWalked(const platform::World& world, const std::vector<platform::GameObject*>& objects,
                         const char* when) {
    // Compares the world's search with the plain walk, both without and with inactive objects. The
    // vectors must be equal element by element, so the order counts too.
    for (const bool inactive : {false, true}) {
        std::vector<T*> found;
        world.FindObjectsOfType(found, inactive);
        EXPECT_EQ(found, Walked<T>(objects, inactive)) << when << (inactive ? ", inactive included" : "");
    }
}

TEST(ComponentLookup, FindsObjectsOfATypeInTheOrderOfAWalkOverEveryObject) {
    TempDataDir dir;
    platform::World world(dir.path());
    std::vector<platform::GameObject*> objects;  // by creation, as the world keeps them
    // Records each object as it is created, which keeps `objects` in the order the walk relies on.
    const auto make = [&](const char* name, platform::Transform* parent = nullptr) {
        objects.push_back(world.CreateObject(name, parent));
        return objects.back();
    };
    platform::GameObject* first = make("first");
    first->AddComponent<Derived>();
    platform::GameObject* second = make("second");
    second->AddComponent<Mixed>();
    second->AddComponent<Base>();
    platform::GameObject* child = make("child", &second->transform());
    child->AddComponent<Shifted>();
    platform::GameObject* third = make("third");
    third->AddComponent<Base>();
    third->AddComponent<Shifted>();
    // A component added later to an older object is found with that object, not after the newer ones.
    first->AddComponent<Mixed>();
    // The newest Base component sits on the oldest object. A list kept by the time components were
    // added would put it last, while the walk finds it first.
    first->AddComponent<Base>();
    platform::GameObject* fourth = make("fourth");
    fourth->AddComponent<Derived>();
    // Runs after each change below, so an answer remembered from before the change would be
    // caught.
    const auto expectAll = [&](const char* when) {
        ExpectFoundAsWalked<Base>(world, objects, when);
        ExpectFoundAsWalked<Derived>(world, objects, when);
        ExpectFoundAsWalked<Mixed>(world, objects, when);
        ExpectFoundAsWalked<Shifted>(world, objects, when);
        ExpectFoundAsWalked<Sensing>(world, objects, when);
    };
    expectAll("at first");

    second->SetActive(false);  // and its child with it
    expectAll("with an inactive tree");
    // The object is no longer alive, but its memory lasts until the step, so the walk may still
    // ask it.
    world.Destroy(third);
    expectAll("just destroyed");
    world.Step(1.0f / 60.0f);
    // The step freed the object, so its pointer has to leave the list before the next walk reads
    // it.
    std::erase(objects, third);
    expectAll("after the frame freed it");
    // Brings back `second` and its child at their old places, while the new object belongs at the
    // end.
    second->SetActive(true);
    make("fifth")->AddComponent<Shifted>();
    expectAll("with a new object");
}

// Each number makes a class of its own, which gives the table many distinct types cheaply.
template <int N>
class Numbered : public platform::Component {};

// The fold over the comma runs from left to right, so Numbered<0> is added first and Numbered<N>
// ends up at index N.
template <int... N>
void AddNumbered(platform::GameObject& o, std::integer_sequence<int, N...>) {
    (o.AddComponent<Numbered<N>>(), ...);
}

// Counts how many of the numbered classes the object has, with one lookup for each.
template <int... N>
int CountFound(const platform::GameObject& o, std::integer_sequence<int, N...>) {
    return ((o.GetComponent<Numbered<N>>() != nullptr ? 1 : 0) + ...);
}

// Many more pairs of classes than the table starts with: it grows and keeps every answer.
TEST(ComponentLookup, KeepsItsAnswersAsTheTableGrows) {
    TempDataDir dir;
    platform::World world(dir.path());
    constexpr auto kAll = std::make_integer_sequence<int, 48>{};
    constexpr auto kHalf = std::make_integer_sequence<int, 24>{};
    platform::GameObject* full = world.CreateObject("full");
    AddNumbered(*full, kAll);
    platform::GameObject* half = world.CreateObject("half");
    AddNumbered(*half, kHalf);
    // Repeated so that answers stored before the table grew are asked for again afterwards.
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(CountFound(*full, kAll), 48) << "pass " << pass;
        // The 24 classes this object lacks must go on being answered with null.
        EXPECT_EQ(CountFound(*half, kAll), 24) << "pass " << pass;
        // Index 47 is the last component added, so this lookup has to pass over the 47 before it.
        EXPECT_EQ(full->GetComponent<Numbered<47>>(),
                  dynamic_cast<Numbered<47>*>(full->components()[47].get()));
        EXPECT_EQ(half->GetComponent<Numbered<47>>(), nullptr);
    }
    // A search that stops at its match tries n + 1 components for class n, which gives 1 + 2 + ...
    // + 48 = 1176 pairs on the full object. That is just above the bound of 48 * 48 / 2 = 1152;
    // the half object repeats pairs already met.
    EXPECT_GT(world.casts().size(), 48u * 48u / 2u);
}

}  // namespace
