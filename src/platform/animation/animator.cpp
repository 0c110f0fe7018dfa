/*
 * Carries out the animator's public calls on an AnimatorPlayback, of which it keeps one for each
 * controller it has played or prepared. Calls that need run-time state go through Sync first,
 * which notices a changed `controller` field and lets Resync select or build the matching
 * playback. Parameter writes then change that playback's values and note real changes, while Play
 * resolves a state to an index and hands it to Switch. Creation and destruction adjust the
 * animation system's count, and activation and deactivation add and remove the animator from its
 * active list.
 */
#include "platform/animation/animator.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/animation/animation_system.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/animation/animator_playback.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"

namespace platform {

EVAC_DESCRIBE(Animator) {
    c.field("controller", &Animator::controller);
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a, 32 bits: stable across runs and platforms.
    std::uint32_t h = 2166136261u;
    for (char ch : name) {
        // Where char is signed, a byte of 0x80 or more would otherwise extend its sign into the
        // upper bits and give another hash.
        h ^= static_cast<unsigned char>(ch);
        h *= 16777619u;
    }
    // Hashes in the upper half of the range come out negative: "a" gives 0xE40C292C, returned as
    // -468965076. A negative id is therefore a normal one.
    return static_cast<int>(h);
}

// Defined here, as is the destructor, because the header only declares AnimatorPlayback and its
// unique_ptr needs the full type.
Animator::Animator() = default;

Animator::~Animator() {
    // system_ is set only while the animator is registered, so this covers destruction without a
    // prior deactivation.
    if (system_) system_->Remove(*this);
}

// --- controller ------------------------------------------------------------------------------------

AnimatorPlayback* Animator::Resync() {
    // Selects the playback for the current `controller`, building it on first use, and starts it
    // afresh.
    const AnimatorController* current = playback_ ? &playback_->controller : nullptr;
    if (current == controller) return playback_;
    // Stays valid through the push_back below: the vector may move its unique_ptrs, but not the
    // playbacks they own.
    AnimatorPlayback* previous = playback_;
    playback_ = nullptr;
    for (auto& p : playbacks_)
        if (&p->controller == controller) playback_ = p.get();
    if (controller && !playback_) {
        playbacks_.push_back(std::make_unique<AnimatorPlayback>(*controller));
        playback_ = playbacks_.back().get();
    }
    playing_ = playback_ ? &playback_->controller : nullptr;
    // Tells a pass of Advance that is under way that the state it was working on has been
    // replaced.
    ++generation_;
    if (playback_) {
        // A reused playback still holds what it had when it was last played. The restart must come
        // before the copy below, which would otherwise be undone.
        playback_->Restart();
        // Values carry over by id and type: a float "speed" of 2.5 stays 2.5, but a bool of that
        // name in the new controller keeps its default. After a spell without a controller there
        // is no previous playback, so nothing carries over.
        if (previous)
            for (ParameterValue& p : playback_->parameters)
                if (const ParameterValue* old = previous->FindParameter(p.id); old && old->type == p.type)
                    p = *old;
        hooks_ = playback_->hookPointers;
    } else {
        hooks_.clear();
    }
    return playback_;
}

void Animator::SetController(const AnimatorController* asset) {
    controller = asset;
    // Makes the swap now instead of at the next call that needs the playback.
    Sync();
}

void Animator::Prepare(const AnimatorController* asset) {
    if (!asset) return;
    for (const auto& p : playbacks_)
        if (&p->controller == asset) return;
    // Stored but not selected. Resync finds it by the controller's address when the swap comes.
    playbacks_.push_back(std::make_unique<AnimatorPlayback>(*asset));
}

float Animator::GetClipLength(std::string_view clipName) const {
    // Clips belong to the shared asset, so no playback is needed. Having no controller is reported
    // like an unknown clip.
    const AnimationClip* clip = controller ? controller->FindClip(clipName) : nullptr;
    if (!clip) {
        Log::Error("The animator does not have clip: " + std::string(clipName));
        return 0.0f;
    }
    return clip->length;
}

// --- lifecycle -------------------------------------------------------------------------------------

void Animator::ResetForActivation() {
    // Sync may just have swapped controllers and carried parameter values over. This further
    // restart drops them, so activation begins from the defaults.
    if (AnimatorPlayback* p = Sync()) p->Restart();
    ++generation_;
}

void Animator::OnCreate() {
    // Kept apart from system_, which is null while inactive, so that OnDestroyed lowers the count
    // in the same system that raised it.
    madeIn_ = &AnimationSystem::Of(world());
    madeIn_->CountMade(1);
    Sync();
}

void Animator::OnDestroyed() {
    if (madeIn_) madeIn_->CountMade(-1);
}

void Animator::OnActivate() {
    system_ = &AnimationSystem::Of(world());
    system_->Add(*this);
}

void Animator::OnDeactivate() {
    if (system_) system_->Remove(*this);
    // Keeps the destructor from removing the animator a second time.
    system_ = nullptr;
}

// --- parameters ------------------------------------------------------------------------------------

namespace {
const char* TypeName(ParameterType t) {
    switch (t) {
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// The error line for a parameter that is missing (p null) or of another type.
[[gnu::noinline]] void ReportParameter(const AnimatorPlayback& playback, int id, const ParameterValue* p,
                                       ParameterType type) {
    if (!p) {
        Log::Error("The animator does not have parameter with id: " + std::to_string(id) + " (controller '" +
                   playback.controller.name + "')");
    } else {
        // The name is found by position, which relies on the playback's parameters standing in the
        // same order as the controller's: a pointer to the third value gives index 2.
        const auto& description =
            playback.controller.parameters[static_cast<std::size_t>(p - playback.parameters.data())];
        Log::Error("The animator parameter '" + description.name + "' is a " + TypeName(p->type) +
                   ", not a " + TypeName(type));
    }
}

// The parameter `id` of type `type`, or null after an error line; null silently without a controller.
template <class Playback>
auto* Parameter(Playback* playback, int id, ParameterType type) {
    using Found = decltype(playback->FindParameter(id));
    // Callers treat null as "do nothing" in a setter and as zero or false in a getter.
    if (!playback) return static_cast<Found>(nullptr);
    Found p = playback->FindParameter(id);
    if (p && p->type == type) [[likely]]
        return p;
    ReportParameter(*playback, id, p, type);
    return static_cast<Found>(nullptr);
}
}  // namespace

// Writes that leave the value as it was leave the conditions as they were: only a change counts.
void Animator::SetFloat(int id, float value) {
    AnimatorPlayback* playback = Sync();
    if (auto* p = Parameter(playback, id, ParameterType::Float)) {
        // Written as a negated equality so that NaN, which equals nothing, counts as a change. 0.0
        // and -0.0 compare equal, so swapping them is stored but not noted.
        if (!(p->f == value)) playback->NoteWrite(*p);
        p->f = value;  // also a zero of the other sign, read back as written
    }
}
void Animator::SetInteger(int id, int value) {
    AnimatorPlayback* playback = Sync();
    if (auto* p = Parameter(playback, id, ParameterType::Int); p && p->i != value) {
        p->i = value;
        playback->NoteWrite(*p);
    }
}
void Animator::SetBool(int id, bool value) {
    AnimatorPlayback* playback = Sync();
    if (auto* p = Parameter(playback, id, ParameterType::Bool); p && p->b != value) {
        p->b = value;
        playback->NoteWrite(*p);
    }
}
void Animator::SetTrigger(int id) {
    AnimatorPlayback* playback = Sync();
    // Setting a trigger that is already latched does nothing, so two calls before a transition
    // consumes it count as one.
    if (auto* p = Parameter(playback, id, ParameterType::Trigger); p && !p->b) {
        p->b = true;
        playback->NoteWrite(*p);
    }
}
void Animator::ResetTrigger(int id) {
    AnimatorPlayback* playback = Sync();
    if (auto* p = Parameter(playback, id, ParameterType::Trigger); p && p->b) {
        p->b = false;
        playback->NoteWrite(*p);
    }
}
float Animator::GetFloat(int id) const {
    const auto* p = Parameter(static_cast<const AnimatorPlayback*>(Sync()), id, ParameterType::Float);
    return p ? p->f : 0.0f;
}
int Animator::GetInteger(int id) const {
    const auto* p = Parameter(static_cast<const AnimatorPlayback*>(Sync()), id, ParameterType::Int);
    return p ? p->i : 0;
}
bool Animator::GetBool(int id) const {
    const AnimatorPlayback* playback = Sync();
    // Looked up directly first, because Parameter would report a trigger as a type mismatch. The
    // remaining cases go through Parameter for its error line.
    const ParameterValue* p = playback ? playback->FindParameter(id) : nullptr;
    // A trigger reads as set while it is latched.
    if (p && p->type == ParameterType::Trigger) return p->b;
    p = Parameter(playback, id, ParameterType::Bool);
    return p ? p->b : false;
}

// --- layers ----------------------------------------------------------------------------------------

int Animator::layerCount() const {
    // Even a const query may switch or build the playback, because the const Sync casts the
    // constness away.
    const AnimatorPlayback* p = Sync();
    return p ? static_cast<int>(p->layers.size()) : 0;
}

float Animator::GetLayerWeight(int layer) const {
    const AnimatorPlayback* p = Sync();
    if (!p) return 0.0f;
    if (layer < 0 || layer >= static_cast<int>(p->layers.size())) {
        Log::Error("The animator does not have layer: " + std::to_string(layer));
        return 0.0f;
    }
    return p->layers[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    AnimatorPlayback* p = Sync();
    if (!p) return;
    if (layer < 0 || layer >= static_cast<int>(p->layers.size())) {
        Log::Error("The animator does not have layer: " + std::to_string(layer));
        return;
    }
    // Values outside 0 to 1 are pulled to the nearer end: 1.5 is stored as 1.
    p->layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

// --- states ----------------------------------------------------------------------------------------

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const AnimatorPlayback* p = Sync();
    // Unlike the weight calls, this also reports an animator without a controller. The caller gets
    // the default info, with zero hashes and length.
    if (!p || layer < 0 || layer >= static_cast<int>(p->layers.size())) {
        Log::Error("The animator does not have layer: " + std::to_string(layer));
        return {};
    }
    return p->Info(layer);
}

bool Animator::HasState(int layer, int stateHash) const {
    const AnimatorPlayback* p = Sync();
    if (!p || layer < 0 || layer >= static_cast<int>(p->layers.size())) return false;
    // A playback from Sync means `controller` is set, and the same index is used for its layers
    // and the playback's.
    return controller->layers[layer].FindState(stateHash) >= 0;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    AnimatorPlayback* p = Sync();
    const int count = p ? static_cast<int>(p->layers.size()) : 0;
    int state = -1;
    // A negative layer searches from layer 0 and stops at the first match, storing that layer in
    // `layer`. An index past the end leaves `state` at -1 and is reported as an unknown state.
    if (layer < 0) {
        for (int l = 0; l < count && state < 0; ++l)
            if ((state = controller->layers[l].FindState(stateHash)) >= 0) layer = l;
    } else if (layer < count) {
        state = controller->layers[layer].FindState(stateHash);
    }
    if (state < 0) {
        Log::Error("The animator does not have state: " + std::to_string(stateHash));
        return;
    }
    p->Switch(layer, state, normalizedTime);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int hash = StringToHash(stateName);
    // The state is looked up here only so that the error can give its name, which the hash
    // overload no longer has. That overload then repeats the search, with `layer` passed on
    // unchanged.
    bool known = false;
    if (layer < 0) {
        for (int l = 0; l < layerCount() && !known; ++l)
            known = HasState(l, hash);
    } else {
        known = HasState(layer, hash);
    }
    if (!known) {
        Log::Error("The animator does not have state: " + std::string(stateName));
        return;
    }
    Play(hash, layer, normalizedTime);
}

}  // namespace platform
