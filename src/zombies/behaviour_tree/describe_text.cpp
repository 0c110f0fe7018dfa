/*
 * Builds the debug texts for states, node types and numbers.
 */
#include "zombies/behaviour_tree/describe_text.hpp"

#include <charconv>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "platform/core/number_chars.hpp"
#include "zombies/behaviour_tree/bt_node.hpp"

namespace Ramora {

const char* ToText(BTState state) {
    switch (state) {
        case BTState::Failure:
            return "Failure";
        case BTState::Success:
            return "Success";
        case BTState::Continue:
            return "Continue";
        case BTState::Abort:
            return "Abort";
    }
    // Reached only by a value cast from outside the enum, since every named state returns above.
    return "BTState(?)";
}

std::string BTNode::ToString() const {
    // Dereferencing this makes typeid report the dynamic type, so a derived node without its own
    // override still prints its own class.
    return detail::TypeName(typeid(*this));
}

namespace detail {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the deleter has to be std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string NumberText(double value) {
    char buffer[32];
    // Narrowing first keeps the text short: 0.1f held as a double would otherwise need many more
    // digits.
    const auto result = platform::WriteNumber(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return std::string(buffer, result.ptr);
}

}  // namespace detail
}  // namespace Ramora
