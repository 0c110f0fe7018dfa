// Reading of data/animators/NAME.json. Every key is checked: a misspelt key is a fault, never a default.
#include <nlohmann/json.hpp>

#include "platform/animation/animation_reader.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/core/class_info.hpp"
#include "platform/core/field_codec.hpp"
#include "platform/scenes/data_error.hpp"

namespace platform {

namespace {

using nlohmann::json;

// Fills one AnimatorController from one document, turning names into hashes, indices or pointers
// as it goes. Parameters come first, then named clips, then layers, because states and conditions
// refer to parameters and clips that must already be in `out_`. The methods share `r_`, whose
// `object` and `field` mark the current place. Each method therefore sets `object` again after
// reading something nested. A fault throws at once and leaves `out_` partly filled.
class ControllerReading {
  public:
    ControllerReading(AssetLibrary& library, const std::string& file, AnimatorController& out)
        : library_(library), r_(library, file), out_(out) {}

    // The order of these steps is fixed here and does not depend on the order of the keys in the
    // file.
    void Read(const json& doc) {
        r_.Object(doc, "the controller");
        r_.OnlyKeys(doc, {"version", "comment", "parameters", "clips", "layers"});
        // The version may be left out. When present it must be an integer, so 1.0 is refused as
        // well as 2.
        if (const json* v = r_.Find(doc, "version", false))
            if (!v->is_number_integer() || v->get<int>() != 1)
                r_.Fail("unsupported version (this game reads 1)");
        if (const json* list = r_.Find(doc, "parameters", false))
            for (const json& p : r_.List(*list))
                ReadParameter(p);
        if (const json* clips = r_.Find(doc, "clips", false)) {
            r_.Object(*clips, "clip names to clips");
            for (auto& [name, description] : clips->items()) {
                r_.object = "clip '" + name + "'";
                r_.field.clear();
                out_.ownClips.push_back(r_.ReadClip(description, name));
            }
        }
        // Leaves the last clip behind, so that a fault in the list of layers is not blamed on it.
        r_.object.clear();
        const json& layers = r_.List(*r_.Find(doc, "layers", true));
        if (layers.empty()) r_.Fail("a controller needs at least one layer");
        for (const json& l : layers)
            ReadLayer(l);
    }

  private:
    void ReadParameter(const json& p) {
        // Until the name is known, the parameter is identified by its position, counted from 1.
        r_.object = "parameter " + std::to_string(out_.parameters.size() + 1);
        r_.field.clear();
        r_.Object(p, "{\"name\", \"type\", \"default\"}");
        r_.OnlyKeys(p, {"name", "type", "default"});
        AnimatorParameter param;
        param.name = r_.Text(p, "name");
        param.id = Animator::StringToHash(param.name);
        r_.object = "parameter '" + param.name + "'";
        // Run-time lookups go by hash alone, so two different names with the same hash could not
        // be told apart and are refused too. The new parameter is not in the list yet and cannot
        // match itself.
        if (out_.FindParameter(param.id) >= 0) r_.Fail("a second parameter with this name (or its hash)");
        const std::string type = r_.Text(p, "type");
        if (type == "float") {
            param.type = ParameterType::Float;
        } else if (type == "int") {
            param.type = ParameterType::Int;
        } else if (type == "bool") {
            param.type = ParameterType::Bool;
        } else if (type == "trigger") {
            param.type = ParameterType::Trigger;
        } else {
            r_.Fail("expected float, int, bool or trigger");
        }
        // Read after the type, which decides what kind of value is accepted and which member
        // receives it. Without the key, the parameter keeps its initial values.
        if (const json* d = r_.Find(p, "default", false)) {
            switch (param.type) {
                case ParameterType::Float:
                    param.defaultFloat =
                        static_cast<float>(CheckedNumber(*d, {-kWorldLimit, kWorldLimit}, r_));
                    break;
                case ParameterType::Int:
                    FieldCodec<int>::Read(param.defaultInt, *d, r_);
                    break;
                case ParameterType::Bool:
                    if (!d->is_boolean()) r_.Fail("expected true or false");
                    param.defaultBool = d->get<bool>();
                    break;
                case ParameterType::Trigger:
                    r_.Fail("a trigger has no default: it starts unset");
            }
        }
        // The position in this list is the index that conditions and speed parameters store, so
        // the order must not change afterwards.
        out_.parameters.push_back(std::move(param));
    }

