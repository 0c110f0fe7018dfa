#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animator_layer.hpp"
#include "platform/animation/animator_parameter.hpp"
#include "platform/scenes/asset_library.hpp"

namespace platform {

// An animation controller asset, data/animators/NAME.json: parameters, layers with their state machines,
// and the clips written inside the file. Shared read-only by every animator that plays it; the run-time
// state lives in each animator.
class AnimatorController : public Asset {
  public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<std::unique_ptr<AnimationClip>> ownClips;  // clips written inside the file

    int FindParameter(int id) const;  // index, or -1
    int FindLayer(std::string_view name) const;
    const AnimationClip* FindClip(std::string_view name) const;  // own clips, then the clips of states

    static std::unique_ptr<AnimatorController> LoadAsset(AssetLibrary& library, std::string_view name);
    // Reads a controller from a parsed document; `file` names it in errors. Throws DataError naming the
    // file, the object (layer, state, clip, parameter) and the field.
    static std::unique_ptr<AnimatorController> FromJson(AssetLibrary& library, const nlohmann::json& doc,
                                                        const std::string& file);
};

}  // namespace platform
