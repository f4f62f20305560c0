#pragma once

#include <atomic>

namespace engine {

// The device's own view of whether the internet can be reached (no probe is sent).
class Reachability {
  public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() const = 0;
};

// Reachable until told otherwise; tests and the front end switch it.
class SettableReachability : public Reachability {
  public:
    explicit SettableReachability(bool reachable = true) : reachable_(reachable) {}
    bool IsReachable() const override { return reachable_.load(); }
    void SetReachable(bool reachable) { reachable_.store(reachable); }

  private:
    std::atomic<bool> reachable_;
};

}  // namespace engine
