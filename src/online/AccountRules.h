#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lantaro {

struct BackendReply;

// Why signing in, signing up or keeping a guest's progress under a name did not work, in the
// words the player is shown.
enum class AccountProblem {
    WrongNameOrPassword,
    NameTaken,
    NameInvalid,      // too short, too long or with control characters
    PasswordInvalid,  // too short, too long, or the name itself
    NoConnection,     // the backend did not answer: the game goes on offline
    TooManyAttempts,  // locked out for a while, or too many calls
    Refused,          // anything else the backend said no to
};

// The backend's rules for names and passwords, checked before anything is sent. Lengths count
// code points, so a Chinese name is as long as it looks.
namespace account_rules {

inline constexpr std::size_t kNameMin = 3;
inline constexpr std::size_t kNameMax = 32;
inline constexpr std::size_t kPasswordMin = 6;
inline constexpr std::size_t kPasswordMax = 128;

// The name without the blanks around it.
std::string Trimmed(std::string_view name);
// Of a trimmed name and its password; none when both may be sent.
std::optional<AccountProblem> Check(std::string_view name, std::string_view password);
// What a failed account call means to the player.
AccountProblem ProblemOf(const BackendReply& reply);

}  // namespace account_rules

}  // namespace lantaro
