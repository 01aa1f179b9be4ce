#pragma once

#include <optional>
#include <vector>

#include "online/AccountRules.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class Button;
class GameObject;
class LocalizedText;
class TextField;

// The account popup's controller: a name and a password, and the calls made with them. While
// a call runs its buttons are dimmed and "Signing in..." shows; a success closes the popup, a
// failure says why in the player's language. The password field is emptied as soon as it has
// been sent. For a guest the popup keeps the progress under a name instead of creating an
// account.
class AccountForm : public Component {
  public:
    Handle<GameObject> popup;
    Handle<TextField> name;
    Handle<TextField> password;
    Handle<LocalizedText> status;
    Handle<GameObject> createAccount;     // shown when signed out
    Handle<GameObject> keepMyProgress;    // shown to a guest
    Handle<GameObject> playAsGuest;       // shown when signed out
    std::vector<Handle<Button>> buttons;  // dimmed while a call runs

    // Opens the popup for the account signed in now (none, or a guest).
    void Open();
    void SignIn();
    void CreateAccount();
    void KeepMyProgress();
    void PlayAsGuest();
    void ShowPassword();

    bool busy() const { return busy_; }

  private:
    enum class Call { SignIn, SignUp, KeepProgress };
    void Send(Call call);
    void Answered(std::optional<AccountProblem> problem);
    void SetBusy(bool busy);
    void Say(const char* textId);

    bool busy_ = false;
};

}  // namespace lantaro
