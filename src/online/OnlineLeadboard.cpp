/*
 * Fills a fixed set of row objects from the leaderboard list that NetworkManager holds, and shows
 * the board only while signed in. Enabling subscribes to four network events and draws at once. A
 * sign-in or sign-out goes through ShowBoard, which empties the list and, when online, asks for
 * the open level's scores; loaded scores or pictures only redraw the rows through ShowRows.
 */
#include "online/OnlineLeadboard.h"

#include "level/LevelManager.h"
#include "online/FriendPictures.h"
#include "online/NetworkManager.h"
#include "online/PlayerPicture.h"
#include "platform/ApplicationServices.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

void SetText(const Handle<TextLabel>& label, std::string text) {
    if (TextLabel* found = label.get()) {
        found->text = std::move(text);
    }
}

}  // namespace

void OnlineLeadboard::OnEnable() {
    loaded_ = NetworkManager::OnLevelLeadboardLoaded().Subscribe([this] { ShowRows(); });
    pictures_ = NetworkManager::OnPlayerPictureLoaded().Subscribe([this] { ShowRows(); });
    signedIn_ = NetworkManager::OnLoginEvent().Subscribe([this] { ShowBoard(); });
    signedOut_ = NetworkManager::OnLogoutEvent().Subscribe([this] { ShowBoard(); });
    ShowBoard();
}

// The handlers capture this, so the subscriptions end with the board's showing; OnEnable makes
// them anew.
void OnlineLeadboard::OnDisable() {
    loaded_.Reset();
    pictures_.Reset();
    signedIn_.Reset();
    signedOut_.Reset();
}

void OnlineLeadboard::ShowBoard() {
    const bool online = NetworkManager::THIS().IsLoggedIn();
    if (GameObject* shown = board.get()) {
        shown->SetActive(online);
    }
    if (GameObject* moved = lifted.get()) {
        float& y = moved->transform().localPosition.y;
        // The resting height is taken once, before the first move, and later heights are set from
        // it rather than added up: from 100 with a lift of 40, two calls online both give 140, and
        // a call offline gives 100 again.
        if (!liftedFrom_) {
            liftedFrom_ = y;
        }
        y = *liftedFrom_ + (online ? lift : 0);
    }
    // Emptied and redrawn before the request, so the rows of an earlier level don't stand there
    // until the answer comes.
    NetworkManager::leadboardList().clear();
    ShowRows();
    if (online) {
        NetworkManager::friendsManager().GetLeadboardOnLevel(
            GamePlayerPrefsData::Instance().OpenLevel());
    }
}

void OnlineLeadboard::ShowRows() {
    const std::vector<LeadboardPlayerData>& list = NetworkManager::leadboardList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows past the end of the list are hidden, and players past the last row are not shown.
        const bool filled = i < list.size();
        if (GameObject* object = rows[i].object.get()) {
            object->SetActive(filled);
        }
        if (filled) {
            SetText(rows[i].place, std::to_string(list[i].position));
            SetText(rows[i].name, list[i].Name);
            SetText(rows[i].score, std::to_string(list[i].score));
            if (Image* picture = rows[i].picture.get()) {
                picture->sprite = list[i].me ? PlayerPicture::Of(world()).Sprite(world())
                                             : FriendPictures::Of(world()).Shown(
                                                   list[i].picture, list[i].pictureSeed);
            }
            if (TextLabel* name = rows[i].name.get()) {
                name->color = list[i].me ? Color{1.0f, 0.84f, 0.30f, 1} : Color::White();
            }
        }
    }
}

void OnlineLeadboard::Share() {
    const GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    NetworkManager::friendsManager().Share(saved.OpenLevel(), saved.GetStarCount(saved.OpenLevel()),
                                           LevelManager::Score());
}

void OnlineLeadboard::Like() {
    ApplicationServices::Of(world()).OpenURL(world(), likePageURL);
}

}  // namespace lantaro
