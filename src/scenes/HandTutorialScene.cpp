/*
 * Builds the tutorial as a small tree in which one inactive parent, "Tutorial", hides both the
 * veil and the hand. The manager sits one step higher, on an object that is not switched off, and
 * holds a handle to that parent.
 */
#include "scenes/HandTutorialScene.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "progress/HandTutorial.h"
#include "progress/TutorialManager.h"

namespace lantaro {

namespace {

constexpr int kOverlayOrder = 7;  // over the pieces, under the lifted move
constexpr int kHandOrder = 10;
constexpr float kOverlaySide = 40;  // world units: the whole view

}  // namespace

void BuildHandTutorial(Scene& scene, GameObject& level) {
    GameObject& root = scene.CreateObject("TutorialManager", &level);
    GameObject& overlay = scene.CreateObject("Tutorial", &root);
    // Switched off before the veil and the hand are added, so neither is active in the scene
    // during the build.
    overlay.SetActive(false);
    GameObject& veil = scene.CreateObject("Overlay", &overlay);
    veil.transform().localScale = {kOverlaySide, kOverlaySide, 1};
    veil.AddComponent<SpriteRenderer>("dimmer", kOverlayOrder);
    root.AddComponentWith<TutorialManager>(
        [&](TutorialManager& m) { m.tutorial = overlay.handle(); });
    GameObject& hand = scene.CreateObject("Hand", &overlay);
    hand.AddComponent<SpriteRenderer>("hand", kHandOrder);
    hand.AddComponent<HandTutorial>();
}

}  // namespace lantaro
