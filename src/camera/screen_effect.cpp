/*
 * Runs an endless routine that claims an inactive object from laneList, moves it to spawnPos and
 * waits before the next turn. Activating the object is what claims it, so it becomes available
 * again only once something else deactivates it.
 */
#include "camera/screen_effect.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"

EVAC_DESCRIBE(ScreenEffect) {
    using S = ScreenEffect;
    c.field("laneCount", &S::laneCount).field("lanePrefab", &S::lanePrefab);
    c.field("laneList", &S::laneList).field("delay", &S::delay).field("spawnPos", &S::spawnPos);
    c.routine("DoLaneEffect", &S::DoLaneEffect);
}

void ScreenEffect::OnStart() {
    StartRoutine("DoLaneEffect");
}

platform::GameObject* ScreenEffect::getLane() {
    for (const auto& lane : laneList) {
        platform::GameObject* object = lane.get();
        if (object && !object->activeInHierarchy()) {
            object->SetActive(true);
            return object;
        }
    }
    return nullptr;
}

platform::Routine ScreenEffect::DoLaneEffect() {
    for (;;) {
        // A turn with every streak out (or no spawn point) places nothing rather than failing.
        platform::GameObject* lane = getLane();
        // The lane is already active at this point, so its activation hooks have run before it is
        // moved.
        if (lane && spawnPos) lane->transform().setPosition(spawnPos->transform().position());
        co_await platform::WaitSeconds{delay};
    }
}