    void ReadLayer(const json& l) {
        r_.object = "layer " + std::to_string(out_.layers.size() + 1);
        r_.field.clear();
        r_.Object(l, "a layer");
        r_.OnlyKeys(l, {"name", "weight", "entry", "states", "anyState"});
        // Added before it is complete. The reference holds because no other layer is added until
        // this one has been read.
        AnimatorLayer& layer = out_.layers.emplace_back();
        layer.name = r_.Text(l, "name");
        layerObject_ = "layer '" + layer.name + "'";
        r_.object = layerObject_;
        // The layer is already in the list, so a unique name must lead to the last index. If
        // layers 0 and 1 share a name, the search gives 0 where 1 is expected, and reading fails.
        if (out_.FindLayer(layer.name) != static_cast<int>(out_.layers.size()) - 1)
            r_.Fail("a second layer with this name");
        layer.defaultWeight = r_.Number(l, "weight", 1.0f);
        if (layer.defaultWeight < 0.0f || layer.defaultWeight > 1.0f)
            r_.Fail("expected a weight from 0 to 1");

        // Names first, so that transitions may lead to states written later.
        const json& states = r_.List(*r_.Find(l, "states", true));
        if (states.empty()) r_.Fail("a layer needs at least one state");
        for (const json& s : states) {
            r_.object = layerObject_ + " / state " + std::to_string(layer.states.size() + 1);
            r_.field.clear();
            r_.Object(s, "a state");
            // This reference is good only within the current round, since the next emplace_back
            // may move the states.
            AnimatorState& state = layer.states.emplace_back();
            state.name = r_.Text(s, "name");
            state.shortNameHash = Animator::StringToHash(state.name);
            // For a state "Idle" in layer "Base" this hashes "Base.Idle", while the short hash
            // covers "Idle" alone.
            state.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
            r_.object = layerObject_ + " / state '" + state.name + "'";
            // Compares with the earlier states only; the bound leaves out the last one, which is
            // this state itself.
            for (std::size_t i = 0; i + 1 < layer.states.size(); ++i)
                if (layer.states[i].shortNameHash == state.shortNameHash)
                    r_.Fail("a second state with this name in the layer");
        }
        r_.object = layerObject_;
        const std::string entry = r_.Text(l, "entry");
        // Possible only now that the names of all the layer's states are known.
        layer.entryState = layer.FindState(Animator::StringToHash(entry));
        if (layer.entryState < 0) r_.Fail("no state '" + entry + "' in this layer");

        // The first pass added exactly one state per entry, so index i means the same state in
        // both lists. The list no longer grows, which keeps the references passed to ReadState
        // valid.
        for (std::size_t i = 0; i < states.size(); ++i)
            ReadState(states[i], layer, layer.states[i]);
        if (const json* any = r_.Find(l, "anyState", false)) {
            r_.object = layerObject_;
            int index = 0;
            for (const json& t : r_.List(*any)) {
                r_.object = layerObject_ + " / any-state transition " + std::to_string(++index);
                layer.anyState.push_back(ReadTransition(t, layer, true));
            }
        }
    }

    void ReadState(const json& s, const AnimatorLayer& layer, AnimatorState& state) {
        const std::string stateObject = layerObject_ + " / state '" + state.name + "'";
        r_.object = stateObject;
        // Left to this second pass; the first one looked only at the name.
        r_.OnlyKeys(s, {"name", "clip", "speed", "speedParameter", "loop", "hooks", "transitions"});
        // A state may go without a clip.
        if (const json* clip = r_.Find(s, "clip", false)) state.clip = ReadStateClip(*clip, state.name);
        r_.object = stateObject;
        state.speed = r_.Number(s, "speed", 1.0f);
        if (state.speed < 0.0f) r_.Fail("expected a speed of 0 or more");
        // Stored as an index into the controller's parameters, not as a name. ParameterIndex fails
        // on an unknown name, so the index is valid for the type check that follows.
        if (const json* v = r_.Find(s, "speedParameter", false)) {
            if (!v->is_string()) r_.Fail("expected the name of a float parameter");
            state.speedParameter = ParameterIndex(v->get<std::string>());
            if (out_.parameters[state.speedParameter].type != ParameterType::Float)
                r_.Fail("expected the name of a float parameter");
        }
        state.loop = r_.Flag(s, "loop", false);
        if (const json* hooks = r_.Find(s, "hooks", false)) {
            int index = 0;
            for (const json& h : r_.List(*hooks)) {
                // Built from `stateObject` each time, so the type name that ReadHook appends does
                // not pile up from one hook to the next.
                r_.object = stateObject + " / hook " + std::to_string(++index);
                state.hooks.push_back(ReadHook(h));
            }
        }
        if (const json* transitions = r_.Find(s, "transitions", false)) {
            r_.object = stateObject;
            int index = 0;
            for (const json& t : r_.List(*transitions)) {
                r_.object = stateObject + " / transition " + std::to_string(++index);
                state.transitions.push_back(ReadTransition(t, layer, false));
            }
        }
    }

