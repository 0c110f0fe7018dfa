// The whole game as a player gets it, a level a test (so that the levels run side by side): from the main
// menu, over a fresh store for the first level and over the store a player has after winning the levels
// before it for the others, every menu pressed the way a click presses it, the level played by the
// built-in player, its win screen's Next pressed to the next level's start or, after the last, to the
// closing screen. Nothing here names what a level holds: a redrawn level needs no change to the test,
// only, at worst, another seed the built-in player wins it on (kSeed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/missions_manager.hpp"
#include "game/save_load.hpp"
#include "game/scene_controller.hpp"
#include "game_flow.hpp"
#include "level/autoplay.hpp"
#include "platform/ads/ads_system.hpp"
#include "platform/core/component.hpp"
#include "platform/core/log.hpp"
#include "platform/input/pointer.hpp"
#include "platform/ui/pointer_target.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/shipped_levels.hpp"
#include "zombies/base_zombie_controller.hpp"

namespace {

using Names = std::vector<std::string>;

// A player at the menus: clicks the controls named, in order, each once it has been shown for a moment
// (as a person reads before clicking); an interstitial that covers the screen is closed first by a click
// on its close control. Looks around four times a second, not every frame, so that a long level costs
// the search nothing.
class MenuPlayer : public platform::Input::Feeder {
  public:
    explicit MenuPlayer(Names clicks) : clicks_(std::move(clicks)) {}

    void Feed(platform::World& world) override {
        sinceLook_ += world.time().unscaledDeltaTime;
        if (sinceLook_ < kLookEvery) return;
        sinceLook_ = 0.0;
        platform::AdsSystem& ads = platform::AdsSystem::Of(world);
        if (ads.coversScreen()) {
            if (const auto close = ads.closeRect()) {
                auto& input = platform::Input::Of(world);
                const float x = close->x + close->w * 0.5f, y = close->y + close->h * 0.5f;
                input.PointerDown(platform::kMousePointer, x, y);
                input.PointerUp(platform::kMousePointer, x, y);
                ++adsClosed;
            }
            return;
        }
        if (next_ >= clicks_.size()) return;
        platform::GameObject* control = ShownControl(world, clicks_[next_]);
        shownFor_ = control ? shownFor_ + kLookEvery : 0.0;
        if (!control || shownFor_ < kReadFor) return;
        if (platform::UiSystem::Of(world).Click(*control)) {
            ++next_;
            shownFor_ = 0.0;
        }
    }
    std::size_t clicked() const { return next_; }
    int adsClosed = 0;

  private:
    static constexpr double kLookEvery = 0.25;  // seconds of real time
    static constexpr double kReadFor = 0.5;     // seconds a control is seen before it is clicked

    static platform::GameObject* ShownControl(platform::World& world, const std::string& name) {
        const auto& ui = platform::UiSystem::Of(world);
        std::vector<platform::Component*> components;
        world.FindObjectsOfType<platform::Component>(components);
        for (platform::Component* c : components)
            if (c->gameObject().name() == name && dynamic_cast<platform::PointerTarget*>(c) &&
                ui.IsShown(c->gameObject()))
                return &c->gameObject();
        return nullptr;
    }

    Names clicks_;
    std::size_t next_ = 0;
    double sinceLook_ = 0.0;
    double shownFor_ = 0.0;
};

const int kLevels = test_support::ShippedLevelCount();  // scenes "0" to the last, read from the data
constexpr double kLongestLevel = 300.0;                 // seconds of real time to win one level
constexpr double kLongestRun = kLongestLevel + 60.0;    // and the menus around it
// The built-in player wins every level on Normal on this seed, each started from the menus; a change to
// a level or to the player may call for another (EVAC_FULL_GAME_SEED tries one).
constexpr std::uint64_t kSeed = 87;

// Where the game stands when a level goes on too long: what its counters say, where the soldier and the
// helicopter are, and how many zombies are about.
std::string Stuck(GameFlow& game, int level) {
    std::string out = "level " + std::to_string(level) + " not won in " +
                      std::to_string(static_cast<int>(kLongestLevel)) + " s";
    const SceneController* scene = SceneController::Registered(game.world);
    if (const MissionsManager* missions = scene ? scene->missionManager.get() : nullptr)
        out += "; kills " + std::to_string(missions->killedZombies) + ", samples " +
               std::to_string(missions->collectedExamples);
    if (const auto* soldier = game.world.FindObjectOfType<MyPlayerController>(true)) {
        const platform::Vec3 p = soldier->transform().position();
        out += "; soldier at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + "), health " +
               std::to_string(soldier->Health());
    }
    if (const platform::GameObject* h = game.world.FindWithTag("Helicopter"))
        out += "; helicopter at x " + std::to_string(h->transform().position().x);
    if (const nlohmann::json* h = game.world.trace().Last("helicopter"))
        out += " (last: " + h->value("action", "") + ")";
    std::vector<BaseZombieController*> zombies;
    game.world.FindObjectsOfType(zombies);
    out += "; " + std::to_string(zombies.size()) + " zombies about";
    return out;
}

// The store a player has after winning levels 0 to level - 1 on Normal, one after the other (what the
// game saves at each win).
void WonBefore(platform::SettingsStore& store, int level) {
    if (level == 0) return;
    for (int won = 0; won < level; ++won)
        store.SetInt(SaveLoad::kLevelMarkPrefix + std::to_string(won), 1);
    store.SetInt(SaveLoad::kCurrentLevel, level - 1);
    store.SetInt(SaveLoad::kMaxLevel, level);
    store.SetInt(SaveLoad::kDifficulty, 0);
}

class FullGame : public ::testing::TestWithParam<int> {};

