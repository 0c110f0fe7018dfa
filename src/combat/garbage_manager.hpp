#pragma once
#include "platform/core/component.hpp"
#include "platform/core/vec.hpp"

// Releases debris around itself once a second, for as long as it is active: before each piece a count
// is drawn from minCount..maxCount-1, and the wave stops once it has made that many.
class GarbageManager : public platform::Component {
  public:
    platform::Vec2 pointToStart;  // where the latest piece was placed
    float radius = 0.0f;          // world units around the manager
    int minCount = 0;             // inclusive
    int maxCount = 0;             // exclusive
    float timeToRepeat = 0.0f;    // authored, unused: waves come once a second

    // Pieces the latest wave made.
    int lastWaveCount = 0;

    void OnStart() override;
    void StartGarbageWave();
};
