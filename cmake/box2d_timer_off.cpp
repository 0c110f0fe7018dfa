// Box2D's step keeps a profile (b2World::GetProfile) by reading the clock three times for every island
// it solves: with a crowd, where each walker is an island of its own, that is thousands of clock reads a
// step, and nothing in the game reads the profile. This timer, built in place of Box2D's own, reads no
// clock; every profile figure is 0.
#include "box2d/b2_timer.h"

b2Timer::b2Timer() {
    Reset();
}

void b2Timer::Reset() {
    m_start_sec = 0;
    m_start_usec = 0;
}

float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
