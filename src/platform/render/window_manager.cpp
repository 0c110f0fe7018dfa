/*
 * Asks the X server whether a window manager has announced itself, by reading one property of the
 * root window through Xlib functions looked up at run time. A window that is not on X11, or a
 * function that cannot be found, ends in true, so false comes only once the property has been
 * asked for.
 */
#include "platform/render/window_manager.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
// Xlib is the one SDL has loaded already; taken by name so that the game links nothing more.
struct Xlib {
    void* library = SDL_LoadObject("libX11.so.6");
    ~Xlib() {
        if (library) SDL_UnloadObject(library);
    }
    template <class F>
    F Function(const char* name) const {
        return library ? reinterpret_cast<F>(SDL_LoadFunction(library, name)) : nullptr;
    }
};
}  // namespace

bool WindowManagerRunning(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // Keeps the library loaded until return, for as long as the pointers taken from it are used.
    const Xlib x;
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                unsigned long*, unsigned char**);
    using RootOf = Window (*)(Display*);
    using Free = int (*)(void*);
    const auto internAtom = x.Function<InternAtom>("XInternAtom");
    const auto getProperty = x.Function<GetProperty>("XGetWindowProperty");
    const auto rootOf = x.Function<RootOf>("XDefaultRootWindow");
    const auto free = x.Function<Free>("XFree");
    if (!internAtom || !getProperty || !rootOf || !free) return true;
    // A window manager that follows the desktop conventions names its own window on the root window.
    Display* display = info.info.x11.display;
    const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = getProperty(display, rootOf(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                   &count, &after, &data);
    // A missing property also returns Success, but with type None and count 0, so the status alone
    // would not tell.
    const bool running = status == Success && type == XA_WINDOW && count == 1;
    if (data) free(data);
    return running;
}
#else
bool WindowManagerRunning(SDL_Window*) {
    return true;
}
#endif

}  // namespace platform
