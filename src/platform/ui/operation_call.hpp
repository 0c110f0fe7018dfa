#pragma once
#include <string>

#include "platform/core/field_codec.hpp"
#include "platform/core/operation.hpp"
#include "platform/core/ref.hpp"

namespace platform {

class GameObject;

// A named operation of another object, authored in data and called when a control fires:
//   {"target": "menu", "operation": "SetLevelOfDifficulty", "argument": 2}
// "argument" (a whole number, a number or a text) and "component" (a class name) may be left out.
struct OperationCall {
    Ref<GameObject> target;
    std::string operation;
    std::string component;  // empty: the first component of the target whose class has the operation
    OpArg argument;

    // Calls the operation through Component::CallOperation. False, with an error in the log, when the
    // target is gone or none of its components has the operation.
    bool Call() const;
};

template <>
struct FieldCodec<OperationCall> {
    static void Read(OperationCall& out, const nlohmann::json& v, LoadContext& ctx);
    static void Copy(const OperationCall& from, OperationCall& to, const CloneMap& map);
};

}  // namespace platform
