#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class World;

// The scenes of the build, by build index and name. A builder creates the scene's objects.
class SceneRegistry {
  public:
    using Builder = std::function<void(World&)>;
    struct Entry {
        int index;
        std::string name;
        Builder build;
    };

    void Register(int index, std::string name, Builder build);
    const Entry* Find(int index) const;
    const Entry* Find(std::string_view name) const;
    const std::map<int, Entry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

  private:
    std::map<int, Entry> entries_;
};

// The process-wide registry the scene builders fill at start.
SceneRegistry& Scenes();

}  // namespace engine
