#pragma once
#include <cstdint>

namespace Ramora {

// What a node answers to a tick.
enum class BTState : std::int32_t {
    Failure = 0,   // finished and failed
    Success = 1,   // finished and succeeded
    Continue = 2,  // still running; tick it again next time
    Abort = 3,     // stop: propagates upward and terminates a Root or Parallel
};

// "Failure", "Success", "Continue", "Abort"; "BTState(?)" for a value outside the four.
const char* ToText(BTState state);

}  // namespace Ramora
