/*
 * Looks things up in a loaded controller and loads one by name. The searches are linear, return
 * the first match and give -1 or null when there is none. LoadAsset checks the name, parses the
 * file and hands the document to FromJson, so a failure on the way throws and no controller is
 * returned.
 */
#include "platform/animation/animator_controller.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

float AnimatorState::clipLength() const {
    // A state without a clip counts as one second long, not zero.
    return clip ? clip->length : 1.0f;
}

int AnimatorLayer::FindState(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int id) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].id == id) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    // An own clip hides a state's clip of the same name. A clip from outside the file is found
    // only if some state uses it.
    for (const auto& clip : ownClips)
        if (clip->name == clipName) return clip.get();
    for (const AnimatorLayer& layer : layers)
        for (const AnimatorState& state : layer.states)
            if (state.clip && state.clip->name == clipName) return state.clip;
    return nullptr;
}

std::unique_ptr<AnimatorController> AnimatorController::LoadAsset(AssetLibrary& library,
                                                                  std::string_view name) {
    const std::string n(name);
    const std::string label = "data/animators/" + n + ".json";
    // Checked before the path is built, so a name such as "../x" throws without a file being
    // opened.
    if (n.empty() || n.find_first_of("/\\") != std::string::npos || n == "." || n == "..")
        throw DataError(label, n, "", "not a valid controller name");
    const auto doc = ReadJsonFile(library.dataDir() / "animators" / (n + ".json"), label);
    if (!doc) throw MissingFileError(label, "", "", "file not found");
    return FromJson(library, *doc, label);
}

}  // namespace platform
