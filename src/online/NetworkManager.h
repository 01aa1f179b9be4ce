#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "online/AccountRules.h"
#include "online/BackendClient.h"
#include "online/LeadboardPlayerData.h"
#include "online/NetworkCurrencyManager.h"
#include "online/NetworkDataManager.h"
#include "online/NetworkFriendsManager.h"
#include "platform/Event.h"

namespace lantaro {

class HttpTransport;
class World;

// The online layer: the account signed in on the game backend and the managers that mirror
// the game to it. Offline (the default) it has no backend: nobody signs in, every mirror does
// nothing and the game plays as it always does. One per world.
class NetworkManager {
  public:
    // The signed-in account's public face.
    struct Account {
        std::string userId;
        std::string name;
        std::string friendCode;
        int pictureSeed = 0;
        bool guest = false;  // anonymous: no name or password yet
    };
    // How an account call ended: no problem, or what went wrong.
    using AccountAnswer = std::function<void(std::optional<AccountProblem>)>;

    NetworkManager();
    ~NetworkManager();
    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    static NetworkManager& THIS();  // of the current world
    static NetworkManager& Of(World& world);
    static NetworkCurrencyManager& currencyManager() { return THIS().currency_; }
    static NetworkDataManager& dataManager() { return THIS().data_; }
    static NetworkFriendsManager& friendsManager() { return THIS().friends_; }
    static std::vector<LeadboardPlayerData>& leadboardList() { return THIS().leadboard_; }
    static Event<>& OnLoginEvent() { return THIS().onLogin_; }
    static Event<>& OnLogoutEvent() { return THIS().onLogout_; }
    static Event<>& OnFriendsOnMapLoaded() { return THIS().onFriends_; }
    static Event<>& OnPlayerPictureLoaded() { return THIS().onPicture_; }
    static Event<>& OnLevelLeadboardLoaded() { return THIS().onLeadboard_; }

    std::string titleId = BackendClient::kApplicationId;

    // Turns the online layer on, speaking to the backend at `baseUrl` through `transport`,
    // and has the start-up sign-in check begin once the saved game has loaded. Also follows the
    // level's results for the mirrors and the usage statistics.
    void Connect(std::unique_ptr<HttpTransport> transport, std::string baseUrl);
    bool connected() const { return client_ != nullptr; }

    bool IsLoggedIn() const { return isLoggedIn_; }
    // Raises OnLoginEvent when it becomes true, OnLogoutEvent when it becomes false.
    void SetIsLoggedIn(bool loggedIn);
    const Account& account() const { return account_; }
    // The last failure, as logged (for the settings and the scripted player).
    const std::string& lastError() const { return lastError_; }
    // False from a call the backend did not answer until the next sign-in: meanwhile the
    // mirrors keep their changes and send nothing, so a down backend costs one failed call.
    bool reachable() const { return reachable_; }

    // The password is sent once and kept nowhere; `answered` hears how the call ended.
    void SignIn(const std::string& name, const std::string& password, AccountAnswer answered = {});
    void SignUp(const std::string& name, const std::string& password, AccountAnswer answered = {});
    // An account without a name or password, made in one tap.
    void SignInAnonymously(AccountAnswer answered = {});
    // Gives the signed-in guest account a name and password: its id, progress slot and
    // friends stay.
    void KeepProgressAs(const std::string& name, const std::string& password,
                        AccountAnswer answered = {});
    void SignOut();

    // Runs the answers that have come; called once a frame, on the main thread.
    void Pump();
    // Calls on their way to the backend.
    std::size_t pending() const { return client_ ? client_->pending() : 0; }
    // Whether the start-up check or calls are still to be answered.
    bool busy() const { return startUpPending_ || pending() > 0; }
    // Waits (in real time) for an answer to come; false when none came in time.
    bool WaitForAnswer(std::chrono::milliseconds timeout);

    // A REST call, or a cloud function of the signed-in account. A failure is logged once with
    // what was asked; `failed` runs after that. False (and nothing sent) while offline.
    using Success = std::function<void(const nlohmann::json&)>;
    using Failure = std::function<void(const BackendReply&)>;
    bool Request(const char* method, const std::string& path, const nlohmann::json& body,
                 const std::string& what, Success done, Failure failed = {});
    bool Function(const std::string& name, const nlohmann::json& params, Success done,
                  Failure failed = {});

    // A file of the signed-in account sent to the backend's file store; the answer names it.
    bool Upload(const std::string& fileName, const std::string& contentType, std::string bytes,
                Success done);
    // A file the backend serves (see BackendClient::Fetch), answered as it came.
    bool Fetch(const std::string& url, std::size_t maxBytes, BackendClient::RawCallback done);
    bool ServesFile(const std::string& url) const { return client_ && client_->ServesFile(url); }

    // The level scene shows the progress of the slot now in use.
    void ShowSlotInUse();

  private:
    void StartUpCheck();
    // A user record and its session token came back from a sign-in or sign-up.
    void SignedIn(const nlohmann::json& user, const std::string& token,
                  const AccountAnswer& answered);
    // Reads the account of a new session, then signs it in.
    void ReadAccount(const std::string& token, const std::string& what, AccountAnswer answered);
    bool CanSignIn(const AccountAnswer& answered);
    void Failed(const std::string& what, const BackendReply& reply);
    BackendClient::Callback Answer(std::string what, Success done, Failure failed);
    void FollowTheGame();

    NetworkDataManager data_{*this};
    NetworkCurrencyManager currency_{data_};
    NetworkFriendsManager friends_{*this};
    std::vector<LeadboardPlayerData> leadboard_;
    Event<> onLogin_, onLogout_, onFriends_, onPicture_, onLeadboard_;
    std::unique_ptr<BackendClient> client_;
    std::vector<Subscription> gameEvents_;
    Account account_;
    std::string lastError_;
    bool isLoggedIn_ = false;
    bool reachable_ = true;
    bool startUpPending_ = false;
};

}  // namespace lantaro
