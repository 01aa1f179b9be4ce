#pragma once

#include <string>
#include <vector>

#include "TestComponents.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Popup.h"

namespace lantaro::test {

// Counts the presses and releases the game's pointer hears, as the board would.
class PointerListener : public Component {
  public:
    int presses = 0;
    int releases = 0;
    int backKeys = 0;

  protected:
    void Update() override {
        const Input& input = world().input();
        presses += input.GetMouseButtonDown() ? 1 : 0;
        releases += input.GetMouseButtonUp() ? 1 : 0;
        backKeys += input.GetBackKeyDown() ? 1 : 0;
    }
};

// A world whose screen is the 720 x 1280 canvas itself, so canvas point (x, y) is the pixel
// (360 + x, 640 - y), with a listener standing for the game under the interface.
struct WidgetTest : WorldTest {
    PointerListener& game = world.scene().CreateObject("Game").AddComponent<PointerListener>();

    WidgetTest() {
        world.screen().width = 720;
        world.screen().height = 1280;
    }

    static Vec2 Pixel(Vec2 canvas) { return {360 + canvas.x, 640 - canvas.y}; }

    GameObject& Object(std::string name, GameObject* parent = nullptr, Vec2 at = {}) {
        GameObject& object = world.scene().CreateObject(std::move(name), parent);
        object.transform().localPosition = at;
        return object;
    }
    // A 200 x 100 button counting its clicks.
    Button& MakeButton(std::string name, GameObject* parent, Vec2 at, int& clicks) {
        GameObject& object = Object(std::move(name), parent, at);
        object.AddComponent<Image>("button", Vec2{200, 100});
        Button& button = object.AddComponent<Button>();
        subscriptions.push_back(button.onClick.Subscribe([&clicks] { ++clicks; }));
        return button;
    }
    // A closed popup covering the canvas.
    Popup& MakePopup(std::string name) {
        GameObject& object = Object(std::move(name));
        object.SetActive(false);
        return object.AddComponent<Popup>();
    }
    void Queue(Input::Phase phase, Vec2 canvas) {
        world.input().Queue({.phase = phase, .position = Pixel(canvas)});
    }
    // Press, moves through the points, release at the last; one event a frame.
    void Gesture(const std::vector<Vec2>& points) {
        Queue(Input::Phase::Press, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            Queue(Input::Phase::Move, points[i]);
        }
        Queue(Input::Phase::Release, points.back());
        runner.RunFrames(static_cast<int>(points.size()) + 1);
    }
    void Tap(Vec2 canvas) { Gesture({canvas}); }
    void Back() {
        world.input().Queue({.phase = Input::Phase::BackKey, .position = {}});
        runner.RunFrames(1);
    }
    void OpenFully(Popup& popup) {
        popup.Open();
        runner.RunSeconds(popup.openSeconds + 0.1);
    }

    std::vector<Subscription> subscriptions;
};

}  // namespace lantaro::test
