/*
 * Holds the session with the game backend and is the gate that the mirrors' calls go through. Each
 * way of signing in ends in SignedIn, which switches the progress slot, stores the token, raises
 * the events and starts the downloads. Request, Function and Upload wrap their handlers with
 * Answer, and the handlers run when Pump drains the client. A call that does not reach the backend
 * clears reachable_, which stops further calls until CanSignIn sets it again.
 */
#include "online/NetworkManager.h"

#include "level/LevelManager.h"
#include "online/AnonymousId.h"
#include "online/JsonFields.h"
#include "online/PlayerPicture.h"
#include "online/ProgressSlots.h"
#include "online/SessionToken.h"
#include "online/SocialSignIn.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

// The level scene, which holds the map.
constexpr std::string_view kLevelScene = "game";

nlohmann::json Credentials(const std::string& name, const std::string& password) {
    return {{"username", name}, {"password", password}};
}

// Tells the one who asked how a failed call ended; the failure itself is logged already.
NetworkManager::Failure Refusal(NetworkManager::AccountAnswer answered) {
    return [answered = std::move(answered)](const BackendReply& reply) {
        // The callers' `answered` is optional, and calling an empty std::function throws.
        if (answered) {
            answered(account_rules::ProblemOf(reply));
        }
    };
}

}  // namespace

NetworkManager::NetworkManager() = default;
NetworkManager::~NetworkManager() = default;

NetworkManager& NetworkManager::THIS() {
    return Of(World::Current());
}

NetworkManager& NetworkManager::Of(World& world) {
    return world.statics().Get<NetworkManager>();
}

// Meant to be called once per manager: FollowTheGame adds a subscription each time, so a second
// call would have each win reported twice. The sign-in check is only marked here; Pump starts it.
void NetworkManager::Connect(std::unique_ptr<HttpTransport> transport, std::string baseUrl) {
    client_ = std::make_unique<BackendClient>(std::move(transport), std::move(baseUrl));
    FollowTheGame();
    startUpPending_ = true;
}

// Raises an event only on a real change. SignedIn therefore raises the login event itself when one
// account directly follows another.
void NetworkManager::SetIsLoggedIn(bool loggedIn) {
    if (loggedIn == isLoggedIn_) {
        return;
    }
    isLoggedIn_ = loggedIn;
    SocialSignIn::Of(World::Current()).SetSignedIn(loggedIn);
    (loggedIn ? onLogin_ : onLogout_).Raise();
}

void NetworkManager::FollowTheGame() {
    gameEvents_.push_back(LevelManager::OnWin().Subscribe([this] {
        GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
        // Winning level 12 reports the score for 12 and level 13 as reached. While signed out,
        // these calls return without sending.
        const int level = saved.OpenLevel();
        data_.SetPlayerScore(level, LevelManager::Score());
        data_.SetPlayerLevel(level + 1);
        data_.SetStars();
    }));
}

void NetworkManager::StartUpCheck() {
    World& world = World::Current();
    const std::string token = session_token::Read(world.secureStore());
    if (token.empty()) {
        return;  // nobody signed in: the map does its full load on its own
    }
    client_->SetSessionToken(token);
    Request(
        "GET", "/users/me", nullptr, "Authentification",
        [this, token](const nlohmann::json& user) { SignedIn(user, token, {}); },
        [this](const BackendReply& reply) {
            // When the backend was not reached, the stored token is kept, so the next start can
            // try it again.
            if (reply.reached) {
                // The session was refused (ended or revoked): it will never work again.
                client_->SetSessionToken({});
                session_token::Forget(World::Current().secureStore());
                GamePlayerPrefsData::Instance().Save();
            }
        });
}

// Also reopens the gate that Failed closes: this is the one place that sets reachable_ back to
// true, so each sign-in call must pass here before its Request. When it returns false, `answered`
// has already been told.
bool NetworkManager::CanSignIn(const AccountAnswer& answered) {
    if (!client_) {
        World::Current().log().Warning("Online: signing in needs a backend (--online URL)");
        if (answered) {
            answered(AccountProblem::NoConnection);
        }
        return false;
    }
    reachable_ = true;
    return true;
}

void NetworkManager::SignIn(const std::string& name, const std::string& password,
                            AccountAnswer answered) {
    if (!CanSignIn(answered)) {
        return;
    }
    client_->SetSessionToken({});
    // The answer to a login holds the user record along with the token, so SignedIn can run at
    // once, without ReadAccount.
    Request(
        "POST", "/login", Credentials(name, password), "Authentification",
        [this, answered](const nlohmann::json& user) {
            SignedIn(user, TextField(user, "sessionToken"), answered);
        },
        Refusal(answered));
}

