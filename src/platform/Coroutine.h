#pragma once

// The coroutine types under their standard names. The browser build's standard library (libc++
// 13) still keeps them in std::experimental, which its clang accepts for C++20 coroutines.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
