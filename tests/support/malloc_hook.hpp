#pragma once
// Every heap allocation of the program, malloc and its relatives included (Box2D's, SDL's, the C++
// library's operator new), reaches one hook. Include this header in exactly one source file of a
// program: outside the sanitizer build it defines the program's malloc family, which forwards to the C
// library's own allocator (glibc's __libc_ entry points) after calling the hook; under AddressSanitizer,
// which owns malloc, it installs the hook through the sanitizer's allocation callback instead.
//
// The hook runs on every allocation while installed and must itself allocate nothing, or guard against
// its own calls (a thread-local flag).
#include <cerrno>
#include <cstddef>

namespace malloc_hook {

using Hook = void (*)();
inline Hook hook = nullptr;

}  // namespace malloc_hook

#if defined(__SANITIZE_ADDRESS__)
#define EVAC_MALLOC_HOOK_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EVAC_MALLOC_HOOK_SANITIZER 1
#endif
#endif

#if defined(EVAC_MALLOC_HOOK_SANITIZER)
// From the sanitizer's allocator interface (its header is not installed everywhere).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
namespace malloc_hook {
inline void OnMalloc(const volatile void*, std::size_t) {
    if (Hook h = hook) h();
}
inline void OnFree(const volatile void*) {}
// The sanitizer takes a few hooks for the whole run; this one is installed once.
inline void Install(Hook h) {
    static const bool installed = [] {
        __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
        return true;
    }();
    (void)installed;
    hook = h;
}
}  // namespace malloc_hook
#else
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* p);
}

namespace malloc_hook {
inline void Install(Hook h) {
    hook = h;
}
inline void Note() {
    if (Hook h = hook) h();
}
}  // namespace malloc_hook

extern "C" {
void* malloc(std::size_t size) noexcept {
    malloc_hook::Note();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    malloc_hook::Note();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    malloc_hook::Note();
    return __libc_realloc(p, size);
}
void free(void* p) noexcept {
    __libc_free(p);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    malloc_hook::Note();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    malloc_hook::Note();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    malloc_hook::Note();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(std::size_t size) noexcept {
    malloc_hook::Note();
    return __libc_valloc(size);
}
void* pvalloc(std::size_t size) noexcept {
    malloc_hook::Note();
    return __libc_pvalloc(size);
}
}
#endif
