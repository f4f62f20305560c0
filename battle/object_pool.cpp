#include "battle/object_pool.h"

#include "engine/core/world.h"

namespace battle {

void ObjectPool::Fill(int count, const std::function<engine::Object*()>& make) {
    if (count < 0) count = 0;
    slots_.assign(static_cast<std::size_t>(count), {});
    head_ = 0;
    count_ = 0;
    engine::World::Batch batch(engine::World::Current());
    for (int i = 0; i < count; ++i) {
        engine::Object* o = make();
        if (!o) continue;
        o->SetActive(false);
        slots_[count_++] = o;
    }
}

engine::Object* ObjectPool::Take() {
    while (count_ > 0) {
        engine::Object* o = slots_[head_].Get();
        slots_[head_].Reset();
        head_ = (head_ + 1) % slots_.size();
        --count_;
        if (o && !o->DestroyRequested()) return o;
    }
    return nullptr;
}

bool ObjectPool::Contains(const engine::Object* object) const {
    for (std::size_t i = 0; i < count_; ++i)
        if (slots_[(head_ + i) % slots_.size()].Get() == object) return true;
    return false;
}

void ObjectPool::Insert(engine::Object* object) {
    if (!object) return;
    object->SetActive(false);
    if (count_ == slots_.size() || Contains(object)) return;
    slots_[(head_ + count_) % slots_.size()] = object;
    ++count_;
}

}  // namespace battle
