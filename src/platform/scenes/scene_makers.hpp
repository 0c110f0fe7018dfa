#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/system.hpp"

namespace platform {

class World;

// Scenes made by the program instead of read from data/scenes: a maker is asked for a name before the
// file is looked for, and gives the document a scene file would hold (a drawn level's map inline as
// "rows"). The loader builds it as strictly as a file, its faults naming "generated scene 'NAME'".
class SceneMakers : public System {
  public:
    // Fills `scene` and returns true for a name it makes; false otherwise. May throw DataError.
    using Maker = std::function<bool(std::string_view name, nlohmann::json& scene)>;

    static SceneMakers& Of(World& world);
    void Add(Maker maker) { makers_.push_back(std::move(maker)); }
    // The made scene of `name`, if a maker makes it.
    bool Make(std::string_view name, nlohmann::json& scene) const;

  private:
    std::vector<Maker> makers_;
};

}  // namespace platform
