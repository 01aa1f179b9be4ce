/*
 * Fills the shop popup for one boost and passes a chosen pack on to the popup's controller for
 * payment. SetBoost records the boost, opens the popup and writes pictures, counts, prices and
 * description; BuyBoost later looks up the same recorded boost. Product turns a boost into its
 * entry in the product list, and its null result is what the other methods test for. While
 * enabled, the popup also rewrites its description when the language listener calls.
 */
#include "progress/BoostShop.h"

#include "audio/SoundBase.h"
#include "localization/LocalizationManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "progress/AnimationManager.h"
#include "progress/CanvasGlobal.h"

namespace lantaro {

namespace {

TextLabel* ChildLabel(const GameObject& parent, const std::string& path) {
    GameObject* child = parent.Find(path);
    return child ? child->GetComponent<TextLabel>() : nullptr;
}

}  // namespace

const BoostProduct* BoostShop::Product(BoostType type) const {
    // The enum value is the list index, so the products must stay in BoostType order. With eight
    // products None (8) falls past the end and gives null, and a negative value becomes a huge
    // index that fails the same test.
    const auto index = static_cast<std::size_t>(type);
    return index < boostProducts.size() ? &boostProducts[index] : nullptr;
}

void BoostShop::OnEnable() {
    language_.Listen(*this, [this] { UpdateText(); });
}

void BoostShop::OnDisable() {
    language_.Stop();
}

void BoostShop::SetBoost(BoostType type) {
    // Set before the popup opens, because opening can enable this component, and its language
    // callback reads boostType.
    boostType = type;
    CanvasGlobal::Show(gameObject().handle());
    const BoostProduct* product = Product(type);
    SetBoosterSprite(product ? product->icon : std::string());
    // The buttons are numbered from 1 and the arrays from 0: pack 2 fills "Image/BuyBoost2" from
    // index 1. Without a product the labels are blanked, so no earlier boost's prices remain.
    for (int pack = 1; pack <= 3; ++pack) {
        const std::string button = "Image/BuyBoost" + std::to_string(pack);
        const auto index = static_cast<std::size_t>(pack - 1);
        if (TextLabel* count = ChildLabel(gameObject(), button + "/ShopCount")) {
            count->text = product ? "x" + std::to_string(product->count[index]) : "";
        }
        if (TextLabel* price = ChildLabel(gameObject(), button + "/Price")) {
            price->text = product ? std::to_string(product->GemPrices[index]) : "";
        }
    }
    UpdateText();
}

void BoostShop::SetBoosterSprite(const std::string& activeBoostSprite) {
    // An empty name leaves the pictures as they were.
    if (activeBoostSprite.empty()) {
        world().log().Error("Boost Sprite is null.");
        return;
    }
    for (const Handle<Image>& image : icon) {
        if (Image* shown = image.get()) {
            shown->sprite = activeBoostSprite;
        }
    }
}

void BoostShop::BuyBoost(int pack) {
    const BoostProduct* product = Product(boostType);
    const auto index = static_cast<std::size_t>(pack);
    // Here the pack counts from 0, unlike the button names. Nothing reaches the controller unless
    // both a count and a price exist for it.
    if (!product || pack < 0 || index >= product->count.size() ||
        index >= product->GemPrices.size()) {
        world().log().Warning("No boost pack " + std::to_string(pack) + " is on offer");
        return;
    }
    if (AnimationManager* controller = gameObject().GetComponent<AnimationManager>()) {
        controller->BuyBoost(boostType, product->GemPrices[index], product->count[index]);
    }
}

std::string BoostShop::GetDescription(BoostType type) const {
    const BoostProduct* product = Product(type);
    // This is the configured text as it stands; only UpdateText looks up descriptionID in the
    // language table.
    return product ? product->description : std::string();
}

void BoostShop::UpdateText() {
    const BoostProduct* product = Product(boostType);
    LocalizationManager* manager = LocalizationManager::instance();
    if (TextLabel* label = description.get(); label && product && manager) {
        label->text = manager->GetLocalizedText(product->descriptionID);
    }
}

}  // namespace lantaro
