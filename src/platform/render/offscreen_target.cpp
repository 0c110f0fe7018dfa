/*
 * Creates a memory surface with a software renderer drawing into it, and saves the surface's
 * pixels as a PNG. Saving encodes into a string through a write-only SDL stream, then copies that
 * string to disk with POSIX calls. Failures leave their message in error_.
 */
#include "platform/render/offscreen_target.hpp"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // A failed surface also leaves renderer_ null, so this one check covers both steps.
    if (!renderer_) error_ = SDL_GetError();
}

std::uint32_t OffscreenTarget::pixelFormat() const {
    return SDL_PIXELFORMAT_RGBA32;
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

namespace {
// PNG bytes gathered in memory, so that the file is written, and its failure seen, in one place.
Sint64 SizeOfNothing(SDL_RWops*) {
    return -1;
}
Sint64 SeekNowhere(SDL_RWops*, Sint64, int) {
    return -1;
}
size_t ReadNothing(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
size_t Gather(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::string*>(rw->hidden.unknown.data1);
    bytes->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not bytes.
    return count;
}
int CloseNothing(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}
}  // namespace

// Encoding finishes before the file is opened, so an encoding failure leaves an existing file
// untouched.
bool OffscreenTarget::SavePng(const std::string& file) {
    if (!surface_) return false;
    std::string bytes;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error_ = SDL_GetError();
        return false;
    }
    rw->size = SizeOfNothing;
    rw->seek = SeekNowhere;
    rw->read = ReadNothing;
    rw->write = Gather;
    rw->close = CloseNothing;
    rw->hidden.unknown.data1 = &bytes;
    // The 1 hands rw over to be closed, which frees it through CloseNothing; bytes must outlive
    // that call.
    if (IMG_SavePNG_RW(surface_, rw, 1) != 0) {
        error_ = IMG_GetError();
        return false;
    }
    // A full disk or a closed pipe is only seen by checking every write and the close.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // A write may be partial: if 4096 of 10000 bytes go out, the next starts at offset 4096
        // with 5904 left.
        written += static_cast<std::size_t>(n);
    }
    // Taken before close, which can overwrite errno.
    const int writeError = written == bytes.size() ? 0 : errno;
    if (::close(fd) != 0 || writeError != 0) {
        error_ = std::strerror(writeError != 0 ? writeError : errno);
        return false;
    }
    return true;
}

}  // namespace platform
