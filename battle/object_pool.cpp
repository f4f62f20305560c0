/*
 * Keeps a fixed ring of object handles: Fill makes the objects and queues them, Take pulls from
 * the front and Insert puts back behind the last. Head and count alone mark the slots in use. The
 * state sits behind a shared pointer, and a registry of weak pointers lets LivePoolAccounts report
 * on pools without owning them. Fill has to come first, since an unfilled pool has no slots and is
 * not in the registry.
 */
#include "battle/object_pool.h"

#include <algorithm>
#include <utility>

#include "engine/core/world.h"

namespace battle {

struct ObjectPool::State {
    std::vector<engine::Handle<engine::Object>> slots;  // a ring of Capacity() slots
    std::size_t head = 0;
    std::size_t count = 0;
    // What it was filled with, for the accounts.
    std::vector<engine::Handle<engine::Object>> members;
    std::size_t made = 0;
    std::string name;
    bool destroyedByDesign = false;
};

namespace {
// Every filled pool, by its state: a pool gone with its scene leaves an expired entry.
std::vector<std::weak_ptr<void>>& Registry() {
    // The pointers are typed void because State is private to ObjectPool; LivePoolAccounts, a
    // friend, casts them back.
    static std::vector<std::weak_ptr<void>> pools;
    return pools;
}
}  // namespace

ObjectPool::ObjectPool() : state_(std::make_shared<State>()) {}
// The registry's entry follows the state into the new pool. The source gets a fresh state, so its
// methods still find one and act as those of an empty pool.
ObjectPool::ObjectPool(ObjectPool&& other) noexcept
    : state_(std::exchange(other.state_, std::make_shared<State>())) {}
ObjectPool& ObjectPool::operator=(ObjectPool&& other) noexcept {
    // The pool this one held is gone (and no longer listed); the moved-from one starts empty.
    if (this != &other) state_ = std::exchange(other.state_, std::make_shared<State>());
    return *this;
}
ObjectPool::~ObjectPool() = default;

// A null from make is skipped, so Capacity() stays at count while fewer objects wait. Filling
// again forgets the earlier objects without destroying them.
void ObjectPool::Fill(int count, const std::function<engine::Object*()>& make, Filled filled) {
    if (count < 0) count = 0;
    State& s = *state_;
    s.slots.assign(static_cast<std::size_t>(count), {});
    s.members.clear();
    s.head = 0;
    s.count = 0;
    engine::World::Batch batch(engine::World::Current());
    for (int i = 0; i < count; ++i) {
        engine::Object* o = make();
        if (!o) continue;
        if (s.members.empty()) s.name = o->Name();
        if (filled == Filled::SwitchedOff) o->SetActive(false);
        s.slots[s.count++] = o;
        s.members.emplace_back(o);
    }
    s.made = s.members.size();
    auto& registry = Registry();
    std::erase_if(registry, [](const std::weak_ptr<void>& w) { return w.expired(); });
    // A pool that is filled again keeps its one entry, so it is not reported twice.
    const bool listed = std::any_of(registry.begin(), registry.end(),
                                    [&](const std::weak_ptr<void>& w) { return w.lock() == state_; });
    if (!listed) registry.emplace_back(std::static_pointer_cast<void>(state_));
}

engine::Object* ObjectPool::Take() {
    State& s = *state_;
    // Each pass frees one slot, so handles to destroyed objects are dropped on the way and the
    // loop ends at count 0.
    while (s.count > 0) {
        engine::Object* o = s.slots[s.head].Get();
        s.slots[s.head].Reset();
        s.head = (s.head + 1) % s.slots.size();
        --s.count;
        if (o && !o->DestroyRequested()) return o;
    }
    return nullptr;
}

// Counts the slots in use, also those whose object has been destroyed since; Account() counts live
// objects only.
std::size_t ObjectPool::Waiting() const {
    return state_->count;
}

std::size_t ObjectPool::Capacity() const {
    return state_->slots.size();
}

namespace {
template <class State>
bool Waits(const State& s, const engine::Object* object) {
    for (std::size_t i = 0; i < s.count; ++i)
        if (s.slots[(s.head + i) % s.slots.size()].Get() == object) return true;
    return false;
}
}  // namespace

bool ObjectPool::Contains(const engine::Object* object) const {
    return Waits(*state_, object);
}

void ObjectPool::Insert(engine::Object* object) {
    if (!object) return;
    // Comes before the checks, so an object the queue turns away is switched off too.
    object->SetActive(false);
    State& s = *state_;
    if (s.count == s.slots.size() || Contains(object)) return;
    // With 6 slots, head 4 and count 3, the next free slot is (4 + 3) % 6 = 1.
    s.slots[(s.head + s.count) % s.slots.size()] = object;
    ++s.count;
}

void ObjectPool::SetDestroyedByDesign(bool byDesign) {
    state_->destroyedByDesign = byDesign;
}

namespace {
bool Live(const engine::Object* o) {
    return o && !o->DestroyRequested();
}
}  // namespace

// The ring is sorted into waiting and foreign first, then the members into destroyed and out; idle
// ones are also part of out. With 6 filled, 3 waiting, 2 out and 1 destroyed the sum fits, yet
// Balanced() holds only if destroyedByDesign is set.
PoolAccount ObjectPool::AccountOf(const State& s) {
    PoolAccount a;
    a.name = s.name;
    a.filled = s.made;
    a.destroyedByDesign = s.destroyedByDesign;
    auto isMember = [&](const engine::Object* o) {
        return std::any_of(s.members.begin(), s.members.end(), [o](const auto& m) { return m.Get() == o; });
    };
    for (std::size_t i = 0; i < s.count; ++i) {
        const engine::Object* o = s.slots[(s.head + i) % s.slots.size()].Get();
        if (!Live(o)) continue;
        if (isMember(o))
            ++a.waiting;
        else
            ++a.foreign;
    }
    for (const auto& m : s.members) {
        const engine::Object* o = m.Get();
        if (!Live(o)) {
            ++a.destroyed;
        } else if (!Waits(s, o)) {
            ++a.out;
            if (!o->ActiveInHierarchy()) ++a.idle;
        }
    }
    return a;
}

PoolAccount ObjectPool::Account() const {
    return AccountOf(*state_);
}

std::vector<PoolAccount> LivePoolAccounts() {
    std::vector<PoolAccount> out;
    for (const auto& w : Registry()) {
        auto held = std::static_pointer_cast<const ObjectPool::State>(w.lock());
        if (held) out.push_back(ObjectPool::AccountOf(*held));
    }
    return out;
}

}  // namespace battle
