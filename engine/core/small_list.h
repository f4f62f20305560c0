#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A list of trivially copyable items that holds its first N in place and moves to the heap only
// past them; once moved it stays there (cleared lists keep their buffer). For per-object caches
// that are filled on first use, often in the middle of a battle: most never need the heap.
template <class T, std::size_t N>
class SmallList {
  public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T* data() const { return spilled_ ? heap_.data() : local_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    const T& operator[](std::size_t i) const { return data()[i]; }

    void push_back(const T& item) {
        if (!spilled_) {
            if (size_ < N) {
                local_[size_++] = item;
                return;
            }
            heap_.assign(local_, local_ + size_);
            spilled_ = true;
        }
        heap_.push_back(item);
        ++size_;
    }
    void clear() {
        size_ = 0;
        heap_.clear();
    }

  private:
    T local_[N];
    std::vector<T> heap_;
    std::size_t size_ = 0;
    bool spilled_ = false;
};

}  // namespace engine
