#pragma once
#include <cstdint>
#include <string>

namespace platform {
class World;
}

// The levels the game makes instead of reading them from data/scenes, by scene name:
// "generated-SEED", the level the generator makes from SEED; "daily-YYYYMMDD", the level of that day;
// "daily", today's (by the universal date, so that it is the same level for every player that day).
void InstallLevelMakers(platform::World& world);

// The seed of the level of a day, from its date written YYYYMMDD.
std::uint64_t DailySeed(int date);
// Today's date, YYYYMMDD, in universal time.
int TodaysDate();
std::string GeneratedSceneName(std::uint64_t seed);
std::string DailySceneName(int date);
