#include "platform/DrawList.h"

#include <algorithm>
#include <array>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

namespace lantaro {

namespace {

constexpr std::array<std::string_view, 2> kSortingLayers{"Default", "UI"};

struct SortKey {
    int layer;
    int order;
    float z;
    std::size_t creation;
};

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

}  // namespace

int SortingLayerIndex(std::string_view layerName) {
    const auto found = std::find(kSortingLayers.begin(), kSortingLayers.end(), layerName);
    return found == kSortingLayers.end() ? 0 : static_cast<int>(found - kSortingLayers.begin());
}

std::vector<DrawItem> BuildDrawList(const Scene& scene) {
    struct Entry {
        SortKey key;
        DrawItem item;
    };
    std::vector<Entry> entries;
    const auto& components = scene.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Component* c = components[i];
        if (!c || c->type() != typeid(SpriteRenderer) || !c->isActiveAndEnabled()) {
            continue;
        }
        const auto& renderer = static_cast<const SpriteRenderer&>(*c);
        if (!renderer.visible || renderer.sprite.empty()) {
            continue;
        }
        const Transform& t = renderer.transform();
        const Vec3 position = t.position();
        entries.push_back(Entry{
            .key = {.layer = SortingLayerIndex(renderer.sortingLayerName),
                    .order = renderer.sortingOrder,
                    .z = position.z,
                    .creation = i},
            .item = {.sprite = renderer.sprite,
                     .position = position,
                     .rotation = t.rotation(),
                     .scale = t.lossyScale(),
                     .color = renderer.color},
        });
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return DrawsBefore(a.key, b.key); });
    std::vector<DrawItem> list;
    list.reserve(entries.size());
    for (Entry& e : entries) {
        list.push_back(std::move(e.item));
    }
    return list;
}

}  // namespace lantaro
