#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/bounds.hpp"

// What a level is made of, as the soldier's moves see it: square cells in rows and columns, row 0 at the
// top as in a drawn map, each cell holding the kinds of thing in it and how far up the cell the part that
// stops or holds him reaches. Built from boxes in world units (metres), so the same grid comes from a
// drawn map, from a scene's colliders or from what is on screen.
class LevelGrid {
  public:
    enum Kind : std::uint8_t {
        solid = 1,        // stops him from every side: floors, ledges, walls, the level's ends
        oneWay = 2,       // holds him from above only: he jumps up through it and walks through its sides
        breakable = 4,    // stops him until he shoots it down: a barricade
        kill = 8,         // he dies on entering it: a kill zone
        hurt = 16,        // hurts but lets him through: a fire, a mine
        collapsing = 32,  // gives way under him: a trap's slab (neither stops nor holds him)
        climbable = 64,   // zombies climb it; he does not
    };

    struct Cell {
        std::uint8_t kinds = 0;
        // The part of the cell that stops or holds him (solid, oneWay, breakable), as fractions of the
        // cell's height from its bottom; lo > hi when there is none.
        float lo = 1.0f;
        float hi = 0.0f;
    };

    LevelGrid() = default;
    // `cell`: metres; `origin`: the world position of the bottom-left corner of the bottom row.
    LevelGrid(int rows, int columns, float cell, platform::Vec2 origin);
    // The same on this grid's storage, emptied: no allocation while it is no larger than it has been.
    void Reset(int rows, int columns, float cell, platform::Vec2 origin);

    // Marks the cells the box covers by more than a quarter of a cell each way (or by most of the box,
    // for a box thinner than that), so a floor's 0.2 m slab counts where it is and a part peeping a few
    // centimetres into the next row does not. Boxes outside the grid are clipped.
    void AddBox(const platform::Bounds& box, Kind kind);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    float cell() const { return cell_; }
    platform::Vec2 origin() const { return origin_; }
    bool Inside(int row, int column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }
    // A cell outside the grid is empty.
    const Cell& At(int row, int column) const;
    bool Has(int row, int column, Kind kind) const { return (At(row, column).kinds & kind) != 0; }

    // World units of a cell's bottom edge and of a column's left edge.
    float Bottom(int row) const { return origin_.y + static_cast<float>(rows_ - 1 - row) * cell_; }
    float Left(int column) const { return origin_.x + static_cast<float>(column) * cell_; }
    // The cell holding a world point (possibly outside the grid).
    int RowAt(float y) const;
    int ColumnAt(float x) const;

  private:
    int rows_ = 0;
    int columns_ = 0;
    float cell_ = 1.0f;
    platform::Vec2 origin_;
    std::vector<Cell> cells_;
};
