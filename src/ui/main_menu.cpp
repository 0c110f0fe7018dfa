/*
 * Loads the save when the menu starts, then sends each button to a question canvas, the difficulty
 * choice or another scene. The game manager's maxLevel stands for progress: it decides whether
 * Continue can be pressed and whether a new game asks first. Both ways into a new game end at the
 * difficulty canvas, whose own menu stores the choice and loads the story.
 */
#include "ui/main_menu.hpp"

#include "game/game_manager.hpp"
#include "game/save_load.hpp"
#include "platform/core/describe.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "ui/level_of_difficulty_menu.hpp"
#include "ui/menu_calls.hpp"

EVAC_DESCRIBE(MainMenu) {
    c.base<BaseMenu>();
    c.field("newGameQuestionCanvas", &MainMenu::newGameQuestionCanvas);
    c.field("quitGameQuestionCanvas", &MainMenu::quitGameQuestionCanvas);
    c.field("continueButton", &MainMenu::continueButton);
    c.op("StartNewGame", &MainMenu::StartNewGame);
    c.op("NewGameYes", &MainMenu::NewGameYes);
    c.op("NewGameNo", &MainMenu::NewGameNo);
    c.op("Continue", &MainMenu::Continue);
    c.op("Help", &MainMenu::Help);
    c.op("Exit", &MainMenu::Exit);
    c.op("QuitGameYes", &MainMenu::QuitGameYes);
    c.op("QuitGameNo", &MainMenu::QuitGameNo);
    c.op("CloseLevelOfDifficulty", &MainMenu::CloseLevelOfDifficulty);
}

namespace {
void Show(const platform::Ref<platform::Canvas>& canvas, bool show) {
    if (platform::Canvas* c = canvas.get()) c->Show(show);
}
}  // namespace

void MainMenu::OnStart() {
    // Comes first, because the Continue button below depends on the progress in the game manager.
    SaveLoad::Load(world());
    menus::HideBanner(world());
    if (auto* menu = menus::FindOrReport<LevelOfDifficultyMenu>(*this, "LevelOfDifficultyMenu"))
        levelOfDifficultyCanvas = menu->GetComponent<platform::Canvas>();
    // In a scene of another name only the load, the banner and the difficulty canvas are dealt
    // with; the theme and the Continue button are left alone.
    if (world().sceneName() != "MainMenu") return;
    menus::PlayTheme(world());
    if (platform::Button* button = continueButton.get())
        button->interactable = GameManager::Of(world()).maxLevel != 0;
}

bool MainMenu::CheckGameProgress() const {
    return GameManager::Of(world()).maxLevel > 0;
}

void MainMenu::SetDifficultyText() {
    if (auto* menu = menus::FindOrReport<LevelOfDifficultyMenu>(*this, "LevelOfDifficultyMenu"))
        menu->SetText();
}

void MainMenu::StartNewGame() {
    // Without progress there is nothing to lose, so the question is skipped and the difficulty
    // choice opens directly.
    if (CheckGameProgress()) {
        Show(newGameQuestionCanvas, true);
    } else {
        Show(levelOfDifficultyCanvas, true);
        SetDifficultyText();
    }
    menus::Click(world());
}

void MainMenu::NewGameYes() {
    // Can come before the wipe, which leaves the difficulty in memory alone, so the text is still
    // right when the canvas opens.
    SetDifficultyText();
    // Everything goes, the music switch included; the difficulty in memory stays until the next save.
    if (platform::SettingsStore* store = world().store()) store->DeleteAll();
    GameManager& gm = GameManager::Of(world());
    // Emptying the store does not touch these copies in memory. Left as they were, the level list
    // would still open the old levels and CheckGameProgress would still report progress.
    gm.level = 0;
    gm.maxLevel = 0;
    // OnStart set this from the old progress and does not run again while the menu stays open, so
    // it is turned off by hand.
    if (platform::Button* button = continueButton.get()) button->interactable = false;
    Show(newGameQuestionCanvas, false);
    Show(levelOfDifficultyCanvas, true);
    menus::Click(world());
}

void MainMenu::NewGameNo() {
    Show(newGameQuestionCanvas, false);
    menus::Click(world());
}

void MainMenu::Exit() {
    Show(quitGameQuestionCanvas, true);
    menus::Click(world());
}

void MainMenu::QuitGameNo() {
    Show(quitGameQuestionCanvas, false);
    menus::Click(world());
}

void MainMenu::QuitGameYes() {
    menus::Click(world());
    // Saved before the world is told to quit, while the game manager still holds the state.
    SaveLoad::Save(world());
    world().Quit();
}

void MainMenu::Continue() {
    menus::Click(world());
    world().LoadScene("Levels");
}

void MainMenu::Help() {
    menus::Click(world());
    // The theme plays on through the help pages, as through the other menu screens.
    world().LoadScene("help");
}

void MainMenu::CloseLevelOfDifficulty() {
    // Only hides the canvas: a difficulty chosen earlier stays, and so does a wipe already made by
    // NewGameYes.
    Show(levelOfDifficultyCanvas, false);
    menus::Click(world());
}
