#pragma once

#include <cstdint>

namespace lobby {

// A LAB upgrade price as charged and shown: each cosmic store takes 10 % off, computed in single
// precision and rounded half to even.
std::int32_t LabPrice(std::int32_t storedPrice);

}  // namespace lobby
