/*
 * Works out on every frame how many kills are left once the samples are in, and touches the label
 * only when that number changes. The start hook first grows the label's storage by writing and
 * clearing a sample line, then runs the frame step once so that the label is right from the
 * beginning. Fill does the writing for that sample, for the frames and for Line.
 */
#include "ui/last_goal_text.hpp"

#include "game/mission.hpp"
#include "game/missions_manager.hpp"
#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"

EVAC_DESCRIBE(LastGoalText) {
    c.field("label", &LastGoalText::label).field("format", &LastGoalText::format);
    c.field("formatOne", &LastGoalText::formatOne);
}

std::u16string LastGoalText::Line(int n) const {
    std::u16string out;
    Fill(n, out);
    return out;
}

void LastGoalText::Fill(int n, std::u16string& out) const {
    // In place, so that a line changed mid-level takes no storage once `out` has room for it.
    const std::u16string& pattern = n == 1 && !formatOne.empty() ? formatOne : format;
    // Digits are stored lowest first, so 42 becomes '2', '4' and is read backwards below. Twelve
    // places are enough for a 32-bit int, a negative n counts as 0, and the count == 0 test gives
    // 0 its one digit.
    char16_t digits[12];
    int count = 0;
    for (int v = n < 0 ? 0 : n; count == 0 || v > 0; v /= 10)
        digits[count++] = static_cast<char16_t>(u'0' + v % 10);
    // `out` must not be format or formatOne themselves, since the pattern is read after this
    // clear.
    out.clear();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 3, u"{n}") == 0) {
            for (int d = count - 1; d >= 0; --d)
                out.push_back(digits[d]);
            i += 2;
        } else {
            out.push_back(pattern[i]);
        }
    }
}

void LastGoalText::OnStart() {
    // OnFrame never works out -1, so its first pass cannot return early and sets the label's
    // enabled state even when nothing is left.
    shown_ = -1;
    // Room for the longest line in the text and its drawing caches, made now rather than in play.
    if (platform::Text* text = label.get()) {
        const MissionsManager* missions = SceneController::Of(world()).missionManager.get();
        const Mission* mission = missions ? missions->currentMission : nullptr;
        Fill(mission ? mission->killZombiesMission : 100, text->text);
        text->text.reserve(text->text.size() + 8);
        (void)text->utf8();
        text->text.clear();
        (void)text->utf8();
    }
    OnFrame();
}

void LastGoalText::OnFrame() {
    const SceneController& level = SceneController::Of(world());
    const MissionsManager* missions = level.missionManager.get();
    const Mission* mission = missions ? missions->currentMission : nullptr;
    int left = 0;
    if (missions && mission && missions->exampleMissionCompleted && !missions->zombieMissionCompleted &&
        !level.levelOver())
        left = mission->killZombiesMission - missions->killedZombies;
    // Kills past the goal, such as 12 of 10, give -2 and count as none left.
    if (left < 0) left = 0;
    if (left == shown_) return;
    shown_ = left;
    platform::Text* text = label.get();
    if (!text) return;
    text->setEnabled(left > 0);
    if (left > 0) Fill(left, text->text);
}