void NetworkManager::SignUp(const std::string& name, const std::string& password,
                            AccountAnswer answered) {
    if (!CanSignIn(answered)) {
        return;
    }
    client_->SetSessionToken({});
    // The answer to a sign-up has only the id and the session: the rest is read.
    Request(
        "POST", "/users", Credentials(name, password), "Sign-up",
        [this, answered](const nlohmann::json& created) {
            ReadAccount(TextField(created, "sessionToken"), "Sign-up", answered);
        },
        Refusal(answered));
}

void NetworkManager::SignInAnonymously(AccountAnswer answered) {
    if (!CanSignIn(answered)) {
        return;
    }
    client_->SetSessionToken({});
    // The "anonymous" entry is what SignedIn later looks for in the user record to mark the
    // account as a guest. The stored session token is what brings the guest back at the next
    // start.
    const nlohmann::json body = {{"authData", {{"anonymous", {{"id", NewAnonymousId()}}}}}};
    Request(
        "POST", "/users", body, "Anonymous sign-in",
        [this, answered](const nlohmann::json& created) {
            ReadAccount(TextField(created, "sessionToken"), "Anonymous sign-in", answered);
        },
        Refusal(answered));
}

void NetworkManager::KeepProgressAs(const std::string& name, const std::string& password,
                                    AccountAnswer answered) {
    if (!isLoggedIn_ || !account_.guest) {
        World::Current().log().Warning("Online: only a guest account is given a name");
        if (answered) {
            answered(AccountProblem::Refused);
        }
        return;
    }
    // Unlike in the sign-in calls, the session token is not cleared afterwards: the change must be
    // made as the guest who is signed in.
    if (!CanSignIn(answered)) {
        return;
    }
    // The backend ends the guest's session and answers with a new one.
    Request(
        "PUT", "/users/" + account_.userId, Credentials(name, password), "Keeping the progress",
        [this, answered](const nlohmann::json& changed) {
            ReadAccount(TextField(changed, "sessionToken"), "Keeping the progress", answered);
        },
        Refusal(answered));
}

void NetworkManager::ReadAccount(const std::string& token, const std::string& what,
                                 AccountAnswer answered) {
    // Set before the request, since /users/me answers for the session that asks. The token is also
    // handed on to SignedIn, which stores it for the next start.
    client_->SetSessionToken(token);
    Request(
        "GET", "/users/me", nullptr, what,
        [this, token, answered](const nlohmann::json& user) { SignedIn(user, token, answered); },
        Refusal(answered));
}

void NetworkManager::SignedIn(const nlohmann::json& user, const std::string& token,
                              const AccountAnswer& answered) {
    World& world = World::Current();
    const std::string userId = TextField(user, "objectId");
    // Checked before the account, the slot or the stored token is touched, so an unusable answer
    // leaves them as they were.
    if (token.empty() || !ProgressSlots::IsUsableUserId(userId)) {
        BackendReply refused;
        // The backend did answer, so this must not count as unreachable; otherwise Failed would
        // close the gate for later calls.
        refused.reached = true;
        refused.error = "the answer has no usable account";
        Failed("Authentification", refused);
        if (answered) {
            answered(AccountProblem::Refused);
        }
        return;
    }
    client_->SetSessionToken(token);
    // Nothing known of an account signed in before may reach this one's records.
    data_.Forget();
    friends_.Forget();
    leadboard_.clear();
    // The key is checked first because the const operator[] must not be used with a missing key;
    // without authData the account is no guest.
    const nlohmann::json* authData = user.contains("authData") ? &user["authData"] : nullptr;
    account_ =
        Account{.userId = userId,
                .name = TextField(user, "displayName", TextField(user, "username")),
                .friendCode = TextField(user, "friendCode"),
                .pictureSeed = static_cast<int>(IntegerField(user, "pictureSeed").value_or(0)),
                .guest = authData && authData->is_object() && authData->contains("anonymous") &&
                         (*authData)["anonymous"].is_object()};
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    // Read before SwitchTo changes UserID. When the start-up check finds the same account again,
    // this is false and the scene is not loaded a second time.
    const bool switching = saved.UserID != userId;
    ProgressSlots(world.secureStore()).SwitchTo(saved, userId);
    session_token::Write(world.secureStore(), token);
    saved.Save();
    if (switching) {
        ShowSlotInUse();
    }
    world.log().Info("Online: signed in as " + account_.name);
    // Told before the events, which may rebuild what asked.
    if (answered) {
        answered(std::nullopt);
    }
    // Read before SetIsLoggedIn, which raises nothing if the state was already true; the login
    // event is then raised below instead.
    const bool wasLoggedIn = isLoggedIn_;
    SetIsLoggedIn(true);
    // A picture chosen while offline goes to the account now.
    PlayerPicture::Of(world).SendIfUnsent(world);
    if (wasLoggedIn) {
        onLogin_.Raise();  // the same state, another account (a guest who chose a name)
    }
    onPicture_.Raise();
    // These come last because Function refuses calls until isLoggedIn_ is true, and because the
    // download is compared with the slot switched to above.
    data_.DownloadProgress();
    friends_.GetFriendsOnMap();
}

