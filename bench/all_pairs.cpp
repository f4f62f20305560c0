#include "bench/all_pairs.h"

namespace bench {

// Written as plainly as the test allows, with each coordinate in a list of its own, so the
// compiler runs the inner loop over several balls at once, as it would for anyone writing this
// loop by hand. Float operations stay strict: the count is the only sum.
int CountTouchingPairs(const float* x, const float* y, const float* z, const float* radius, std::size_t n) {
    int touching = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float xi = x[i], yi = y[i], zi = z[i], ri = radius[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            const float dx = xi - x[j], dy = yi - y[j], dz = zi - z[j];
            const float r = ri + radius[j];
            touching += dx * dx + dy * dy + dz * dz <= r * r;
        }
    }
    return touching;
}

}  // namespace bench
