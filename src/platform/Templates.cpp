/*
 * Creates scene objects from named factories and keeps those factories by path.
 */
#include "platform/Templates.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace lantaro {

GameObject& Instantiate(Scene& scene, const Template& objectTemplate, GameObject* parent,
                        Vec3 localPosition) {
    GameObject& object = scene.CreateObject(objectTemplate.name + "(Clone)", parent);
    object.transform().localPosition = localPosition;
    // The factory runs last, so it finds the object already parented and placed; without one the
    // object stays bare.
    if (objectTemplate.build) {
        objectTemplate.build(object);
    }
    return object;
}

void Templates::Register(std::string path, Template objectTemplate) {
    templates_[std::move(path)] = std::move(objectTemplate);
}

const Template* Templates::Find(std::string_view path) const {
    // The map's transparent comparison looks up the view without building a string.
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : &it->second;
}

}  // namespace lantaro
