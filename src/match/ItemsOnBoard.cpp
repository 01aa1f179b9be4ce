/*
 * Filters the scene's objects tagged "Item" down to those with an Item component, and returns
 * their handles in the scene's order.
 */
#include "match/ItemsOnBoard.h"

#include "match/Item.h"
#include "platform/GameObject.h"

namespace lantaro {

std::vector<Handle<Item>> ItemsOnBoard(const Scene& scene) {
    std::vector<Handle<Item>> pieces;
    for (GameObject* object : scene.FindGameObjectsWithTag("Item")) {
        if (Item* piece = object->GetComponent<Item>()) {
            pieces.push_back(piece->handle());
        }
    }
    return pieces;
}

}  // namespace lantaro
