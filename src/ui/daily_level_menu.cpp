/*
 * Fills and shows the briefing of the daily level, and starts that level on request. Open
 * generates the level from the day's seed just to read its mission's goals, and remembers the
 * date; Play turns that date into a scene name to load. Each text is optional, and an unset one is
 * skipped.
 */
#include "ui/daily_level_menu.hpp"

#include "game/daily_level.hpp"
#include "game/game_manager.hpp"
#include "game/level_generator.hpp"
#include "game/level_makers.hpp"
#include "game/mission.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "ui/menu_calls.hpp"

EVAC_DESCRIBE(DailyLevelMenu) {
    c.base<BaseMenu>();
    c.field("briefing", &DailyLevelMenu::briefing);
    c.field("dateText", &DailyLevelMenu::dateText);
    c.field("killText", &DailyLevelMenu::killText);
    c.field("sampleText", &DailyLevelMenu::sampleText);
    c.field("difficultyText", &DailyLevelMenu::difficultyText);
    c.field("bestText", &DailyLevelMenu::bestText);
    c.field("difficultyNames", &DailyLevelMenu::difficultyNames);
    c.op("Open", &DailyLevelMenu::Open);
    c.op("Play", &DailyLevelMenu::Play);
    c.op("Close", &DailyLevelMenu::Close);
}

namespace {
void Set(const platform::Ref<platform::Text>& text, const std::string& value) {
    // Widens char by char, which is right for ASCII only.
    if (platform::Text* t = text.get()) t->text = std::u16string(value.begin(), value.end());
}
}  // namespace

void DailyLevelMenu::Open() {
    menus::Click(world());
    date_ = TodaysDate();
    // The date is one number, year first: 20240307 splits into 2024, 0, 3, 0, 7 and reads
    // "2024-03-07". Taking month and day digit by digit keeps their leading zeros.
    Set(dateText, std::to_string(date_ / 10000) + "-" + std::to_string(date_ / 1000 % 10) +
                      std::to_string(date_ / 100 % 10) + "-" + std::to_string(date_ / 10 % 10) +
                      std::to_string(date_ % 10));
    try {
        const GeneratedLevel level = GenerateLevel(world().dataDir(), DailySeed(date_));
        if (const Mission* m = world().assets().Get<Mission>(level.mission)) {
            Set(killText, std::to_string(m->killZombiesMission));
            Set(sampleText, std::to_string(m->collectExamplesMission));
        }
    } catch (const platform::DataError& e) {
        // A level that cannot be generated blanks both goals, so none from an earlier opening
        // remain, and the briefing still opens.
        platform::Log::Error(e.what());
        Set(killText, "");
        Set(sampleText, "");
    }
    const auto difficulty = static_cast<std::size_t>(GameManager::Of(world()).currentLevelOfDifficulty);
    // An index beyond the names shows an empty text; a negative one becomes huge in the cast and
    // ends there too.
    Set(difficultyText, difficulty < difficultyNames.size() ? difficultyNames[difficulty] : "");
    Set(bestText, DailyLevel::ShowTime(DailyLevel::BestMilliseconds(world().store(), date_)));
    if (platform::Canvas* c = briefing.get()) c->Show(true);
}

void DailyLevelMenu::Play() {
    menus::Click(world());
    // The date shown in the briefing wins, even if the day has changed since; 0 means Open has not
    // run yet.
    world().LoadScene(DailySceneName(date_ ? date_ : TodaysDate()));
}

void DailyLevelMenu::Close() {
    menus::Click(world());
    if (platform::Canvas* c = briefing.get()) c->Show(false);
}
