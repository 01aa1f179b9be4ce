/*
 * Builds the account popup and the settings' account row, and wires both to the sign-in state. The
 * row's buttons open the popup, whose fields and buttons drive one AccountForm. Login and logout
 * events rerun small `show` callbacks that choose the visible button and fill in the account line.
 * Callbacks hold handles rather than references, because they outlive the building functions and
 * the objects may be gone when they run.
 */
#include "scenes/AccountPopup.h"

#include <string>

#include "localization/LocalizedText.h"
#include "online/AccountForm.h"
#include "online/AccountRules.h"
#include "online/NetworkManager.h"
#include "platform/Button.h"
#include "platform/EventWiring.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/TextField.h"
#include "platform/TextLabel.h"
#include "progress/ClosePopup.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/MenuParts.h"

namespace lantaro {

namespace {

constexpr Vec2 kPanelSize{600, 860};  // Close clear under Play as a guest
constexpr float kFieldHeight = 90;
constexpr float kFieldInset = 24;  // between the box's rim and the text
constexpr float kFieldFont = 36;
constexpr Vec2 kHalfButton{268, 90};
constexpr Vec2 kWideButton{520, 90};
constexpr Vec2 kShowButton{120, 70};
constexpr Color kHint{1, 1, 1, 0.45f};
// The settings' account row stands beside Close, which moves over to make room.
constexpr float kAccountX = 135;
constexpr Vec2 kAccountButton{240, 86};
constexpr float kAccountLineDrop = 178;  // from the settings' top: under the title rule

// Makes a text box from a picture with three children: the typed text, the hint and the caret. All
// three start at the same left edge, so the hint and caret line up with the first letter.
TextField& Field(Scene& scene, GameObject& panel, const char* name, TextId hint, Vec2 at,
                 float boxWidth) {
    GameObject& object = CanvasObject(scene, panel, name, at);
    AddPicture(object, "text_field", {boxWidth, kFieldHeight}, menu::kButtonOrder);
    object.AddComponent<Button>();
    // A 500-wide box leaves 500 - 48 = 452 for text, which starts at x = -226 from the box's
    // centre.
    const float inside = boxWidth - 2 * kFieldInset;
    TextLabel& text = AddText(CanvasObject(scene, object, "Text", {-inside / 2, 0}), std::string(),
                              kFieldFont, Color::White(), menu::kSignOrder);
    text.alignment = TextAlignment::Left;
    GameObject& placeholder = CanvasObject(scene, object, "Placeholder", {-inside / 2, 0});
    TextLabel& hintText = AddText(placeholder, hint, kFieldFont, kHint, menu::kSignOrder);
    hintText.alignment = TextAlignment::Left;
    // Created inactive, unlike the text and the hint; the TextField gets its handle below.
    GameObject& caret = CanvasObject(scene, object, "Caret", {-inside / 2, 0}, false);
    AddPicture(caret, "solid", {3, kFieldFont * 1.2f}, menu::kSignOrder);
    return object.AddComponentWith<TextField>([&](TextField& field) {
        field.width = inside;
        field.fontSize = kFieldFont;
        field.label = text.HandleOf(&text);
        field.placeholder = placeholder.handle();
        field.caret = caret.handle();
    });
}

// Builds the popup hidden behind the settings' buttons and returns its form, which the caller
// needs in order to open it. The form and its subscriptions sit on the popup object, the parent of
// the panel that carries the visible parts.
AccountForm& BuildAccountPopup(Scene& scene, GameObject& registry) {
    GameObject& panel = MenuPopup(scene, registry, "Account", texts::kAccount, kPanelSize);
    GameObject& popup = *panel.parent();
    TextField& name = Field(scene, panel, "Name", texts::kAccountName, {0, 200}, 500);
    name.SetMaxLength(account_rules::kNameMax);
    TextField& password = Field(scene, panel, "Password", texts::kAccountPassword, {-60, 85}, 380);
    password.SetMaxLength(account_rules::kPasswordMax);
    password.masked = true;
    // The two fields point at each other, so moving on from the password leads back to the name.
    name.next = password.HandleOf(&password);
    password.next = name.HandleOf(&name);

    GameObject& status = CanvasObject(scene, panel, "Status", {0, -25});
    AddText(status, texts::kAccountBusy, 30, hud::kGold, menu::kSignOrder).wrapWidth = 520;

    auto& form = popup.AddComponentWith<AccountForm>([&](AccountForm& f) {
        f.popup = popup.handle();
        f.name = name.HandleOf(&name);
        f.password = password.HandleOf(&password);
        // Used without a null check, so AddText must have given the status object a LocalizedText;
        // it is called with a text id here, not a plain string.
        auto* line = status.GetComponent<LocalizedText>();
        f.status = line->HandleOf(line);
    });
    // Besides making a button that calls `action` on the form, this adds it to form.buttons, so a
    // button made without this helper, such as Close, is not in that list.
    const auto button = [&](const char* op, const char* picture, TextId label, Vec2 at, Vec2 size,
                            void (AccountForm::*action)()) -> Button& {
        Button& made = MenuButton(scene, panel, op, picture, label, at, size, Call(form, action));
        form.buttons.push_back(made.HandleOf(&made));
        return made;
    };
    // The password box spans x from -250 to 130 and this button from 155 to 275, which leaves a
    // gap of 25 between them.
    button("ShowPassword", "button_green", texts::kShowPassword, {215, 85}, kShowButton,
           &AccountForm::ShowPassword);
    button("SignIn", "button_green", texts::kSignIn, {-140, -130}, kHalfButton,
           &AccountForm::SignIn);
    // Create account and Keep my progress are built on the same spot, so they must not be shown
    // together. The form keeps a handle to each for that choice.
    form.createAccount = button("CreateAccount", "button_green", texts::kCreateAccount, {140, -130},
                                kHalfButton, &AccountForm::CreateAccount)
                             .gameObject()
                             .handle();
    form.keepMyProgress = button("KeepMyProgress", "button_green", texts::kKeepMyProgress,
                                 {140, -130}, kHalfButton, &AccountForm::KeepMyProgress)
                              .gameObject()
                              .handle();
    form.playAsGuest = button("PlayAsGuest", "button_red", texts::kPlayAsGuest, {0, -240},
                              kWideButton, &AccountForm::PlayAsGuest)
                           .gameObject()
                           .handle();
    CloseButton(scene, panel);

    // Enter on the name goes on to the password; on the password it sends.
    auto& wiring = popup.AddComponent<EventWiring>();
    // The subscription is kept by the popup's EventWiring, so it doesn't end when this function
    // returns.
    wiring.Keep(name.onSubmit.Subscribe([field = password.HandleOf(&password)] {
        if (TextField* next = field.get()) {
            next->Focus();
        }
    }));
    wiring.Keep(password.onSubmit.Subscribe([self = form.HandleOf(&form)] {
        AccountForm* found = self.get();
        if (!found) {
            return;
        }
        // For a signed-in guest, Enter means keeping the progress under the typed name; for anyone
        // else it means signing in. The guest flag is read only after IsLoggedIn() has returned
        // true.
        const NetworkManager& network = NetworkManager::THIS();
        network.IsLoggedIn() && network.account().guest ? found->KeepMyProgress() : found->SignIn();
    }));
    return form;
}

// The signed-in account's name and friend code, over the settings' switches.
void AccountLine(Scene& scene, GameObject& settingsPanel, EventWiring& wiring) {
    const Image* plate = settingsPanel.GetComponent<Image>();
    // Measured from the panel's centre: a plate 800 high puts the line at 400 - 178 = 222. A panel
    // without an Image gets it at the centre.
    const float lineY = plate ? plate->size.y / 2 - kAccountLineDrop : 0;
    GameObject& line = CanvasObject(scene, settingsPanel, "Account", {0, lineY}, false);
    TextLabel& name = AddText(CanvasObject(scene, line, "AccountName", {0, 0}), std::string(), 26,
                              hud::kGold, menu::kSignOrder);
    // Captures by value, since the same callback is run now and also handed to two events that
    // fire after this function has ended.
    const auto show = [object = line.handle(), label = name.HandleOf(&name)] {
        const NetworkManager& network = NetworkManager::THIS();
        GameObject* shown = object.get();
        TextLabel* text = label.get();
        if (!shown || !text) {
            return;
        }
        shown->SetActive(network.IsLoggedIn());
        // The text is rewritten on logout too, but the line has just been hidden. A name "Player"
        // with code 42 reads "Player  #42", and a guest reads "#42".
        const NetworkManager::Account& account = network.account();
        // A guest has no name to show; the code is what a friend needs either way.
        text->text =
            (account.guest ? std::string() : account.name + "  ") + "#" + account.friendCode;
    };
    // The events report only later changes, so the state at building time has to be applied here.
    show();
    wiring.Keep(NetworkManager::OnLoginEvent().Subscribe(show));
    wiring.Keep(NetworkManager::OnLogoutEvent().Subscribe(show));
}

}  // namespace

// The panel needs a parent and a grandparent, as both are dereferenced unchecked: the parent is
// the settings popup, and the account popup is built under the grandparent, beside it. Closing the
// settings therefore doesn't hide the account popup with them.
void BuildAccountSettings(Scene& scene, GameObject& settingsPanel) {
    GameObject& settings = *settingsPanel.parent();
    AccountForm& form = BuildAccountPopup(scene, *settings.parent());
    Vec2 at{kAccountX, 0};
    // Close moves to x = -135 and the account button takes 135 at the same height. Without a Close
    // button the row stays at y = 0.
    if (GameObject* close = settingsPanel.Find("Close")) {
        close->transform().localPosition.x = -kAccountX;
        at.y = close->transform().localPosition.y;
    }
    // The settings make way for the account popup, as for the other popups they open.
    const auto openForm = [popup = settings.handle(), self = form.HandleOf(&form)] {
        if (GameObject* shown = popup.get()) {
            ClosePopup(*shown);
        }
        if (AccountForm* found = self.get()) {
            found->Open();
        }
    };
    // The three buttons share one position, so `show` below has to leave just one active.
    Button& signIn = MenuButton(scene, settingsPanel, "SignIn", "button_green", texts::kSignIn, at,
                                kAccountButton, openForm);
    Button& keep = MenuButton(scene, settingsPanel, "KeepMyProgress", "button_green",
                              texts::kKeepMyProgress, at, kAccountButton, openForm);
    Button& signOut = MenuButton(scene, settingsPanel, "SignOut", "button_red", texts::kSignOut, at,
                                 kAccountButton, [] { NetworkManager::THIS().SignOut(); });
    // One of the three, as nobody, a guest or a named account is signed in.
    const auto show = [in = signIn.gameObject().handle(), guest = keep.gameObject().handle(),
                       out = signOut.gameObject().handle()] {
        const NetworkManager& network = NetworkManager::THIS();
        const bool signedIn = network.IsLoggedIn();
        const bool isGuest = signedIn && network.account().guest;
        // The conditions exclude one another: a guest gives false, true, false, and a named
        // account false, false, true.
        for (const auto& [object, shown] : {std::pair{in, !signedIn}, std::pair{guest, isGuest},
                                            std::pair{out, signedIn && !isGuest}}) {
            if (GameObject* found = object.get()) {
                found->SetActive(shown);
            }
        }
    };
    show();
    // One EventWiring on the panel holds the row's subscriptions and, passed on to AccountLine,
    // the line's as well.
    auto& wiring = settingsPanel.AddComponent<EventWiring>();
    wiring.Keep(NetworkManager::OnLoginEvent().Subscribe(show));
    wiring.Keep(NetworkManager::OnLogoutEvent().Subscribe(show));
    AccountLine(scene, settingsPanel, wiring);
}

}  // namespace lantaro
