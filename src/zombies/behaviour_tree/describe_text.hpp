#pragma once
#include <string>
#include <typeinfo>

// Pieces of the nodes' debug texts. Internal to the behaviour tree library.
namespace Ramora::detail {

// The readable (demangled) name of a type, e.g. "Ramora::Sequence" or, for a lambda,
// "ZombieBT::LoadBehavior()::{lambda()#3}".
std::string TypeName(const std::type_info& type);

// Shortest decimal text that reads back as the same float: 0.5 -> "0.5", 2 -> "2", -1 -> "-1".
std::string NumberText(double value);

inline const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace Ramora::detail
