#pragma once

#include <vector>

namespace engine {

// Lists a pass empties and fills again every frame (pending starts, destroy requests) keep their
// buffers: TakePending hands the pending items over in a list made from the spare buffer and
// leaves pending empty with what was the spare's; GiveBack empties the list and keeps it as the
// next spare. A pass reentered while the spare is out simply starts from a fresh list.
template <class T>
std::vector<T> TakePending(std::vector<T>& pending, std::vector<T>& spare) {
    std::vector<T> taken;
    taken.swap(spare);
    taken.clear();
    taken.swap(pending);
    return taken;
}

template <class T>
void GiveBack(std::vector<T>& list, std::vector<T>& spare) {
    list.clear();
    if (list.capacity() > spare.capacity()) spare.swap(list);
}

}  // namespace engine
