/*
 * Gathers what an object and its ancestors do to its drawing, then applies the result to a draw
 * item. Of walks from the object up to the root, multiplying group alphas, taking tint and shrink
 * from the nearest enabled button and intersecting scroll viewports. ApplyTo scales the item's
 * colour, place and size by that result but overwrites its clip fields.
 */
#include "platform/CanvasLook.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/DrawList.h"
#include "platform/GameObject.h"
#include "platform/ScrollView.h"

namespace lantaro {

namespace {

constexpr float kHeldShrink = 0.94f;
constexpr float kHeldTint = 0.85f;
constexpr float kUnusableTint = 0.55f;

}  // namespace

CanvasLook CanvasLook::Of(const GameObject& object) {
    CanvasLook look;
    bool buttonSeen = false;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (!c->enabled()) {
                continue;
            }
            if (c->Is<CanvasGroup>()) {
                look.alpha *= static_cast<const CanvasGroup&>(*c).alpha;
            } else if (c->Is<Button>() && !buttonSeen) {
                // Set even when this button changes nothing, so one further up cannot tint or
                // shrink the item.
                buttonSeen = true;
                const auto& button = static_cast<const Button&>(*c);
                if (!button.interactable) {
                    look.tint = kUnusableTint;
                } else if (button.held()) {
                    look.tint = kHeldTint;
                    look.shrink = kHeldShrink;
                    // The button's centre, not the item's, so its picture and label draw together
                    // as one.
                    look.shrinkCentre = o->transform().position().xy();
                }
            } else if (c->Is<ScrollView>() && o != &object) {
                const auto& view = static_cast<const ScrollView&>(*c);
                const Vec2 centre = o->transform().position().xy();
                const Vec3 scale = o->transform().lossyScale();
                const Vec2 half{view.viewportSize.x * std::fabs(scale.x) * 0.5f,
                                view.viewportSize.y * std::fabs(scale.y) * 0.5f};
                const Vec2 low = centre - half;
                const Vec2 high = centre + half;
                // The first view's box is taken whole, since the zero defaults are no real limits;
                // later ones narrow it: x from -100 to 100 met by 50 to 300 leaves 50 to 100.
                look.clipMin = look.clipped ? Vec2{std::max(look.clipMin.x, low.x),
                                                   std::max(look.clipMin.y, low.y)}
                                            : low;
                look.clipMax = look.clipped ? Vec2{std::min(look.clipMax.x, high.x),
                                                   std::min(look.clipMax.y, high.y)}
                                            : high;
                look.clipped = true;
            }
        }
    }
    return look;
}

void CanvasLook::ApplyTo(DrawItem& item) const {
    item.color = {item.color.r * tint, item.color.g * tint, item.color.b * tint,
                  item.color.a * alpha};
    if (shrink != 1) {
        // An item 100 to the right of the button's centre moves to 94; z stays as it was.
        const Vec2 at = shrinkCentre + (item.position.xy() - shrinkCentre) * shrink;
        item.position = {at.x, at.y, item.position.z};
        item.scale = item.scale * shrink;
    }
    item.clipped = clipped;
    item.clipMin = clipMin;
    item.clipMax = clipMax;
}

}  // namespace lantaro
