#pragma once

#include <string>
#include <vector>

#include "localization/LanguageListener.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "progress/BoostProduct.h"
#include "progress/BoostType.h"

namespace lantaro {

class Image;
class TextLabel;

// The boost shop popup: one boost on offer in three packs, each bought with gems.
class BoostShop : public Component {
  public:
    std::vector<Handle<Image>> icon;
    Handle<TextLabel> description;
    BoostType boostType = BoostType::None;
    std::vector<BoostProduct> boostProducts;  // one per boost, in BoostType order

    // Opens the shop for one boost and shows its packs.
    void SetBoost(BoostType type);
    // Buys the pack (0 to 2) of the boost on offer at its configured price, through the
    // popup's controller.
    void BuyBoost(int pack);
    std::string GetDescription(BoostType type) const;
    void SetBoosterSprite(const std::string& activeBoostSprite);
    // The description of the boost on offer, in the current language.
    void UpdateText();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    const BoostProduct* Product(BoostType type) const;

    LanguageListener language_;
};

}  // namespace lantaro
