/*
 * Switches between the level list and the briefing, and fills the briefing from the game manager's
 * current mission. A level button stores its index there and then calls SetUpLevel; a scene that
 * starts with a level above 0 goes to the briefing at once. StartMission leaves for the "Loading"
 * scene. Each weapon's picture is remembered across briefings, because one without that weapon
 * replaces it with the grey one.
 */
#include "ui/levels_controller.hpp"

#include <string>

#include "game/game_manager.hpp"
#include "game/mission.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/text.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "player/player_type.hpp"
#include "ui/menu_calls.hpp"

EVAC_DESCRIBE(LevelsController) {
    c.field("pistolType", &LevelsController::pistolType);
    c.field("shotgunType", &LevelsController::shotgunType);
    c.field("rifleType", &LevelsController::rifleType);
    c.field("missionCanvas", &LevelsController::missionCanvas);
    c.field("levelCanvas", &LevelsController::levelCanvas);
    c.field("shotgunGray", &LevelsController::shotgunGray);
    c.field("rifleGray", &LevelsController::rifleGray);
    c.field("killZombieCount", &LevelsController::killZombieCount);
    c.field("collectExamplesCount", &LevelsController::collectExamplesCount);
    c.field("rifleDropCount", &LevelsController::rifleDropCount);
    c.field("shotgunDropCount", &LevelsController::shotgunDropCount);
    c.field("shotgunSprite", &LevelsController::shotgunSprite);
    c.field("rifleSprite", &LevelsController::rifleSprite);
    c.op("OpenCanvas", &LevelsController::OpenCanvas);
    c.op("CloseCanvas", &LevelsController::CloseCanvas);
    c.op("SetMissionText", &LevelsController::SetMissionText);
    c.op("SetUpLevel", &LevelsController::SetUpLevel);
    c.op("StartMission", &LevelsController::StartMission);
}

namespace {
// An unset label is passed over, so a scene may leave out any of the counts.
void SetText(const platform::Ref<platform::Text>& label, const std::string& utf8) {
    if (platform::Text* text = label.get()) text->text = platform::Utf8ToUtf16(utf8);
}
}  // namespace

void LevelsController::OnStart() {
    // Every briefing has the menu theme, the one reached from a won level ("Next level") too: the
    // mission started from the last one stopped it. Already playing, it goes on where it was.
    menus::PlayTheme(world());
    // Level 0, which a new game also sets, leaves both canvases as the scene has them.
    if (GameManager::Of(world()).level > 0) {
        SetMissionText();
        OpenCanvas();
    }
}

void LevelsController::OpenCanvas() {
    if (auto* c = missionCanvas.get()) c->Show(true);
    if (auto* c = levelCanvas.get()) c->Show(false);
}

void LevelsController::CloseCanvas() {
    if (auto* c = levelCanvas.get()) c->Show(true);
    if (auto* c = missionCanvas.get()) c->Show(false);
}

void LevelsController::SetMissionText() {
    // A level outside the mission list has no briefing: GetCurrentMission says so and returns null.
    currentMission = GameManager::Of(world()).GetCurrentMission();
    const Mission* m = currentMission;
    // The counts then keep what they showed before, while currentMission is already null.
    if (!m) return;
    SetText(killZombieCount, std::to_string(m->killZombiesMission));
    SetText(collectExamplesCount, std::to_string(m->collectExamplesMission));
    ShowDrops(rifleDropCount, riflePicture_, rifleGray, m->rifleAmmoCount, m->rifleAmmoCountLootBox);
    ShowDrops(shotgunDropCount, shotgunPicture_, shotgunGray, m->shotgunAmmoCount,
              m->shotgunAmmoCountLootBox);
}

// Writes the count first and corrects it afterwards: 3 drops of 30 bullets read "3 x 30", and no
// drops turn the line into "X" with the grey picture. Each weapon must pass its own WeaponPicture,
// since that holds the picture to put back.
void LevelsController::ShowDrops(const platform::Ref<platform::Text>& label, WeaponPicture& picture,
                                 const platform::Sprite* gray, int drops, int bullets) {
    SetText(label, std::to_string(drops) + " x " + std::to_string(bullets));
    platform::Text* text = label.get();
    if (!text) return;
    // Looked up once, before this method first changes the sprite. A later lookup could take the
    // grey picture for the weapon's own and never bring the colour back. The flag is set even when
    // no image is found, so the search is not repeated.
    if (!picture.found) {
        picture.found = true;
        platform::Transform* parent = text->transform().parent();
        // The picture is searched for from the label's parent, since it stands beside the label; a
        // label without a parent is searched itself.
        platform::GameObject& holder = parent ? parent->gameObject() : text->gameObject();
        if (platform::Image* image = holder.GetComponentInChildren<platform::Image>(true)) {
            picture.image = image;
            picture.own = image->sprite;
        }
    }
    platform::Image* image = picture.image.get();
    if (drops == 0) {
        if (image) image->sprite = gray;
        text->text = u"X";
    } else if (image) {
        // A briefing opened after one without this weapon shows it in colour again.
        image->sprite = picture.own;
    }
}

void LevelsController::SetUpLevel() {
    OpenCanvas();
    SetMissionText();
}

void LevelsController::StartMission() {
    // The theme would otherwise play on into the mission, as it does from one menu screen to the
    // next.
    menus::StopMusic(world());
    world().LoadScene("Loading");
}
