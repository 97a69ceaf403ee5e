#pragma once
// Coro: one name for the coroutine support library, whether the compiler ships <coroutine> or
// only <experimental/coroutine>. Engine and game code include this, never the standard header.
#if __has_include(<coroutine>)
#include <coroutine>
namespace rungle::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace rungle::coro
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace rungle::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace rungle::coro
#else
#error "Rungle needs C++20 coroutines"
#endif
