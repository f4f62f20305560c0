#pragma once

#include <cstdint>

namespace battle {

// A mystic-stone fee lowered by the mystic stores: (1 − 0.1 × stores) × base in single precision,
// nearest integer (halves to even). A stored count outside 0 to 5 stores reads as none, and a fee
// is never below 0, so paying one never adds stones.
std::int32_t StoneFee(std::int32_t base);

// What one mystic run costs, entered or restarted: the fee of 300 times the stored multiple (a
// multiple outside 1 to 100 reads as 1), in 64 bits.
std::int64_t MysticRunFee();

}  // namespace battle
