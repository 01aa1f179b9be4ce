/*
 * Takes typed events into a TextEditing and shows the result through a label, a placeholder and a
 * caret picture. After an edit, ScrollToCaret first picks the leftmost code point in sight and
 * Refresh then redraws, since both Shown and CaretOffset measure from firstShown_. The caret is a
 * byte offset into the real text while firstShown_ counts code points, so positions pass through
 * code point indexes, which fit the text and its dots alike. Who has the focus is kept by
 * TextFocus, which calls FocusChanged to start or stop the blinking done in Update.
 */
#include "platform/TextField.h"

#include <cmath>

#include "platform/Button.h"
#include "platform/CanvasFit.h"
#include "platform/CharacterBounds.h"
#include "platform/GameObject.h"
#include "platform/TextFocus.h"
#include "platform/TextLabel.h"
#include "platform/TextMeasure.h"
#include "platform/World.h"

namespace lantaro {

namespace {

// Three bytes in UTF-8, so a byte offset in the dots rarely equals the one in the text they hide.
constexpr std::string_view kDot = "\u2022";

}  // namespace

void TextField::OnCreate() {
    ReportTextFields(world());  // worlds without a field keep their reports as they were
}

void TextField::Start() {
    if (Button* button = gameObject().GetComponent<Button>()) {
        button->clickSound = false;  // typing has no click
        tapped_ = button->onClick.Subscribe([this] {
            Focus();
            // A finger's tap also puts the caret where it landed; a script's press does not.
            if (world().input().pointerReleased()) {
                PlaceCaretAtPointer();
            }
        });
    }
    // The focus may have been given before the start, so updating follows the focus as it stands
    // now.
    SetUpdating(focused());
    Refresh();
}

void TextField::OnDisable() {
    if (focused()) {
        Blur();
    }
}

void TextField::SetText(std::string_view utf8) {
    editing_.SetText(utf8);
    // Scrolling starts again from the left, and ScrollToCaret then moves only as far as the caret
    // at the new end needs.
    firstShown_ = 0;
    ScrollToCaret();
    Refresh();
}

void TextField::SetRevealed(bool revealed) {
    revealed_ = revealed;
    // Dots and letters differ in width, so the scroll is worked out again before the redraw.
    ScrollToCaret();
    Refresh();
}

bool TextField::focused() const {
    return TextFocus::Of(world()).focused() == this;
}

void TextField::Focus() {
    TextFocus::Of(world()).Set(this);
}

void TextField::Blur() {
    // Clear drops the focus of whichever field has it, so without this check one field could take
    // it from another.
    if (focused()) {
        TextFocus::Of(world()).Clear();
    }
}

void TextField::Edit(const Input::Event& event) {
    using Key = Input::Key;
    if (event.phase == Input::Phase::Text) {
        editing_.Type(event.text);
    } else {
        switch (event.key) {
            case Key::Backspace:
                editing_.Backspace();
                break;
            case Key::Delete:
                editing_.Delete();
                break;
            case Key::Left:
                editing_.Left();
                break;
            case Key::Right:
                editing_.Right();
                break;
            case Key::Home:
                editing_.Home();
                break;
            case Key::End:
                editing_.End();
                break;
            case Key::Enter:
                onSubmit.Raise();
                return;
            case Key::Tab:
                // Set refreshes both the field left and the field entered, so this returns without
                // the redraw below. With no usable next field the focus is simply dropped.
                if (TextField* following = next.get();
                    following && following->isActiveAndEnabled()) {
                    following->Focus();
                } else {
                    Blur();
                }
                return;
            case Key::None:
                return;
        }
    }
    ScrollToCaret();
    Refresh();
}

// Gives one dot per code point, so code point index i means the same place here and in text().
// Scrolling and caret placing depend on that match.
std::string TextField::Drawn() const {
    if (!masked || revealed_) {
        return text();
    }
    std::string dots;
    for (std::size_t i = 0; i < length(); ++i) {
        dots += kDot;
    }
    return dots;
}

std::string TextField::Shown() const {
    const std::string drawn = Drawn();
    std::string_view rest =
        std::string_view(drawn).substr(TextEditing::OffsetOf(drawn, firstShown_));
    // Measured from firstShown_ and shortened one code point at a time until it fits; a box
    // narrower than the first sign shows nothing.
    const TextMeasure& measure = TextMeasure::Of(world());
    // Cut on the right what runs past the box.
    std::size_t count = TextEditing::CodePoints(rest);
    while (count > 0 &&
           measure.Width(rest.substr(0, TextEditing::OffsetOf(rest, count)), fontSize) > width) {
        --count;
    }
    return std::string(rest.substr(0, TextEditing::OffsetOf(rest, count)));
}

// Needs firstShown_ to be at most the caret's index, which ScrollToCaret sees to. The caret goes
// from bytes to an index and back to bytes in the drawn text: in a masked "é1" with the caret at
// byte 2, the index is 1 and the drawn offset is 3, one dot wide.
float TextField::CaretOffset() const {
    const std::string drawn = Drawn();
    const std::size_t caretIndex =
        TextEditing::CodePoints(std::string_view(text()).substr(0, editing_.caret()));
    const std::size_t from = TextEditing::OffsetOf(drawn, firstShown_);
    const std::size_t to = TextEditing::OffsetOf(drawn, caretIndex);
    return TextMeasure::Of(world()).Width(std::string_view(drawn).substr(from, to - from),
                                          fontSize);
}

void TextField::PlaceCaret(float x) {
    const std::string drawn = Drawn();
    const std::size_t from = TextEditing::OffsetOf(drawn, firstShown_);
    const TextMeasure& measure = TextMeasure::Of(world());
    // Stays the answer if no bound lies in sight. A negative bestDistance means that none has been
    // measured yet.
    std::size_t best = editing_.caret();
    float bestDistance = -1;
    // A masked field draws one dot per code point, so the text's own characters give the places.
    for (const std::size_t bound : CharacterBounds(text())) {
        const std::size_t index =
            TextEditing::CodePoints(std::string_view(text()).substr(0, bound));
        if (index < firstShown_) {
            continue;
        }
        const std::size_t to = TextEditing::OffsetOf(drawn, index);
        const float distance =
            std::fabs(measure.Width(std::string_view(drawn).substr(from, to - from), fontSize) - x);
        // Stops at the first bound that is no nearer, so a tie goes to the left one. With bounds
        // at 0, 20 and 40 and x at 28 the distances are 28, 8 and 12, and the caret goes to 20.
        if (bestDistance >= 0 && distance >= bestDistance) {
            break;  // widths only grow from here
        }
        best = bound;
        bestDistance = distance;
    }
    editing_.MoveCaretTo(best);
    ScrollToCaret();
    Refresh();
}

void TextField::PlaceCaretAtPointer() {
    const CanvasFit canvas(world().screen());
    const float scale = transform().lossyScale().x;
    // Both are divisors on the way from pixels to field units, so without a usable canvas or scale
    // the caret stays put.
    if (canvas.pixelsPerUnit() <= 0 || scale == 0) {
        return;
    }
    const Vec2 at = canvas.ToCanvas(world().input().mousePosition());
    // The object's place is the middle of the box, while PlaceCaret counts from its left edge.
    // With width 400, scale 2, the object at 100 and a tap at 0, this gives -50 + 200 = 150.
    PlaceCaret((at.x - transform().position().x) / scale + width / 2);
}

// Keeps firstShown_ at or before the caret and the stretch between them within the box, then fills
// free room on the right. With signs 20 wide in a box of 100, a caret after 8 signs gives
// firstShown_ 3; deleting two brings it back to 1, where the 5 signs left fill the box.
void TextField::ScrollToCaret() {
    const std::string drawn = Drawn();
    const std::size_t caretIndex =
        TextEditing::CodePoints(std::string_view(text()).substr(0, editing_.caret()));
    const TextMeasure& measure = TextMeasure::Of(world());
    const auto widthBetween = [&](std::size_t from, std::size_t to) {
        const std::size_t a = TextEditing::OffsetOf(drawn, from);
        return measure.Width(
            std::string_view(drawn).substr(a, TextEditing::OffsetOf(drawn, to) - a), fontSize);
    };
    firstShown_ = std::min(firstShown_, caretIndex);
    while (firstShown_ < caretIndex && widthBetween(firstShown_, caretIndex) > width) {
        ++firstShown_;
    }
    // A text that got shorter comes back into the room it left.
    const std::size_t count = TextEditing::CodePoints(drawn);
    // Steps back only while the whole tail fits, so the caret stays in sight too.
    while (firstShown_ > 0 && widthBetween(firstShown_ - 1, count) <= width) {
        --firstShown_;
    }
}

void TextField::Refresh() {
    if (TextLabel* shown = label.get()) {
        shown->text = Shown();
        shown->color = textColor;
    }
    if (GameObject* hint = placeholder.get(); hint && hint->activeSelf() != text().empty()) {
        hint->SetActive(text().empty());
    }
    if (GameObject* bar = caret.get()) {
        // Local x counts from the middle of the box: at width 400, a caret offset of 150 puts the
        // bar at -50.
        bar->transform().localPosition.x = -width / 2 + (text().empty() ? 0 : CaretOffset());
    }
    blinkFrom_ = world().clock().time();
    ShowCaret(focused());
}

void TextField::ShowCaret(bool shown) {
    if (GameObject* bar = caret.get(); bar && bar->activeSelf() != shown) {
        bar->SetActive(shown);
    }
}

void TextField::Update() {
    // On for the first half of each blink, from the last change, so typing keeps it lit.
    const double since = world().clock().time() - blinkFrom_;
    // At 0.5 seconds a phase, 0.3 gives phase 0 and a lit caret, 0.7 gives phase 1 and a hidden
    // one.
    const auto phase = static_cast<long long>(since / kBlinkSeconds);
    ShowCaret(phase % 2 == 0);
}

void TextField::FocusChanged(bool focused) {
    SetUpdating(focused);
    Refresh();
}

}  // namespace lantaro
