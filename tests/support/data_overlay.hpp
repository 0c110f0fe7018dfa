#pragma once
#include <filesystem>
#include <initializer_list>

#include "support/temp_data_dir.hpp"

// Fills `dir` with the shipped data (EVAC_SOURCE_DATA_DIR) and then the files of `overlays` put over it,
// in order. The shipped files are linked in (hard links: the game refuses a link that leads out of its
// data folder), an overlay's copied over them.
void OverlayShippedData(const TempDataDir& dir, std::initializer_list<std::filesystem::path> overlays);
