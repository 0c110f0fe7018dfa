#pragma once
#include <string>

namespace platform {

enum class ParameterType { Float, Int, Bool, Trigger };

// A parameter of an animation controller asset and its value when an animator starts.
struct AnimatorParameter {
    std::string name;
    int id = 0;  // Animator::StringToHash(name)
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;  // bools; triggers always start unset
};

}  // namespace platform
