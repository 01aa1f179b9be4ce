/*
 * Keeps one focused field per world and routes typing to it. Step runs once a frame: it first
 * settles whether the focus survives a disabled field, the back key or a press elsewhere, then
 * hands out the typed events, and last tells the input where the field lies. Focus changes go
 * through Set, which notifies the field that loses the focus and then the one that gains it.
 */
#include "platform/TextFocus.h"

#include "platform/CanvasFit.h"
#include "platform/CanvasHit.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/StateReport.h"
#include "platform/TextField.h"
#include "platform/World.h"

namespace lantaro {

TextFocus& TextFocus::Of(World& world) {
    return world.statics().Get<TextFocus>();
}

void TextFocus::Set(TextField* field) {
    TextField* before = focused_.get();
    if (before == field) {
        return;
    }
    // Stored before either field is told, because FocusChanged redraws the caret by asking who has
    // the focus now. Otherwise the old field would light its caret again.
    focused_ = field ? field->HandleOf(field) : Handle<TextField>();
    if (before) {
        before->FocusChanged(false);
    }
    if (field) {
        field->FocusChanged(true);
    }
}

void TextFocus::Step(World& world) {
    Input& input = world.input();
    TextField* field = focused();
    if (field && !field->isActiveAndEnabled()) {
        // Dropped before the typing is handed out, so a disabled field receives none of it.
        Clear();
        field = nullptr;
    }
    if (field && input.GetBackKeyDown()) {
        input.UseBackKey();  // the first back only puts the keyboard away
        Clear();
    } else if (field && input.pointerPressed()) {
        const CanvasFit canvas(world.screen());
        const Image* box = field->gameObject().GetComponent<Image>();
        if (!box || canvas.pixelsPerUnit() <= 0 ||
            !ImageContains(*box, canvas.ToCanvas(input.pressPosition()))) {
            Clear();
        }
    }
    for (const Input::Event& event : input.typing()) {
        // Looked up again for each event, since an edit may move the focus. With "a", Tab and "b"
        // in one frame, "a" goes to the first field and "b" to the next.
        if (TextField* typedInto = focused()) {
            typedInto->Edit(event);
        }
    }
    TellInput(world);
}

void TextFocus::TellInput(World& world) const {
    const TextField* field = focused();
    const Image* box = field ? field->gameObject().GetComponent<Image>() : nullptr;
    const CanvasFit canvas(world.screen());
    if (!box || canvas.pixelsPerUnit() <= 0) {
        // An empty area still says that a field has the focus though its place is unknown; nullopt
        // says that none has it.
        world.input().SetTextArea(field ? std::optional<Input::TextArea>(Input::TextArea{})
                                        : std::nullopt);
        return;
    }
    const Vec3 centre = box->transform().position();
    const Vec3 scale = box->transform().lossyScale();
    // A mirrored object has a negative scale, and the absolute value keeps the size positive and
    // topLeft the true corner.
    const Vec2 half{box->size.x * std::fabs(scale.x) / 2, box->size.y * std::fabs(scale.y) / 2};
    const Vec2 topLeft = canvas.ToPixel({centre.x - half.x, centre.y + half.y});
    world.input().SetTextArea(Input::TextArea{
        .topLeft = topLeft,
        .size = {half.x * 2 * canvas.pixelsPerUnit(), half.y * 2 * canvas.pixelsPerUnit()}});
}

void ReportTextFields(World& world) {
    // The callback holds the world by reference and reads the fields when the report is made, so
    // it must not outlive that world.
    StateReport::Of(world).Set("textFields", [&world] {
        nlohmann::json fields = nlohmann::json::object();
        for (Component* c : world.scene().components()) {
            if (!c || !c->Is<TextField>() || !c->isActiveAndEnabled()) {
                continue;
            }
            const auto* field = static_cast<const TextField*>(c);
            // A password is never reported, not even to a test.
            fields[field->gameObject().name()] = field->masked
                                                     ? nlohmann::json{{"length", field->length()}}
                                                     : nlohmann::json(field->text());
        }
        const TextField* focused = TextFocus::Of(world).focused();
        return nlohmann::json{
            {"focused", focused ? nlohmann::json(focused->gameObject().name()) : nullptr},
            {"fields", fields}};
    });
}

}  // namespace lantaro
