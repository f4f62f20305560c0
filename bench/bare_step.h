#pragma once

#include <memory>

namespace bench {

// The engine-frame baseline's plain step. Its one implementation lives in another file, so the
// loop that calls it sees no implementation and cannot turn the call into a type test and an
// inlined body, as the compiler does when it sees the only override (the world's frame loop
// never sees the behaviours it calls either).
struct BareStep {
    virtual ~BareStep() = default;
    virtual void OnFrame(float dt) = 0;
};

std::unique_ptr<BareStep> MakeBareSpinner();

}  // namespace bench
