/*
 * Runs the account popup from opening to answer. The sign-in, sign-up and keep-progress buttons go
 * through Send, which checks the fields locally before calling NetworkManager, while guest play
 * calls it directly. Both set busy_, which blocks further calls until Answered clears it and
 * either closes the popup or shows the problem. Widgets are held by handle and looked up at each
 * use, so one that is gone is skipped.
 */
#include "online/AccountForm.h"

#include <string>

#include "localization/LocalizedText.h"
#include "online/NetworkManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/TextField.h"
#include "platform/TextLabel.h"
#include "progress/CanvasGlobal.h"
#include "progress/ClosePopup.h"

namespace lantaro {

namespace {

// Gives a text id for Say to look up, not the text itself. Refused leaves the switch and shares
// the fallback at the end.
const char* ProblemText(AccountProblem problem) {
    switch (problem) {
        case AccountProblem::WrongNameOrPassword:
            return "ID_ACCOUNT_WRONG";
        case AccountProblem::NameTaken:
            return "ID_ACCOUNT_TAKEN";
        case AccountProblem::NameInvalid:
            return "ID_ACCOUNT_NAME_RULE";
        case AccountProblem::PasswordInvalid:
            return "ID_ACCOUNT_PASSWORD_RULE";
        case AccountProblem::NoConnection:
            return "ID_ACCOUNT_OFFLINE";
        case AccountProblem::TooManyAttempts:
            return "ID_ACCOUNT_TOO_MANY";
        case AccountProblem::Refused:
            break;
    }
    return "ID_ACCOUNT_REFUSED";
}

void ShowIf(const Handle<GameObject>& object, bool shown) {
    if (GameObject* found = object.get()) {
        found->SetActive(shown);
    }
}

}  // namespace

void AccountForm::Open() {
    const NetworkManager& network = NetworkManager::THIS();
    // The account is read only when someone is logged in. Anyone who is not a guest gets the
    // create and guest buttons.
    const bool guest = network.IsLoggedIn() && network.account().guest;
    ShowIf(createAccount, !guest);
    ShowIf(playAsGuest, !guest);
    ShowIf(keepMyProgress, guest);
    // Nothing typed at an earlier opening stays behind, and the field starts out hidden again.
    if (TextField* field = password.get()) {
        field->SetText({});
        field->SetRevealed(false);
    }
    SetBusy(false);
    Say("");
    CanvasGlobal::Show(popup);
}

void AccountForm::SignIn() {
    Send(Call::SignIn);
}

void AccountForm::CreateAccount() {
    Send(Call::SignUp);
}

void AccountForm::KeepMyProgress() {
    Send(Call::KeepProgress);
}

void AccountForm::PlayAsGuest() {
    // The flag is checked here as well as on the buttons, so a second call cannot start while one
    // runs.
    if (busy_) {
        return;
    }
    SetBusy(true);
    // The callback holds a handle instead of `this`, so an answer that comes after the form is
    // destroyed does nothing.
    NetworkManager::THIS().SignInAnonymously(
        [self = HandleOf(this)](std::optional<AccountProblem> problem) {
            if (AccountForm* form = self.get()) {
                form->Answered(problem);
            }
        });
}

void AccountForm::ShowPassword() {
    if (TextField* field = password.get()) {
        field->SetRevealed(!field->revealed());
    }
}

void AccountForm::Send(Call call) {
    TextField* nameField = name.get();
    TextField* passwordField = password.get();
    if (busy_ || !nameField || !passwordField) {
        return;
    }
    const std::string trimmed = account_rules::Trimmed(nameField->text());
    // The player sees the name exactly as it is checked and sent, without the blanks around it.
    nameField->SetText(trimmed);
    // Kept only for this call: the field is emptied before anything is sent.
    std::string secret = passwordField->text();
    passwordField->SetText({});
    passwordField->Blur();
    nameField->Blur();
    // A name or password that breaks the rules ends here before the form turns busy, so the
    // buttons stay usable; the password has to be typed again.
    if (const auto problem = account_rules::Check(trimmed, secret)) {
        Say(ProblemText(*problem));
        return;
    }
    SetBusy(true);
    const auto answered = [self = HandleOf(this)](std::optional<AccountProblem> problem) {
        if (AccountForm* form = self.get()) {
            form->Answered(problem);
        }
    };
    NetworkManager& network = NetworkManager::THIS();
    switch (call) {
        case Call::SignIn:
            network.SignIn(trimmed, secret, answered);
            break;
        case Call::SignUp:
            network.SignUp(trimmed, secret, answered);
            break;
        case Call::KeepProgress:
            network.KeepProgressAs(trimmed, secret, answered);
            break;
    }
}

// An empty `problem` means success. Busy is cleared first in either case, so the player can try
// again after a failure.
void AccountForm::Answered(std::optional<AccountProblem> problem) {
    SetBusy(false);
    if (!problem) {
        Say("");
        if (GameObject* shown = popup.get()) {
            ClosePopup(*shown);
        }
        return;
    }
    Say(ProblemText(*problem));
}

// Turning busy on also writes the status line, but turning it off leaves that text standing.
// Callers therefore follow SetBusy(false) with Say.
void AccountForm::SetBusy(bool busy) {
    busy_ = busy;
    for (const Handle<Button>& handle : buttons) {
        if (Button* button = handle.get()) {
            button->interactable = !busy;
        }
    }
    if (busy) {
        Say("ID_ACCOUNT_BUSY");
    }
}

// Takes a text id, or "" to clear the line; it must not be null because its first character is
// read.
void AccountForm::Say(const char* textId) {
    LocalizedText* line = status.get();
    if (!line) {
        return;
    }
    // An empty line has no text id to follow through language switches.
    line->localizedTextKey = textId;
    line->SetEnabled(*textId != '\0');
    if (*textId) {
        // UpdateText is only for real ids, so for an empty one the label beside it is cleared
        // directly.
        line->UpdateText();
    } else if (auto* label = line->gameObject().GetComponent<TextLabel>()) {
        label->text.clear();
    }
}

}  // namespace lantaro
