#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "progress/BoostProduct.h"
#include "progress/BoostType.h"

namespace lantaro {

class Button;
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
    void UpdateText();

  protected:
    void OnEnable() override;

  private:
    const BoostProduct* Product(BoostType type) const;
};

}  // namespace lantaro
