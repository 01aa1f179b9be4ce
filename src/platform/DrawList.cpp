/*
 * Flattens a scene's components into a list of self-contained draw items, back to front. Each
 * drawable component becomes an entry, a sort key beside its item: Place fills what the kinds
 * share, the branch for the kind adds the rest, and a sprite with clip boxes is split into one
 * entry per box. Canvas items that ended up fully transparent are then dropped, the entries are
 * sorted by key, and only the items are passed on.
 */
#include "platform/DrawList.h"

#include <algorithm>
#include <array>

#include "platform/CanvasLook.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"

namespace lantaro {

namespace {

// The position in this table is the layer's sort value, so the order here is the drawing order.
// "Default" has to stay first, because unknown names get index 0.
constexpr std::array<std::string_view, 2> kSortingLayers{"Default", "UI"};

struct SortKey {
    int layer;
    int order;
    float z;
    // The component's index in the scene's list. It differs between components, but the parts of
    // one clipped sprite share it.
    std::size_t creation;
};

// Each field decides only when all before it are equal: with the same layer and order, z 5 is
// drawn before z 2, and at equal z the component created first goes first.
bool DrawsBefore(const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) {
        return a.layer < b.layer;
    }
    if (a.order != b.order) {
        return a.order < b.order;
    }
    if (a.z != b.z) {
        return a.z > b.z;  // farther first
    }
    return a.creation < b.creation;
}

struct Entry {
    SortKey key;
    DrawItem item;
};

// The parts every kind shares; the caller fills in what its kind adds. A canvas item takes
// the look of the groups, buttons and scroll views round it.
Entry Place(const Component& c, DrawKind kind, std::string_view layer, int order,
            std::size_t creation, Color color) {
    const Transform& t = c.transform();
    const Vec3 position = t.position();
    Entry entry{
        .key = {.layer = SortingLayerIndex(layer),
                .order = order,
                .z = position.z,
                .creation = creation},
        .item = {.kind = kind,
                 .onCanvas = kind != DrawKind::Sprite && IsCanvasLayer(layer),
                 .sprite = {},
                 .text = {},
                 .position = position,
                 .rotation = t.rotation(),
                 .scale = t.lossyScale(),
                 .color = color,
                 .size = {},
                 .fill = 1,
                 .fontSize = 0,
                 .outline = {0, 0, 0, 0},
                 .align = TextAlignment::Center,
                 .wrapWidth = 0,
                 .maxHeight = 0,
                 .clipped = false,
                 .clipMin = {},
                 .clipMax = {}},
    };
    // This runs before the caller adds its own fields, so a field written by both keeps the
    // caller's value. The image and text branches leave colour and clip alone, which preserves
    // what the look put there.
    if (entry.item.onCanvas) {
        CanvasLook::Of(c.gameObject()).ApplyTo(entry.item);
    }
    return entry;
}

// Turns the sprite's last entry into one per clip box, each clipped to the box within the
// sprite's own clip. A box that the clip leaves empty draws nothing.
void ClipToBoxes(std::vector<Entry>& entries, const SpriteRenderer& renderer) {
    if (renderer.clipBoxes.empty()) {
        return;
    }
    // Taken out before the pop destroys it. Each part copies its key, so the parts sort as equals.
    const Entry whole = std::move(entries.back());
    entries.pop_back();
    for (const SpriteRenderer::ClipBox& box : renderer.clipBoxes) {
        Entry part = whole;
        part.item.clipMin = box.min;
        part.item.clipMax = box.max;
        // The overlap of the two boxes: a clip of x 0 to 10 and a box of 6 to 14 give 6 to 10. A
        // box of 12 to 14 gives 12 to 10, a minimum above the maximum, and is left out below.
        if (whole.item.clipped) {
            part.item.clipMin = {std::max(box.min.x, whole.item.clipMin.x),
                                 std::max(box.min.y, whole.item.clipMin.y)};
            part.item.clipMax = {std::min(box.max.x, whole.item.clipMax.x),
                                 std::min(box.max.y, whole.item.clipMax.y)};
        }
        part.item.clipped = true;
        if (part.item.clipMin.x < part.item.clipMax.x &&
            part.item.clipMin.y < part.item.clipMax.y) {
            entries.push_back(std::move(part));
        }
    }
}

}  // namespace

int SortingLayerIndex(std::string_view layerName) {
    const auto found = std::find(kSortingLayers.begin(), kSortingLayers.end(), layerName);
    return found == kSortingLayers.end() ? 0 : static_cast<int>(found - kSortingLayers.begin());
}

bool IsCanvasLayer(std::string_view layerName) {
    return layerName == "UI";
}

std::vector<DrawItem> BuildDrawList(const Scene& scene) {
    std::vector<Entry> entries;
    const auto& components = scene.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Component* c = components[i];
        // The list can hold null slots. They are skipped without renumbering, so `i` still
        // reflects creation order.
        if (!c || !c->isActiveAndEnabled()) {
            continue;
        }
        if (c->Is<SpriteRenderer>()) {
            const auto& renderer = static_cast<const SpriteRenderer&>(*c);
            if (renderer.visible && !renderer.sprite.empty()) {
                Entry& e =
                    entries.emplace_back(Place(*c, DrawKind::Sprite, renderer.sortingLayerName,
                                               renderer.sortingOrder, i, renderer.color));
                e.item.sprite = renderer.sprite;
                e.item.clipped = renderer.clipped;
                e.item.clipMin = renderer.clipMin;
                e.item.clipMax = renderer.clipMax;
                // Has to come last: it may remove the entry and grow the vector, after which `e`
                // no longer refers to anything valid.
                ClipToBoxes(entries, renderer);
            }
        } else if (c->Is<Image>()) {
            const auto& image = static_cast<const Image&>(*c);
            // An image filled to 0 or less is left out, and one above 1 is capped below, so 1.3
            // draws as a full picture.
            if (!image.sprite.empty() && image.fillAmount > 0) {
                Entry& e = entries.emplace_back(Place(*c, DrawKind::Image, image.sortingLayerName,
                                                      image.sortingOrder, i, image.color));
                e.item.sprite = image.sprite;
                e.item.size = image.size;
                e.item.fill = std::min(image.fillAmount, 1.0f);
            }
        } else if (c->Is<TextLabel>()) {
            const auto& label = static_cast<const TextLabel&>(*c);
            if (!label.text.empty()) {
                Entry& e = entries.emplace_back(Place(*c, DrawKind::Text, label.sortingLayerName,
                                                      label.sortingOrder, i, label.color));
                e.item.text = label.text;
                e.item.fontSize = label.fontSize;
                e.item.outline = label.outlineColor;
                e.item.align = label.alignment;
                e.item.wrapWidth = label.wrapWidth;
                e.item.maxHeight = label.maxHeight;
            }
        }
    }
    // Checked only now, when the look has been applied to the colour. World sprites with zero
    // alpha stay in the list.
    std::erase_if(entries, [](const Entry& e) { return e.item.onCanvas && e.item.color.a <= 0; });
    // Stable, because the parts of a clipped sprite have equal keys and keep the order of their
    // boxes this way.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return DrawsBefore(a.key, b.key); });
    std::vector<DrawItem> list;
    list.reserve(entries.size());
    for (Entry& e : entries) {
        list.push_back(std::move(e.item));
    }
    return list;
}

}  // namespace lantaro
