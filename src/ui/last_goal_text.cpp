#include "ui/last_goal_text.hpp"

#include <string>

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
    std::u16string out = n == 1 && !formatOne.empty() ? formatOne : format;
    const std::string digits = std::to_string(n);
    const std::u16string number(digits.begin(), digits.end());
    for (std::size_t at = out.find(u"{n}"); at != std::u16string::npos;
         at = out.find(u"{n}", at + number.size()))
        out.replace(at, 3, number);
    return out;
}

void LastGoalText::OnStart() {
    shown_ = -1;
    OnFrame();
}

void LastGoalText::OnFrame() {
    const SceneController& level = SceneController::Instance();
    const MissionsManager* missions = level.missionManager.get();
    const Mission* mission = missions ? missions->currentMission : nullptr;
    int left = 0;
    if (missions && mission && missions->exampleMissionCompleted && !missions->zombieMissionCompleted &&
        !level.levelOver())
        left = mission->killZombiesMission - missions->killedZombies;
    if (left < 0) left = 0;
    if (left == shown_) return;
    shown_ = left;
    platform::Text* text = label.get();
    if (!text) return;
    text->setEnabled(left > 0);
    if (left > 0) text->text = Line(left);
}