void NetworkManager::SignOut() {
    World& world = World::Current();
    // Sent while the client still holds the token of the session to end. The rest does not wait
    // for the answer, so signing out also works offline.
    if (client_ && client_->hasSession()) {
        Request("POST", "/logout", nlohmann::json::object(), "Sign-out", {});
    }
    if (client_) {
        client_->SetSessionToken({});
    }
    session_token::Forget(world.secureStore());
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    const bool switching = !saved.UserID.empty();
    // Back to the offline slot, which also clears UserID.
    ProgressSlots(world.secureStore()).SwitchTo(saved, {});
    saved.Save();
    // Everything known of the account is emptied before the logout event, so its listeners find no
    // old data. The empty userId also makes a friends answer still on its way be dropped.
    account_ = {};
    data_.Forget();
    friends_.Forget();
    leadboard_.clear();
    SetIsLoggedIn(false);
    if (switching) {
        ShowSlotInUse();
    }
}

void NetworkManager::ShowSlotInUse() {
    World& world = World::Current();
    // The level scene is built anew, so its map runs its full load from the new slot.
    if (world.scenes().activeScene() == kLevelScene) {
        world.scenes().LoadScene(kLevelScene);
    }
}

void NetworkManager::Pump() {
    if (!client_) {
        return;
    }
    // After the saved game has loaded: the check may switch its progress slot.
    if (startUpPending_ && GamePlayerPrefsData::Instance().IsDataLoaded) {
        // Cleared before the check, so that it runs once for each Connect.
        startUpPending_ = false;
        StartUpCheck();
    }
    client_->Drain();
}

bool NetworkManager::WaitForAnswer(std::chrono::milliseconds timeout) {
    return client_ && client_->WaitForReply(timeout);
}

BackendClient::Callback NetworkManager::Answer(std::string what, Success done, Failure failed) {
    return [this, what = std::move(what), done = std::move(done),
            failed = std::move(failed)](const BackendReply& reply) {
        // Failed runs before the caller's handler, which therefore finds lastError_ and reachable_
        // already up to date. Either handler may be empty.
        if (!reply.ok) {
            Failed(what, reply);
            if (failed) {
                failed(reply);
            }
        } else if (done) {
            done(reply.body);
        }
    };
}

bool NetworkManager::Request(const char* method, const std::string& path,
                             const nlohmann::json& body, const std::string& what, Success done,
                             Failure failed) {
    // When this returns false, neither handler will run, so the caller must act on it itself, as
    // NetworkDataManager::Push does by staying dirty. Being signed in is not required, because
    // signing in goes through here too.
    if (!client_ || !reachable_) {
        return false;
    }
    client_->Call(method, path, body, Answer(what, std::move(done), std::move(failed)));
    return true;
}

bool NetworkManager::Function(const std::string& name, const nlohmann::json& params, Success done,
                              Failure failed) {
    if (!client_ || !reachable_ || !isLoggedIn_) {
        return false;
    }
    client_->CallFunction(name, params, Answer(name, std::move(done), std::move(failed)));
    return true;
}

bool NetworkManager::Upload(const std::string& fileName, const std::string& contentType,
                            std::string bytes, Success done) {
    if (!client_ || !reachable_ || !isLoggedIn_) {
        return false;
    }
    client_->Upload("/files/" + fileName, contentType, std::move(bytes),
                    Answer("Upload of " + fileName, std::move(done), {}));
    return true;
}

// The callback is passed on without Answer, so a failed fetch does not go through Failed: it
// neither closes the gate nor changes lastError_.
bool NetworkManager::Fetch(const std::string& url, std::size_t maxBytes,
                           BackendClient::RawCallback done) {
    return client_ && reachable_ && client_->Fetch(url, maxBytes, std::move(done));
}

void NetworkManager::Failed(const std::string& what, const BackendReply& reply) {
    lastError_ = reply.error;
    // Only a backend that gave no answer closes the gate; a refusal leaves it open for the next
    // call.
    if (!reply.reached) {
        reachable_ = false;
    }
    // The sign-in text is chosen by comparing `what`, so callers must pass exactly
    // "Authentification" to get it. A "postScore" call that ends unreached with the error
    // "timeout" gives "Online: postScore failed: timeout; playing offline until the next sign-in".
    World::Current().log().Warning(
        what == "Authentification"
            ? "Authentification error : " + reply.error
            : "Online: " + what + " failed: " + reply.error +
                  (reply.reached ? "" : "; playing offline until the next sign-in"));
}

}  // namespace lantaro
