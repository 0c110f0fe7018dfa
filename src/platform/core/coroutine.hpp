#pragma once
// The coroutine library under one name, platform::co. Where the standard library has no <coroutine> yet
// (the web build's libc++ 13) it offers the same types as <experimental/coroutine>, which the compiler
// uses for co_await and co_yield there.
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace platform::co
#else
#include <experimental/coroutine>
namespace platform::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace platform::co
#endif
