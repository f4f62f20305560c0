#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;

// A named recipe that fills a fresh root object with components and children: what the scenes
// copy at run time (monsters, damage numbers, crates).
class Template {
  public:
    using Recipe = std::function<void(Object& root)>;
    Template(std::string name, Recipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}
    const std::string& Name() const { return name_; }
    void Fill(Object& root) const { recipe_(root); }

  private:
    std::string name_;
    Recipe recipe_;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, Template::Recipe recipe) {
    return std::make_shared<const Template>(std::move(name), std::move(recipe));
}

}  // namespace engine
