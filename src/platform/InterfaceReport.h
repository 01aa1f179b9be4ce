#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace lantaro {

class Button;
class Scene;
class World;

// The buttons a player could press now, in creation order.
std::vector<Button*> PressableButtons(const Scene& scene);
// The first pressable button whose object is named `path`, or whose object ends that child
// path ("Image/Buttons/BuyLife": a "BuyLife" under a "Buttons" under an "Image"); null if none.
Button* FindPressableButton(const Scene& scene, std::string_view path);

// {"object name": text} of every label shown now (active, enabled, with text and colour); a
// name shown by several labels gets the list of their texts, in creation order.
nlohmann::json VisibleLabels(const Scene& scene);

// Adds the engine's fields to the world's state report: "scene" (the active scene's name),
// "labels" (VisibleLabels) and "buttons" (the names of PressableButtons).
void ReportEngine(World& world);

}  // namespace lantaro
