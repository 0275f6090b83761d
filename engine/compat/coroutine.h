// Coroutine types: the standard header where the library has it, its earlier experimental
// home (older libc++, as in the WebAssembly toolchain) otherwise.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::compat {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::compat
#else
#include <experimental/coroutine>
namespace engine::compat {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::compat
#endif
