#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Canvas;
class Image;
class Sprite;
class Text;
}  // namespace platform
class Mission;
class PlayerType;

// The level list and the mission briefing of the selected level.
class LevelsController : public platform::Component {
  public:
    const PlayerType* pistolType = nullptr;  // not read
    const PlayerType* shotgunType = nullptr;
    const PlayerType* rifleType = nullptr;
    platform::Ref<platform::Canvas> missionCanvas;
    platform::Ref<platform::Canvas> levelCanvas;
    const platform::Sprite* shotgunGray = nullptr;  // the picture of a weapon the level does not offer
    const platform::Sprite* rifleGray = nullptr;
    const Mission* currentMission = nullptr;  // set by SetMissionText
    platform::Ref<platform::Text> killZombieCount;
    platform::Ref<platform::Text> collectExamplesCount;
    platform::Ref<platform::Text> rifleDropCount;  // "airdrops x bullets", or "X"
    platform::Ref<platform::Text> shotgunDropCount;
    const platform::Sprite* shotgunSprite = nullptr;  // not read
    const platform::Sprite* rifleSprite = nullptr;

    void OpenCanvas();
    void CloseCanvas();
    void SetMissionText();
    void SetUpLevel();
    void StartMission();

    void OnStart() override;

  private:
    // The weapon picture beside a drop count: grey with "X" when the level grants no airdrops of it,
    // its own picture again otherwise.
    struct WeaponPicture {
        platform::Ref<platform::Image> image;
        const platform::Sprite* own = nullptr;
        bool found = false;
    };
    void ShowDrops(const platform::Ref<platform::Text>& label, WeaponPicture& picture,
                   const platform::Sprite* gray, int drops, int bullets);

    WeaponPicture riflePicture_;
    WeaponPicture shotgunPicture_;
};
