#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace lantaro {

class GameObject;
class Scene;

// An object template ("prefab"): a name and the factory that fills a new object with its
// components and children. Instances are named "<name>(Clone)".
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// Creates an object from a template under a parent, at a local position.
GameObject& Instantiate(Scene& scene, const Template& objectTemplate, GameObject* parent = nullptr,
                        Vec3 localPosition = {});

// Templates by resource path ("Prefabs/5sec").
class Templates {
  public:
    void Register(std::string path, Template objectTemplate);
    // The template of that path, or null.
    const Template* Find(std::string_view path) const;

  private:
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace lantaro
