#pragma once

#include <chrono>

namespace bench {

// Wall seconds since a steady-clock reading: what the benches that time part of an iteration add up.
inline double SecondsSince(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace bench
