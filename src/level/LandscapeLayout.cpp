/*
 * Switches the panel and the boost bar between their portrait rows and landscape columns when the
 * screen size changes. LateUpdate remembers both rows once, asks FitLandscape whether the screen
 * suits columns, and lays both out from the remembered portrait places. Working from those places
 * rather than the current ones keeps repeated turns from adding up.
 */
#include "level/LandscapeLayout.h"

#include "level/LandscapeFit.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace lantaro {

std::optional<LandscapeLayout::Row> LandscapeLayout::Remember(const Handle<GameObject>& object) {
    GameObject* shown = object.get();
    if (!shown) {
        return std::nullopt;
    }
    Row row{.object = object,
            .portrait = {shown->transform().localPosition, shown->transform().localScale},
            .children = {}};
    // Children are held by handle, so one destroyed later is skipped in Lay.
    for (GameObject* child : shown->children()) {
        row.children.emplace_back(child->handle(), child->transform().localPosition);
    }
    return row;
}

void LandscapeLayout::Lay(const Row& row, bool column, Vec3 position, float scale, float step) {
    GameObject* shown = row.object.get();
    if (!shown) {
        return;
    }
    shown->transform().localPosition = position;
    shown->transform().localScale = {scale, scale, row.portrait.scale.z};
    // With step 1.5, a child at x -100, y 0 in the row goes to x 0, y 150 in the column.
    for (const auto& [child, portrait] : row.children) {
        if (GameObject* c = child.get()) {
            // Left to right becomes top to bottom.
            c->transform().localPosition =
                column ? Vec3{portrait.y, -portrait.x * step, portrait.z} : portrait;
        }
    }
}

void LandscapeLayout::ShowPanelPicture(bool tall) {
    GameObject* shown = panel.get();
    auto* plate = shown ? shown->GetComponent<Image>() : nullptr;
    if (!plate) {
        return;
    }
    // Saved before the first swap only, since on later calls the plate may already carry the tall
    // picture.
    if (widePanelPicture_.empty()) {
        widePanelPicture_ = plate->sprite;
        widePanelSize_ = plate->size;
    }
    plate->sprite = tall ? tallPanelPicture : widePanelPicture_;
    plate->size = tall ? tallPanelSize : widePanelSize_;
}

bool LandscapeLayout::Idle() const {
    const Screen& screen = world().screen();
    return laidOut_ && laidOut_->width == screen.width && laidOut_->height == screen.height;
}

void LandscapeLayout::LateUpdate() {
    const Screen& screen = world().screen();
    if (laidOut_ && laidOut_->width == screen.width && laidOut_->height == screen.height) {
        return;
    }
    // Stored before the work, so the same size is not laid out again, even when a row is missing.
    laidOut_ = screen;
    // Must come before the first Lay, while the object still stands in its portrait place.
    if (!panelRow_) {
        panelRow_ = Remember(panel);
    }
    if (!barRow_) {
        barRow_ = Remember(boostBar);
    }
    const auto fit = FitLandscape(screen);
    ShowPanelPicture(fit.has_value());
    if (panelRow_) {
        Lay(*panelRow_, fit.has_value(),
            fit ? Vec3{-fit->sideX, 0, 0} : panelRow_->portrait.position,
            fit ? fit->panelScale : panelRow_->portrait.scale.x, panelStep);
    }
    if (barRow_) {
        Lay(*barRow_, fit.has_value(), fit ? Vec3{fit->sideX, 0, 0} : barRow_->portrait.position,
            fit ? fit->barScale : barRow_->portrait.scale.x, 1);
    }
}

}  // namespace lantaro
