// Handles read their target's life through a plain pointer while the weak one holds: these go through
// every way a handle's target ends or a handle changes hands, with the memory freed under some of them.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/world.hpp"
#include "support/temp_data_dir.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Target : public platform::Component {};

TEST(Ref, ReadsAbsentOnceTheTargetIsDestroyedAndAfterItsMemoryIsFreed) {
    TempDataDir dir;
    platform::World world(dir.path());
    platform::GameObject* o = world.CreateObject("o");
    Target* t = o->AddComponent<Target>();
    platform::Ref<Target> handle(t);
    platform::Ref<platform::GameObject> objectHandle(o);
    platform::Ref<platform::Component> asBase(handle);
    EXPECT_EQ(handle.get(), t);
    EXPECT_EQ(objectHandle.get(), o);
    EXPECT_EQ(asBase.get(), t);

    world.Destroy(o);
    EXPECT_EQ(handle.get(), nullptr) << "absent at once";
    EXPECT_EQ(asBase.get(), nullptr);
    world.Step(kFrame);  // frees the object, its components and their life tokens
    EXPECT_EQ(handle.get(), nullptr) << "still absent with the memory gone";
    EXPECT_EQ(objectHandle.get(), nullptr);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(handle.raw(), t) << "the stored pointer stays for identity";
}

TEST(Ref, CopiesMovesAndReassignmentsKeepTheirOwnTarget) {
    TempDataDir dir;
    platform::World world(dir.path());
    Target* a = world.CreateObject("a")->AddComponent<Target>();
    Target* b = world.CreateObject("b")->AddComponent<Target>();
    platform::Ref<Target> first(a);
    platform::Ref<Target> copy = first;
    platform::Ref<Target> moved = std::move(first);
    EXPECT_EQ(copy.get(), a);
    EXPECT_EQ(moved.get(), a);
    copy = b;
    EXPECT_EQ(copy.get(), b);
    moved = nullptr;
    EXPECT_EQ(moved.get(), nullptr);
    std::vector<platform::Ref<Target>> many(64, platform::Ref<Target>(a));  // storage that moves as it grows
    for (int i = 0; i < 64; ++i)
        many.emplace_back(i % 2 ? a : b);
    world.Destroy(&a->gameObject());
    world.Step(kFrame);
    int alive = 0;
    for (const auto& h : many)
        alive += h ? 1 : 0;
    EXPECT_EQ(alive, 32) << "only the handles to b";
    EXPECT_EQ(copy.get(), b);
}

}  // namespace
