// Scripted input (--input FILE).
#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "platform/input/input_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<platform::InputCommand> commands;
    // A refusal comes back through the result and `error`, both ignored here: rejecting the script
    // is as good an outcome as accepting it.
    std::string error;
    (void)platform::ParseInputScript(fuzz::Bytes(data, size), "fuzz.txt", commands, error);
    return 0;
}
