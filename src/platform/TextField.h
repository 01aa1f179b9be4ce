#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/TextEditing.h"

namespace lantaro {

class GameObject;
class TextLabel;

// A one-line text entry on the canvas. Its object has a Button (a tap gives it the focus) and
// an Image (its box); `label` shows the text left-aligned from the box's inside edge,
// `placeholder` (a hint, a label of its own so it follows the language) shows while it is
// empty, and `caret` is a thin picture that blinks at the caret while the
// field has the focus. A text longer than the box scrolls so the caret stays in sight. A
// masked field (a password) shows a dot per sign unless `revealed`; its text is never
// reported. At rest nothing of it changes from frame to frame.
class TextField : public Component {
  public:
    bool masked = false;
    float width = 400;  // canvas units inside the box, where the text is seen
    float fontSize = 36;
    Color textColor = Color::White();
    Handle<TextLabel> label;
    Handle<GameObject> placeholder;
    Handle<GameObject> caret;
    Handle<TextField> next;  // where Tab moves the focus
    Event<> onSubmit;        // Enter

    static constexpr double kBlinkSeconds = 0.5;

    const std::string& text() const { return editing_.text(); }
    std::size_t length() const { return editing_.length(); }
    void SetText(std::string_view utf8);
    void SetMaxLength(std::size_t maxLength) { editing_.SetMaxLength(maxLength); }
    std::size_t maxLength() const { return editing_.maxLength(); }
    bool revealed() const { return revealed_; }
    void SetRevealed(bool revealed);

    bool focused() const;
    void Focus();
    void Blur();

    // A Text or Key event typed while focused.
    void Edit(const Input::Event& event);
    // What the label shows now: the part of the (masked) text in sight.
    std::string Shown() const;
    // The caret's distance from the box's inside left edge, canvas units.
    float CaretOffset() const;
    // Puts the caret between the two whole characters nearest `x`, canvas units from the box's
    // inside left edge (where a tap in the field landed).
    void PlaceCaret(float x);

  protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    friend class TextFocus;
    void FocusChanged(bool focused);
    void Refresh();
    void ShowCaret(bool shown);
    // The text as drawn, before scrolling: dots for a hidden password.
    std::string Drawn() const;
    void ScrollToCaret();
    void PlaceCaretAtPointer();

    TextEditing editing_;
    std::size_t firstShown_ = 0;  // code points scrolled out on the left
    double blinkFrom_ = 0;
    bool revealed_ = false;
    Subscription tapped_;
};

}  // namespace lantaro
