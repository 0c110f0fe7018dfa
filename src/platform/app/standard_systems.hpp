#pragma once

namespace platform {

class World;

// Makes every platform system a running game needs, in the order the frame requires: input (and the ads'
// results) first, audio before drawing, the interface laid out before the render system draws it. Call
// it once, before the first frame, so that no system is added while a phase runs. The program and the
// whole-game tests share it.
void InstallStandardSystems(World& world);

}  // namespace platform
