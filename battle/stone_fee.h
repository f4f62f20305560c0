#pragma once

#include <cstdint>

namespace battle {

// A mystic-stone fee lowered by the mystic stores: (1 − 0.1 × stores) × base in single precision,
// nearest integer (halves to even). A stored count beyond ten stores would make it negative; a
// fee is never below 0, so paying one never adds stones.
std::int32_t StoneFee(std::int32_t base);

// What one mystic run costs, entered or restarted: the fee of 300 times the stored multiple (a
// negative multiple counts as 0), in 64 bits.
std::int64_t MysticRunFee();

}  // namespace battle
