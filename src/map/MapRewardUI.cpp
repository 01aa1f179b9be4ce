/*
 * Offers the reward left in MapReward's statics and pays it into the player's economy. Enabling
 * the popup copies type and count, then decides whether doubling is on offer. The advert callback
 * only raises the amount and withdraws the offer; payment happens in GetNormalReward alone, which
 * then clears both the pending and the current reward.
 */
#include "map/MapRewardUI.h"

#include <string>

#include "audio/MusicBase.h"
#include "audio/SoundBase.h"
#include "map/MapReward.h"
#include "map/PendingMapReward.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Popup.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "progress/BoostType.h"
#include "progress/InitScript.h"

namespace lantaro {

namespace {

constexpr int kLivesNotDoubled = 5;
constexpr float kAloneScale = 1.1424f;  // the normal reward, alone in the middle

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.get(); o && o->activeSelf() != shown) {
        o->SetActive(shown);
    }
}

void SetCount(const Handle<TextLabel>& label, int value) {
    if (TextLabel* l = label.get()) {
        l->text = std::to_string(value);
    }
}

}  // namespace

void MapRewardUI::OnEnable() {
    mapRewardType = MapReward::CurrentBuildingReward();
    mapRewardValue = MapReward::CurrentBuildingRewardCount();
    // Also covers a popup enabled again after its reward was taken, since GetNormalReward resets
    // the statics to none and 0.
    if (mapRewardType == BuildingRewardType::none || mapRewardValue <= 0) {
        world().log().Info("No map reward to hand out");
        gameObject().SetActive(false);
        return;
    }
    const std::string picture = RewardPictureName(mapRewardType);
    for (const Handle<Image>& image : {NormalRewardImage, BetterRewardImage}) {
        if (Image* i = image.get()) {
            i->sprite = picture;
        }
    }
    // Only lives have this limit: 4 lives can become 8, 5 lives are offered alone, and 5 gems can
    // still become 10.
    OfferBetterReward(
        !(mapRewardType == BuildingRewardType::Life && mapRewardValue >= kLivesNotDoubled));
    SetCount(NormalRewardCount, mapRewardValue);
    SetCount(BetterRewardCount, CalculateBetterRewardValue());
}

void MapRewardUI::OfferBetterReward(bool offered) {
    betterOffered_ = offered;
    Show(NormalRewardGlow, !offered);
    Show(OrText, offered);
    Show(BetterReward, offered);
    if (GameObject* normal = NormalReward.get()) {
        const float scale = offered ? 1 : kAloneScale;
        normal->transform().localScale = {scale, scale, scale};
        normal->transform().localPosition = offered ? normalRewardPairedAt : normalRewardAloneAt;
    }
}

void MapRewardUI::GetNormalReward() {
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().ButtonClick);
    // Pays before the records are cleared, using mapRewardValue, which is already doubled if an
    // advert was watched.
    RedeemRewardValue(mapRewardValue);
    // Taken: it must not be offered again after a restart.
    PendingMapReward::Clear();
    MapReward::CurrentBuildingReward() = BuildingRewardType::none;
    MapReward::CurrentBuildingRewardCount() = 0;
    Close();
}

void MapRewardUI::GetBetterReward() {
    if (!betterOffered_) {
        return;
    }
    MusicBase::Instance().Pause();
    // The callback may run after the popup is gone, so it holds a handle rather than a raw
    // pointer.
    Handle<MapRewardUI> self = HandleOf(this);
    InitScript::Instance().ShowRewardedAds([self] {
        MapRewardUI* popup = self.get();
        // Checked again because the popup may have been closed or the offer used up while the
        // advert ran. A second callback therefore cannot double the amount twice.
        if (!popup || !popup->isActiveAndEnabled() || !popup->betterOffered_) {
            return;
        }
        popup->OfferBetterReward(false);
        // The value itself is replaced, so 3 becomes 6 and the normal button now pays 6.
        // Calculating again would give 12, which is why the offer is withdrawn first.
        popup->mapRewardValue = popup->CalculateBetterRewardValue();
        SetCount(popup->NormalRewardCount, popup->mapRewardValue);
        // The doubled reward is what a restart offers now.
        PendingMapReward::Keep(popup->mapRewardType, popup->mapRewardValue);
        MusicBase::Instance().Resume();
    });
}

void MapRewardUI::RedeemRewardValue(int value) {
    InitScript& economy = InitScript::Instance();
    world().log().Info("Map reward taken: " + PendingMapReward::Text(mapRewardType, value));
    switch (mapRewardType) {
        case BuildingRewardType::none:
            return;
        case BuildingRewardType::Gems:
            economy.AddGems(value);
            return;
        case BuildingRewardType::Life:
            economy.AddLife(value);
            return;
        default:
            // The remaining reward types map to boosts by number, one lower than their own: a type
            // with value 3 pays boost 2. Reordering either enum changes which boost is paid.
            economy.AddBoostCount(static_cast<BoostType>(static_cast<int>(mapRewardType) - 1),
                                  value);
            return;
    }
}

void MapRewardUI::Close() {
    // An object without a Popup component is simply switched off.
    if (Popup* popup = gameObject().GetComponent<Popup>()) {
        popup->Close();
    } else {
        gameObject().SetActive(false);
    }
}

}  // namespace lantaro
