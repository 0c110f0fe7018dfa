#include "level/autoplay/weapons.hpp"

#include "level/autoplay.hpp"
#include "level/autoplay/controls.hpp"

void AutoplayWeapons::Reset() {
    for (float& d : dryFor_)
        d = 0.0f;
    for (int& n : nextOf_)
        n = -1;
    switchRest_ = 0.0f;
    calmFor_ = 0.0f;
    switchedFrom_ = -1;
    lastInHand_ = -1;
}

bool AutoplayWeapons::LoadedAfter(int from, bool pistolCounts) const {
    int at = from;
    for (int steps = 0; steps < 3; ++steps) {
        const int next = nextOf_[at];
        if (next < 0) return true;  // not tried yet: worth a try
        if (next == from) return false;
        if (next == 0 && !pistolCounts) return false;
        if (dryFor_[next] <= 0.0f) return true;
        at = next;
    }
    return false;
}

void AutoplayWeapons::Choose(AutoplayControls& keys, const Autoplay& tune, int inHand, bool dry, int near,
                             float dt) {
    for (float& d : dryFor_)
        d -= dt;
    switchRest_ -= dt;
    calmFor_ = near >= tune.crowd ? 0.0f : calmFor_ + dt;
    if (inHand < 0) return;
    if (switchRest_ > 0.0f) return;
    if (switchedFrom_ >= 0) {
        nextOf_[switchedFrom_] = inHand;
        switchedFrom_ = -1;
    } else if (lastInHand_ >= 0 && inHand != lastInHand_) {
        // A weapon picked up went into his hand: the order of the switch key is to be learnt again.
        for (int& n : nextOf_)
            n = -1;
    }
    lastInHand_ = inHand;
    bool change = false;
    if (dry) {
        dryFor_[inHand] = tune.dryMemory;
        // Every weapon he carries read empty lately: switching on finds nothing; he waits for a drop.
        change = LoadedAfter(inHand, true);
    } else if (inHand == 0) {
        // A crowd: a quicker weapon, unless he has seen that he carries none with ammunition left.
        change = near >= tune.crowd && LoadedAfter(0, false);
    } else {
        // The crowd is over: the pistol again, its reserve refilled by its airdrops; the other weapons'
        // ammunition is kept for the next crowd.
        change = calmFor_ > tune.calmSeconds && dryFor_[0] <= 0.0f;
    }
    if (!change) return;
    keys.Tap(platform::Key::q);
    switchRest_ = tune.switchGap;
    switchedFrom_ = inHand;
}
