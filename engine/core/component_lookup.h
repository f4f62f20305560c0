#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/small_list.h"

namespace engine {

// One object's answers to "which components are a T", worked out once per type with dynamic_cast
// and kept until the object's component list changes. A type test per component and query is the
// cost this saves: with libstdc++ every failed test compares type names.
class ComponentLookup {
  public:
    using List = std::vector<std::unique_ptr<Component>>;
    struct Match {
        Component* component;
        void* typed;  // the same component as a T*
    };

    // The components of list that are a U, in list order, destroy-requested ones included; false
    // when the cache cannot answer now (the caller then tests each component itself).
    template <class U>
    bool Find(const List& list, std::span<const Match>& out) const {
        if (stale_ || off_) return false;
        const void* key = &kKey<U>;
        for (const Entry& e : entries_)
            if (e.key == key) {
                out = {matches_.data() + e.first, e.count};
                return true;
            }
        // While a range reads the matches they must not move.
        if (holds_ > 0) return false;
        const auto first = static_cast<std::uint32_t>(matches_.size());
        for (const auto& c : list)
            if (U* t = dynamic_cast<U*>(c.get())) matches_.push_back(Match{c.get(), static_cast<void*>(t)});
        entries_.push_back(Entry{key, first, static_cast<std::uint32_t>(matches_.size()) - first});
        out = {matches_.data() + first, matches_.size() - first};
        return true;
    }

    // The component list changed.
    void Invalidate() {
        if (holds_ > 0) {
            stale_ = true;
            return;
        }
        entries_.clear();
        matches_.clear();
    }
    // The object is being torn down: its components may be half destroyed.
    void TurnOff() {
        off_ = true;
        entries_.clear();
        matches_.clear();
    }
    // A range over matches is open (nested ranges count).
    void Hold() const { ++holds_; }
    void Release() const {
        if (--holds_ > 0 || !stale_) return;
        stale_ = false;
        entries_.clear();
        matches_.clear();
    }

  private:
    template <class U>
    static constexpr char kKey = 0;  // one address per type
    struct Entry {
        const void* key;
        std::uint32_t first;
        std::uint32_t count;
    };
    // Most objects are asked for a few types with a component or two each: those answers stay
    // in the object itself, so a first query in the middle of a battle allocates nothing.
    mutable SmallList<Entry, 4> entries_;
    mutable SmallList<Match, 4> matches_;
    mutable int holds_ = 0;
    mutable bool stale_ = false;
    bool off_ = false;
};

// The components of one object that are a T and not destroy-requested (tested as each is
// reached), in attach order, without building a vector:
//     for (Collider* c : object.ComponentsOf<Collider>()) ...
// Components added while it is open are not visited.
template <class T>
class ComponentRange {
    using U = std::remove_cv_t<T>;
    using Match = ComponentLookup::Match;

  public:
    ComponentRange(const ComponentLookup& lookup, const ComponentLookup::List& list)
        : lookup_(lookup), list_(list), count_(list.size()) {
        cached_ = lookup.Find<U>(list, matches_);
        lookup_.Hold();
    }
    ~ComponentRange() { lookup_.Release(); }
    ComponentRange(const ComponentRange&) = delete;
    ComponentRange& operator=(const ComponentRange&) = delete;

    class Iterator {
      public:
        T* operator*() const { return current_; }
        Iterator& operator++() {
            ++i_;
            Settle();
            return *this;
        }
        bool operator==(const Iterator& o) const { return i_ == o.i_; }

      private:
        friend class ComponentRange;
        Iterator(const ComponentRange* r, std::size_t i) : r_(r), i_(i) {}
        // Moves to the first visitable component at or after i_ (or to the end).
        void Settle() {
            if (r_->cached_) {
                for (; i_ < r_->matches_.size(); ++i_) {
                    const Match& m = r_->matches_[i_];
                    if (!m.component->DestroyRequested()) {
                        current_ = static_cast<U*>(m.typed);
                        return;
                    }
                }
            } else {
                for (; i_ < r_->count_ && i_ < r_->list_.size(); ++i_)
                    if (U* t = dynamic_cast<U*>(r_->list_[i_].get());
                        t && !r_->list_[i_]->DestroyRequested()) {
                        current_ = t;
                        return;
                    }
            }
            i_ = r_->End();
        }
        const ComponentRange* r_;
        std::size_t i_;
        T* current_ = nullptr;
    };

    Iterator begin() const {
        Iterator it(this, 0);
        it.Settle();
        return it;
    }
    Iterator end() const { return Iterator(this, End()); }

  private:
    std::size_t End() const { return cached_ ? matches_.size() : count_; }

    const ComponentLookup& lookup_;
    const ComponentLookup::List& list_;
    std::size_t count_;
    bool cached_ = false;
    std::span<const Match> matches_;
};

}  // namespace engine
