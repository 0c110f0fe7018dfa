// Placeholder definitions so that code built against the animator links; the animation system replaces
// this file with the real state machine.
#include "platform/animation/animator.hpp"

#include <cstdint>

namespace platform {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a, 32 bits: stable across runs and platforms.
    std::uint32_t h = 2166136261u;
    for (char ch : name) {
        h ^= static_cast<unsigned char>(ch);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetFloat(int, float) {}
void Animator::SetInteger(int, int) {}
void Animator::SetBool(int, bool) {}
void Animator::SetTrigger(int) {}
void Animator::ResetTrigger(int) {}
float Animator::GetFloat(int) const { return 0.0f; }
int Animator::GetInteger(int) const { return 0; }
bool Animator::GetBool(int) const { return false; }
int Animator::layerCount() const { return 0; }
float Animator::GetLayerWeight(int) const { return 0.0f; }
void Animator::SetLayerWeight(int, float) {}
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const { return {}; }
bool Animator::HasState(int, int) const { return false; }
void Animator::Play(int, int, float) {}
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}
void Animator::SetController(const AnimatorController* asset) { controller = asset; }

}  // namespace platform
