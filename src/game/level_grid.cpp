/*
 * Turns boxes in world units into cells that are looked up by row and column. The cells lie in one
 * array, row after row from the top, while y grows upwards, so RowAt and Bottom flip the row. The
 * constructor or Reset sets the size first; AddBox then only adds to the cells.
 */
#include "game/level_grid.hpp"

#include <algorithm>
#include <cmath>

LevelGrid::LevelGrid(int rows, int columns, float cell, platform::Vec2 origin)
    : rows_(std::max(rows, 0)),
      columns_(std::max(columns, 0)),
      cell_(cell),
      origin_(origin),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_)) {}

void LevelGrid::Reset(int rows, int columns, float cell, platform::Vec2 origin) {
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    cell_ = cell;
    origin_ = origin;
    cells_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), Cell{});
}

const LevelGrid::Cell& LevelGrid::At(int row, int column) const {
    static const Cell empty;
    if (!Inside(row, column)) return empty;
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
}

// Rounding down, where a bare cast would round towards zero, keeps points below the grid outside
// it: with 10 rows, cells of 0.5 and origin 0, y = -0.1 gives row 10, not 9.
int LevelGrid::RowAt(float y) const {
    return rows_ - 1 - static_cast<int>(std::floor((y - origin_.y) / cell_));
}

int LevelGrid::ColumnAt(float x) const {
    return static_cast<int>(std::floor((x - origin_.x) / cell_));
}

void LevelGrid::AddBox(const platform::Bounds& box, Kind kind) {
    if (rows_ == 0 || columns_ == 0) return;
    const platform::Vec2 lo = box.min();
    const platform::Vec2 hi = box.max();
    // In cells of 1 m a 0.2 m slab needs over 0.1 m of overlap: split 0.15 to 0.05 across two
    // rows, it marks only the first.
    const float needX = std::min(cell_ * 0.25f, (hi.x - lo.x) * 0.5f);
    const float needY = std::min(cell_ * 0.25f, (hi.y - lo.y) * 0.5f);
    const int c0 = std::max(ColumnAt(lo.x), 0);
    const int c1 = std::min(ColumnAt(hi.x), columns_ - 1);
    const int r0 = std::max(RowAt(hi.y), 0);
    const int r1 = std::min(RowAt(lo.y), rows_ - 1);
    const bool stops = (kind & (solid | oneWay | breakable)) != 0;
    for (int r = r0; r <= r1; ++r) {
        const float bottom = Bottom(r);
        const float overlapLo = std::max(lo.y, bottom);
        const float overlapHi = std::min(hi.y, bottom + cell_);
        if (overlapHi - overlapLo <= needY) continue;
        for (int c = c0; c <= c1; ++c) {
            const float left = Left(c);
            if (std::min(hi.x, left + cell_) - std::max(lo.x, left) <= needX) continue;
            Cell& cell = cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                                static_cast<std::size_t>(c)];
            cell.kinds |= kind;
            if (stops) {
                // Boxes sharing a cell widen one span, including any gap between them; the
                // starting 1 and 0 let the first box set both ends.
                cell.lo = std::min(cell.lo, (overlapLo - bottom) / cell_);
                cell.hi = std::max(cell.hi, (overlapHi - bottom) / cell_);
            }
        }
    }
}
