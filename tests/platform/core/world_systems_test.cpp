#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/system.hpp"
#include "platform/core/world.hpp"
#include "support/temp_data_dir.hpp"

namespace {

// Notes each call; in its first BeginFrame it adds `spawn` more systems to the world, as a system made
// on first use (Preferences::Of from a button) does.
class Spawner : public platform::System {
  public:
    Spawner(std::vector<std::string>& log, std::string name, int spawn)
        : log_(log), name_(std::move(name)), spawn_(spawn) {}
    void BeginFrame(platform::World& world) override {
        log_.push_back(name_ + " begin");
        for (; spawn_ > 0; --spawn_)
            world.AddSystem(std::make_unique<Spawner>(log_, name_ + "+" + std::to_string(spawn_), 0));
    }
    void Present(platform::World&) override { log_.push_back(name_ + " present"); }

  private:
    std::vector<std::string>& log_;
    std::string name_;
    int spawn_;
};

// Enough systems added at once to move the vector: the frame goes on with every one of them, the new
// ones joining the frame they were added in.
TEST(WorldSystems, ASystemAddedWhileTheFrameRunsJoinsIt) {
    TempDataDir dir;
    platform::World world(dir.path());
    std::vector<std::string> log;
    world.AddSystem(std::make_unique<Spawner>(log, "a", 16));
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(log.size(), 1u + 16u + 17u);
    EXPECT_EQ(log[0], "a begin");
    EXPECT_EQ(log[1], "a+16 begin");
    EXPECT_EQ(log[16], "a+1 begin");
    EXPECT_EQ(log[17], "a present");
    EXPECT_EQ(log.back(), "a+1 present");
}

}  // namespace
