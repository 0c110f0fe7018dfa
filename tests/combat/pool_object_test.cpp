/*
 * Checks how a pool makes, lends and takes back copies of a template. The objectList holds just
 * the free copies: getPoolItem removes one and activates it, TakeBack returns it, and madeCount
 * covers free and lent copies together. The fixture writes a small template whose Recorder
 * component reports its hooks to the current Journal, which shows when copies wake.
 */
#include "combat/pool_object.hpp"

#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "platform/scenes/template_library.hpp"
#include "support/recorder.hpp"
#include "support/temp_data_dir.hpp"

namespace {

class PoolTest : public ::testing::Test {
  protected:
    PoolTest() {
        data.Write("templates/puff.json",
                   R"({"object":{"name":"puff","components":[{"type":"Recorder","label":"puff"}]}})");
        // Created after the template file is written, so the file is there when the world is asked
        // for it.
        world = std::make_unique<platform::World>(data.path());
        auto* holder = world->CreateObject("pool");
        // Stays inactive until the count and the template are set, since the pool makes its copies
        // from them when it starts.
        holder->SetActive(false);
        pool = holder->AddComponent<PoolObject>();
        pool->poolCount = 2;
        pool->objectPrefab = {world->templates().Get("puff"), "puff"};
        holder->SetActive(true);
        world->Step(1.0f / 60);
    }
    // Declared before the world, so the directory is removed only after the world has gone.
    TempDataDir data;
    std::unique_ptr<platform::World> world;
    PoolObject* pool = nullptr;
};

TEST_F(PoolTest, StartMakesInactiveCopiesUnderThePool) {
    ASSERT_EQ(pool->objectList.size(), 2u);
    for (auto* item : pool->objectList) {
        EXPECT_FALSE(item->activeSelf());
        EXPECT_EQ(item->transform().parent(), &pool->transform());
    }
}

TEST_F(PoolTest, ItemsAreActivatedBeforeTheCallerGetsThem) {
    Journal journal;
    // Set just around the call, so only this item's hooks are recorded. It is cleared again
    // because the journal is a local variable and the pointer would outlive it.
    CurrentJournal() = &journal;
    platform::GameObject* item = pool->getPoolItem();
    CurrentJournal() = nullptr;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->activeInHierarchy());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"puff:reset", "puff:activate"}));
}

TEST_F(PoolTest, AnEmptyPoolGrowsWithAnActiveCopyUnderThePool) {
    auto* a = pool->getPoolItem();
    auto* b = pool->getPoolItem();
    // The pool was made with two copies, so this third request finds it empty.
    auto* c = pool->getPoolItem();
    EXPECT_TRUE(a && b && c);
    EXPECT_TRUE(c->activeInHierarchy());
    EXPECT_EQ(c->transform().parent(), &pool->transform());
    pool->TakeBack(a);
    pool->TakeBack(b);
    pool->TakeBack(c);
    EXPECT_EQ(pool->objectList.size(), 3u) << "one more than poolCount";
}

// A demand beyond the data's size is met in a few growth steps of half the pool each, not one copy per
// call; the free list has room for every copy, so handing them all back never reallocates it.
TEST_F(PoolTest, ADryPoolGrowsByHalfItsSizeAtOnce) {
    // Both numbers are running totals: copies out so far and copies made so far.
    struct Case {
        int taken, made;
    };
    std::vector<platform::GameObject*> out;
    // Half of the copies made, rounded down, is added each time the pool is dry: 2 grows by 1 to
    // 3, 4 by 2 to 6, 9 by 4 to 13 and 13 by 6 to 19.
    for (const Case& c :
         {Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{5, 6}, Case{7, 9}, Case{10, 13}, Case{14, 19}}) {
        while (static_cast<int>(out.size()) < c.taken)
            out.push_back(pool->getPoolItem());
        EXPECT_EQ(pool->madeCount(), c.made) << "after taking " << c.taken;
        // What is free is what was made less what is out: after 14 taken of 19, 5 remain.
        EXPECT_EQ(static_cast<int>(pool->objectList.size()), c.made - c.taken);
    }
    // A vector that reallocates moves its storage, so an unchanged address after all the returns
    // proves the room was there beforehand.
    const auto* storage = pool->objectList.data();
    const std::size_t capacity = pool->objectList.capacity();
    EXPECT_GE(capacity, static_cast<std::size_t>(pool->madeCount()));
    for (auto* item : out) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->activeInHierarchy());
        pool->TakeBack(item);
    }
    EXPECT_EQ(static_cast<int>(pool->objectList.size()), pool->madeCount());
    if (capacity > 0) {
        EXPECT_EQ(pool->objectList.data(), storage) << "the free list was reallocated";
    }
}

TEST_F(PoolTest, HandingAnItemBackTwiceNeverHandsItOutTwice) {
    auto* a = pool->getPoolItem();
    pool->TakeBack(a);
    // If this second return were listed, the same copy would be free twice and the next two
    // requests could both receive it.
    pool->TakeBack(a);
    auto* first = pool->getPoolItem();
    auto* second = pool->getPoolItem();
    // Goes one beyond the two copies, so the growth after a double return is checked as well.
    auto* third = pool->getPoolItem();
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_NE(first, third);
}

TEST_F(PoolTest, AReturnedItemKeepsItsParent) {
    auto* a = pool->getPoolItem();
    auto* elsewhere = world->CreateObject("elsewhere");
    a->transform().SetParent(&elsewhere->transform());
    pool->TakeBack(a);
    auto* again = pool->getPoolItem();
    // The copy returned last is handed out first, although another was free all along.
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->transform().parent(), &elsewhere->transform());
}

// Copies are made dormant, at the start and when the pool runs dry: no activation hook runs (none can
// draw a random number or start a timer), so the number of copies a scene asks for never changes a
// seeded run.
TEST_F(PoolTest, MakingCopiesActivatesNothingAndDrawsNoRandomNumber) {
    auto* holder = world->CreateObject("big pool");
    holder->SetActive(false);
    auto* big = holder->AddComponent<PoolObject>();
    big->poolCount = 5;
    big->objectPrefab = {world->templates().Get("puff"), "puff"};
    // A copy of the generator in its present state. Both draw once at the end, and the numbers
    // agree only if the world's own drew nothing in between.
    platform::Random before = world->random();
    Journal journal;
    CurrentJournal() = &journal;
    holder->SetActive(true);
    world->Step(1.0f / 60);
    for (int i = 0; i < 5; ++i)
        big->getPoolItem();
    // Drops the records of the first five copies, so the counts below cover the growth alone.
    journal.lines.clear();
    big->getPoolItem();  // dry: grows
    CurrentJournal() = nullptr;
    // Five copies and half of five, rounded down to 2.
    EXPECT_EQ(big->madeCount(), 7);
    EXPECT_EQ(journal.Count("puff:activate"), 1) << "only the copy handed out";
    // A copy made active and then switched off would leave a line here.
    EXPECT_EQ(journal.Count("puff:deactivate"), 0);
    EXPECT_EQ(world->random().NextU32(), before.NextU32());
}

}  // namespace