TEST_P(FullGame, FromTheMainMenuThroughTheLevelToTheNext) {
    const int level = GetParam();
    const bool last = level == kLevels - 1;
    platform::LogCapture log;
    platform::SettingsStore store;
    WonBefore(store, level);
    const char* seed = std::getenv("EVAC_FULL_GAME_SEED");
    GameFlow game(store, seed ? std::stoull(seed) : kSeed);
    // The first level: new game (no question on a fresh store: there is no progress to lose), Normal, the
    // story, the first level in the list, its briefing's Play. A later one: Continue, that level in the
    // list, Play. Then the win screen's Next leads to the next level's briefing (its Play starts it), and
    // after the last one to the closing screen.
    const std::string button = "Level" + std::to_string(level + 1) + "Button";
    Names clicks =
        level == 0 ? Names{"NewGameButton", "NormalButton", "StoryYesButton", button, "StartMissionButton"}
                   : Names{"ContinueButton", button, "StartMissionButton"};
    clicks.push_back("Next");
    if (!last) clicks.push_back("StartMissionButton");
    MenuPlayer menus(clicks);
    platform::Input::Of(game.world).AddFeeder(&menus);
    game.Start("MainMenu");
    // As --autoplay does: one built-in player, kept across the scene loads.
    platform::GameObject* holder = game.world.CreateObject("Autoplay");
    game.world.KeepAcrossLoads(holder);
    holder->AddComponent<Autoplay>();

    // A lost level ends the test there (the failure screen has no Next to press), and so does one that
    // is neither won nor lost in kLongestLevel.
    const std::string after = last ? "Finish" : std::to_string(level + 1);
    std::size_t read = 0;
    int playing = -1;        // the level being played, -1 before and after it
    double startedAt = 0.0;  // real seconds, when it started
    bool nextStarted = false;
    while (!nextStarted && game.world.time().unscaledTime < kLongestRun) {
        game.world.Step(1.0f / 60.0f);
        const double now = game.world.time().unscaledTime;
        const auto& lines = game.world.trace().captured();
        for (; read < lines.size(); ++read) {
            const std::string event = lines[read].value("event", "");
            ASSERT_NE(event, "level_failed") << "level " << lines[read].value("level", -1) << " was lost at "
                                             << now - startedAt << " s of play";
            if (event == "level_started" && lines[read].value("level", -1) == level) {
                playing = level;
                startedAt = now;
            }
            if (event == "level_won") playing = -1;
            if (event == "scene_loaded" && lines[read].value("scene", "") == after) nextStarted = true;
        }
        ASSERT_FALSE(playing >= 0 && now - startedAt > kLongestLevel) << Stuck(game, playing);
    }
    game.RunTo(game.world.time().unscaledTime + 1.0);  // the closing screen, or the next level's start

    Names scenes = level == 0 ? Names{"MainMenu", "Story", "Levels", "Loading", "0"}
                              : Names{"MainMenu", "Levels", "Loading", std::to_string(level)};
    if (!last) scenes.push_back("Levels");  // the next level's briefing
    scenes.push_back("Loading");
    scenes.push_back(after);
    EXPECT_EQ(game.Events("scene_loaded", "scene"), scenes);
    EXPECT_EQ(menus.clicked(), clicks.size()) << "every click found its control";

    // The level started on Normal and won; the next one started on Normal after it.
    Names won, started;
    for (const auto& line : game.world.trace().captured()) {
        const std::string event = line.value("event", "");
        if (event == "level_won") won.push_back(std::to_string(line.value("level", -1)));
        if (event == "level_started")
            started.push_back(std::to_string(line.value("level", -1)) + "@" +
                              std::to_string(line.value("difficulty", -1)));
    }
    EXPECT_EQ(won, Names{std::to_string(level)});
    Names expectStarted{std::to_string(level) + "@0"};
    if (!last) expectStarted.push_back(std::to_string(level + 1) + "@0");
    EXPECT_EQ(started, expectStarted);
    // The interstitials after the third, sixth and ninth level came and, drawn by nothing on the desktop,
    // went at once (a drawn one would have been closed as a player closes them).
    const int interstitials = level == 2 || level == 5 || level == 8 ? 1 : 0;
    const Names ads = game.Ads();
    EXPECT_EQ(std::count(ads.begin(), ads.end(), "interstitial show"), interstitials);
    EXPECT_EQ(std::count(ads.begin(), ads.end(), "interstitial close"), interstitials);
    EXPECT_EQ(menus.adsClosed, 0);
    for (const auto& line : log.lines())
        EXPECT_NE(line.level, platform::LogLevel::error) << line.text;
    EXPECT_EQ(store.GetInt("max_level"), level + 1);
    if (!last) return;

    const Names screens = game.Events("screen", "name");
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back(), "Finish");
    EXPECT_EQ(game.world.sceneName(), "Finish");
    EXPECT_TRUE(game.Shown("Finish"));

    // Back at the main menu, a new game now asks first, since there is progress to lose; yes empties the
    // store and goes on to the difficulty.
    MenuPlayer again({"FinishMenuButton", "NewGameButton", "NewGameQuestionYesButton"});
    platform::Input::Of(game.world).AddFeeder(&again);
    game.RunTo(game.world.time().unscaledTime + 5.0);
    EXPECT_EQ(again.clicked(), 3u);
    EXPECT_EQ(game.world.sceneName(), "MainMenu");
    const Names later = game.Events("screen", "name");
    EXPECT_EQ(Names(later.end() - 3, later.end()), (Names{"MainMenu", "NewGameQuestion", "Difficulty"}));
    EXPECT_FALSE(store.HasKey("max_level"));
}

INSTANTIATE_TEST_SUITE_P(Levels, FullGame, ::testing::Range(0, kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
