/*
 * Advances an angle by 90 per unit of `dt`: a step of 0.5 adds 45.
 */
#include "bench/bare_step.h"

namespace bench {
namespace {

struct BareSpinner : BareStep {
    float angle = 0;
    void OnFrame(float dt) override { angle += 90.0f * dt; }
};

}  // namespace

std::unique_ptr<BareStep> MakeBareSpinner() {
    return std::make_unique<BareSpinner>();
}

}  // namespace bench
