#include "progress/BoostShop.h"

#include <algorithm>

#include "audio/SoundBase.h"
#include "localization/LocalizationManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"
#include "progress/GameDataText.h"
#include "progress/InitScript.h"

namespace lantaro {

namespace {

TextLabel* ChildLabel(const GameObject& parent, const std::string& path) {
    GameObject* child = parent.Find(path);
    return child ? child->GetComponent<TextLabel>() : nullptr;
}

}  // namespace

const BoostProduct* BoostShop::Product(BoostType type) const {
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
    boostType = type;
    gameObject().SetActive(true);
    const BoostProduct* product = Product(type);
    SetBoosterSprite(product ? product->icon : std::string());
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

void BoostShop::BuyBoost(const Button& button) {
    const TextLabel* countLabel = ChildLabel(button.gameObject(), "ShopCount");
    const TextLabel* priceLabel = ChildLabel(button.gameObject(), "Price");
    std::string countText = countLabel ? countLabel->text : "";
    std::erase(countText, 'x');
    const auto count = ParseStoredInt(countText);
    const auto price = priceLabel ? ParseStoredInt(priceLabel->text) : std::nullopt;
    if (!count || !price || *count <= 0 || *price < 0) {
        world().log().Warning("The boost pack \"" + countText + "\" for \"" +
                              (priceLabel ? priceLabel->text : "") + "\" cannot be bought");
        return;
    }
    InitScript& economy = InitScript::Instance();
    if (economy.Gems() < *price) {
        CanvasGlobal::Show(CanvasGlobal::Instance().UIGemsShop);
        return;
    }
    economy.SpendGems(*price);
    economy.BuyBoost(boostType, *price, *count);
    gameObject().SetActive(false);
}

std::string BoostShop::GetDescription(BoostType type) const {
    const BoostProduct* product = Product(type);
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
