// Internal to the library: work that runs on a second thread beside the caller.
#pragma once

#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

namespace MyFunc {

// Starts f on a thread of its own; the future's get() waits for it and gives its
// result or throws what it threw, and a future that goes unasked waits for it
// too. Where no thread can be started, f runs in get() instead.
template <class F> std::future<std::invoke_result_t<F>> RunBeside(F f) {
  try {
    return std::async(std::launch::async, f);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, std::move(f));
  }
}

} // namespace MyFunc
