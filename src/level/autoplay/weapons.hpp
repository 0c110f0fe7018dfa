#pragma once

class Autoplay;
class AutoplayControls;

// The built-in player's choice of weapon, by the HUD alone: the quick one against a crowd, the pistol
// otherwise, and the next one whenever the one in hand reads empty. It learns the order the switch key
// goes through by watching the HUD's picture change.
class AutoplayWeapons {
  public:
    void Reset();
    // `inHand` as the HUD shows it (-1 unknown); `near` counts zombies on his floor in fire range.
    void Choose(AutoplayControls& keys, const Autoplay& tune, int inHand, bool dry, int near, float dt);

  private:
    // Going on through the switch order from weapon `from`, one he may carry that is not known empty
    // comes before the pistol comes round again (`pistolCounts`: the pistol itself will do).
    bool LoadedAfter(int from, bool pistolCounts) const;

    float dryFor_[3] = {};     // per weapon (pistol, rifle, shotgun): seconds left it counts as empty
    float switchRest_ = 0.0f;  // seconds before the next weapon switch
    float calmFor_ = 0.0f;     // seconds without a crowd
    // The order the switch key goes through, as seen: the weapon that came after each (-1: not yet seen).
    int nextOf_[3] = {-1, -1, -1};
    int switchedFrom_ = -1;  // the weapon in hand when the last switch was made, until its result shows
    int lastInHand_ = -1;    // the weapon in hand last frame
};