    // A clip name: one of this file's "clips", else data/animators/clips/NAME.json; or a clip object.
    const AnimationClip* ReadStateClip(const json& v, const std::string& stateName) {
        // An inline clip is read under the state's name, then stored with the file's other clips.
        // The controller owns it through a unique_ptr, so the returned pointer survives growth of
        // the list.
        if (v.is_object()) {
            const std::string stateObject = r_.object;
            r_.object = stateObject + " / clip";
            out_.ownClips.push_back(r_.ReadClip(v, stateName));
            // Not reachable by name: an inline clip belongs to its state alone.
            out_.ownClips.back()->name.clear();
            // ReadClip has cleared the field and worked under the longer object text, so both are
            // put back to the state's clip.
            r_.object = stateObject;
            r_.field = "clip";
            return out_.ownClips.back().get();
        }
        if (!v.is_string()) r_.Fail("expected a clip name or a clip object");
        const std::string name = v.get<std::string>();
        // The file's own clips come first and hide a library clip of the same name. Unnamed
        // entries are the inline clips of other states and are passed over.
        for (const auto& clip : out_.ownClips)
            if (!clip->name.empty() && clip->name == name) return clip.get();
        try {
            return library_.Get<AnimationClip>(name);
        } catch (const MissingFileError&) {
            r_.Fail("no clip '" + name + "' in this file's \"clips\" or in data/animators/clips");
        }
        // Not reached, since Fail throws.
        return nullptr;
    }

    StateHookDescription ReadHook(const json& h) {
        r_.field.clear();
        r_.Object(h, "{\"type\": HOOK CLASS, authored fields...}");
        const std::string type = r_.Text(h, "type");
        StateHookDescription description;
        // The class is found by its registered name. One that exists but cannot make a state hook
        // is refused just like an unknown one.
        description.type = ClassRegistry::Get().Find(type);
        if (!description.type || !description.type->makeStateHook)
            r_.Fail("unknown state hook type '" + type + "'");
        r_.object += " '" + type + "'";
        // The object starts with the values its class gives it, and only the fields written in the
        // file are changed below.
        description.prototype = description.type->makeStateHook();
        // Goes through the keys of the file rather than the fields of the class, so that a
        // misspelt key fails instead of being ignored. "type" was used above and is not a field.
        for (auto& [key, value] : h.items()) {
            if (key == "type") continue;
            r_.field = key;
            const FieldInfo* f = description.type->FindField(key);
            if (!f) r_.Fail("unknown field of " + type);
            // Hook fields are read through the StateHook sub-object, whatever else the class derives from.
            f->read(static_cast<void*>(description.prototype.get()), value, r_);
        }
        return description;
    }

