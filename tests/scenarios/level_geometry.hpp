#pragma once
// The still geometry of a loaded level as the soldier and the zombies meet it and as a player sees it:
// the static solid colliders they touch, the climbable backgrounds the zombies hold on to, and the
// drawn pictures of the level's own scenery (not the backdrop, not what moves).
#include <string>
#include <vector>

#include "platform/core/vec.hpp"

namespace platform {
class World;
}

namespace test_support {

struct GeometryFault {
    std::string object;  // the collider's object, by path
    std::string what;
    platform::Vec2 at;  // the first point found wrong
};

struct GeometryPiece {
    std::string object;
    platform::Vec2 lo, hi;  // world bounds
};

struct DrawnPicture {
    std::string object;
    platform::Vec2 lo, hi;
    bool ground = false;  // drawn as solid ground: a solid piece's own picture on the Ground sorting layer
};

class LevelGeometry {
  public:
    // `climbable`: the layer mask of climbable backgrounds; 0 takes the zombies' own (their pool copies').
    explicit LevelGeometry(platform::World& world, unsigned climbable = 0);

    // Static solid colliders on a layer the soldier or a zombie collides with (the level's invisible
    // ends, tagged DeadEnd, aside: they are walls nobody stands on, set where the camera never looks).
    const std::vector<GeometryPiece>& surfaces() const { return surfaces_; }
    // Static triggers on the layers the zombies climb on.
    const std::vector<GeometryPiece>& walls() const { return walls_; }
    const std::vector<DrawnPicture>& pictures() const { return pictures_; }

    // Points of a surface or a wall that no picture covers: one fault a piece at most.
    std::vector<GeometryFault> UndrawnFaults() const;
    // A walking line with drawn solid ground right above it (a storey inside the pavement), or a
    // climbable wall running deeper into drawn solid ground than the cell it may overlap a floor by.
    std::vector<GeometryFault> BuriedFaults() const;

  private:
    bool Drawn(platform::Vec2 p) const;
    // How far drawn solid ground reaches above p (0 when p is not inside any).
    float GroundAbove(platform::Vec2 p) const;

    std::vector<GeometryPiece> surfaces_;
    std::vector<GeometryPiece> walls_;
    std::vector<DrawnPicture> pictures_;
};

}  // namespace test_support
