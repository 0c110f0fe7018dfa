#include "platform/app/frame_loop.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

// Milliseconds of one browser callback that fixed frames may take: they owe nothing to the clock, so a
// headless run or a screenshot goes as fast as the page can, while the page stays responsive.
constexpr double kFixedFramesBudget = 12.0;

void BrowserFrame(void* arg) {
    App* app = static_cast<App*>(arg);
    bool more = app->Frame();
    if (app->fixedFrames()) {
        const double until = emscripten_get_now() + kFixedFramesBudget;
        while (more && emscripten_get_now() < until)
            more = app->Frame();
    }
    if (more) return;
    const int status = app->Finish();
    delete app;
    emscripten_cancel_main_loop();
    emscripten_force_exit(status);
}

}  // namespace

int RunFrameLoop(std::unique_ptr<App> app) {
    if (const std::optional<int> ended = app->Start()) return *ended;
    // Frames at the browser's own pace (its animation frames); this call does not return.
    emscripten_set_main_loop_arg(BrowserFrame, app.release(), 0, 1);
    return 0;
}

#else

int RunFrameLoop(std::unique_ptr<App> app) {
    return app->Run();
}

#endif

}  // namespace platform