    AnimatorTransition ReadTransition(const json& t, const AnimatorLayer& layer, bool fromAnyState) {
        r_.field.clear();
        r_.Object(t, "a transition");
        // Only an any-state transition may say whether it can lead back to the state already
        // playing.
        if (fromAnyState) {
            r_.OnlyKeys(t, {"to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
        } else {
            r_.OnlyKeys(t, {"to", "conditions", "exitTime", "duration"});
        }
        AnimatorTransition out;
        const std::string to = r_.Text(t, "to");
        // Stored as an index into this layer's states, so a transition cannot lead to another
        // layer.
        out.destination = layer.FindState(Animator::StringToHash(to));
        if (out.destination < 0) r_.Fail("no state '" + to + "' in layer '" + layer.name + "'");
        // The flag keeps an exit time of 0 apart from none at all. Times above 1 are allowed and
        // count loops: 2.5 is halfway through the third.
        if (const json* v = r_.Find(t, "exitTime", false)) {
            // Checked here first so that the message speaks of a normalized time.
            if (!v->is_number() || v->get<double>() < 0.0) r_.Fail("expected a normalized time of 0 or more");
            out.hasExitTime = true;
            out.exitTime = static_cast<float>(CheckedNumber(*v, {0.0, kWorldLimit}, r_));
        }
        out.duration = r_.Number(t, "duration", 0.0f);
        if (out.duration < 0.0f) r_.Fail("expected seconds, 0 or more");
        // For a transition of a single state the key was refused above, so this gives true.
        out.canTransitionToSelf = r_.Flag(t, "canTransitionToSelf", true);
        if (const json* conditions = r_.Find(t, "conditions", false)) {
            const std::string transitionObject = r_.object;
            int index = 0;
            for (const json& c : r_.List(*conditions)) {
                r_.object = transitionObject + " / condition " + std::to_string(++index);
                out.conditions.push_back(ReadCondition(c));
            }
            r_.object = transitionObject;
        }
        // The next fault concerns the transition as a whole, not the key looked up last.
        r_.field.clear();
        // An empty "conditions" list counts as no conditions.
        if (out.conditions.empty() && !out.hasExitTime)
            r_.Fail("a transition needs conditions or an exit time (it would be taken on every frame)");
        return out;
    }

    TransitionCondition ReadCondition(const json& c) {
        r_.field.clear();
        r_.Object(c, "{\"parameter\", \"mode\", \"threshold\"}");
        r_.OnlyKeys(c, {"parameter", "mode", "threshold"});
        TransitionCondition out;
        // The parameter is resolved first, because its type decides which modes and thresholds are
        // valid.
        out.parameter = ParameterIndex(r_.Text(c, "parameter"));
        const ParameterType type = out_.parameters[out.parameter].type;
        const std::string mode = r_.Text(c, "mode");
        // One row of the mode table: the name in the file, the value stored, and the parameter
        // types it may test.
        struct Mode {
            const char* name;
            ConditionMode mode;
            bool forFloat, forInt, forBool, forTrigger;
        };
        // Numbers are compared by size, but "equals" and "notEqual" are for ints only. A trigger
        // accepts only "if": "ifNot" has false in the last column and is refused for it.
        static constexpr Mode kModes[] = {
            {"greater", ConditionMode::Greater, true, true, false, false},
            {"less", ConditionMode::Less, true, true, false, false},
            {"equals", ConditionMode::Equals, false, true, false, false},
            {"notEqual", ConditionMode::NotEqual, false, true, false, false},
            {"if", ConditionMode::If, false, false, true, true},
            {"ifNot", ConditionMode::IfNot, false, false, true, false},
        };
        const Mode* found = nullptr;
        for (const Mode& m : kModes)
            if (mode == m.name) found = &m;
        if (!found) r_.Fail("expected greater, less, equals, notEqual, if or ifNot");
        // Exactly one of these lines can hold, the one for the parameter's own type, and it reads
        // that type's column in the row found.
        const bool fits = (type == ParameterType::Float && found->forFloat) ||
                          (type == ParameterType::Int && found->forInt) ||
                          (type == ParameterType::Bool && found->forBool) ||
                          (type == ParameterType::Trigger && found->forTrigger);
        if (!fits) r_.Fail("'" + mode + "' does not apply to this parameter's type");
        out.mode = found->mode;
        const bool needsThreshold = type == ParameterType::Float || type == ParameterType::Int;
        // Required for float and int parameters, while for bool and trigger it is looked up only
        // so that its presence can be refused.
        const json* threshold = r_.Find(c, "threshold", needsThreshold);
        if (threshold && !needsThreshold) r_.Fail("'" + mode + "' takes no threshold");
        if (threshold) {
            // An int parameter needs a whole threshold, so 2.5 is refused, while a float parameter
            // takes 2 as well as 2.5.
            if (type == ParameterType::Int ? !threshold->is_number_integer() : !threshold->is_number())
                r_.Fail(type == ParameterType::Int ? "expected a whole number" : "expected a number");
            out.threshold = static_cast<float>(CheckedNumber(*threshold, {-kWorldLimit, kWorldLimit}, r_));
        }
        return out;
    }

    // Returns a valid index or throws, so callers use the result without a check. It works only
    // after the parameters have been read.
    int ParameterIndex(const std::string& name) {
        const int index = out_.FindParameter(Animator::StringToHash(name));
        if (index < 0) r_.Fail("no parameter '" + name + "' in this controller");
        return index;
    }

    AssetLibrary& library_;
    AnimationReader r_;
    AnimatorController& out_;
    // The start of the error text for everything inside the current layer. ReadLayer sets it
    // before it reads any state.
    std::string layerObject_;
};

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::FromJson(AssetLibrary& library, const json& doc,
                                                                 const std::string& file) {
    auto controller = std::make_unique<AnimatorController>();
    // If reading throws, the unique_ptr discards the half-filled controller, so a caller receives
    // a complete one or none.
    ControllerReading(library, file, *controller).Read(doc);
    return controller;
}

}  // namespace platform
