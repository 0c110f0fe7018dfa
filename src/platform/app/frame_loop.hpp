#pragma once
#include <memory>

#include "platform/app/app.hpp"

namespace platform {

// Runs the app to its end and returns the process exit status. Natively a loop on this thread; in a
// browser the app lives on past this call and the browser calls one frame at a time, until the last
// frame ends the program with the status.
int RunFrameLoop(std::unique_ptr<App> app);

}  // namespace platform
