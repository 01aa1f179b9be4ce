#pragma once

#include "platform/Handle.h"

namespace lantaro {

class TextField;
class World;

// The one text field of a world that has the focus, if any. Each frame, before the widgets
// hear the pointer, it hands what was typed to that field, drops the focus on the back key
// (which is then used up, so a popup stays open) or on a press outside the field, and tells
// the input where the field lies so the backend shows the keyboard.
class TextFocus {
  public:
    static TextFocus& Of(World& world);

    TextField* focused() const { return focused_.get(); }
    void Set(TextField* field);
    void Clear() { Set(nullptr); }

    // Called by the world after the frame's input has been read.
    void Step(World& world);

  private:
    void TellInput(World& world) const;

    Handle<TextField> focused_;
};

// Adds "textFields" to the world's report: the focused field and each field's text, a
// password's as its length alone.
void ReportTextFields(World& world);

}  // namespace lantaro
