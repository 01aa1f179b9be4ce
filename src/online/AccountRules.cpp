#include "online/AccountRules.h"

#include "online/BackendClient.h"
#include "platform/TextEditing.h"

namespace lantaro::account_rules {

namespace {

// The backend's error codes (Parse Server's).
constexpr int kObjectNotFound = 101;  // a wrong name or password, and a locked account
constexpr int kValidationError = 142;
constexpr int kUsernameTaken = 202;
constexpr int kTooManyRequests = 429;  // HTTP status of the request rate limit

bool Within(std::string_view text, std::size_t least, std::size_t most) {
    const std::size_t length = TextEditing::CodePoints(text);
    return length >= least && length <= most && TextEditing::Printable(text) == text;
}

}  // namespace

std::string Trimmed(std::string_view name) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = name.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(name.substr(first, name.find_last_not_of(kBlanks) + 1 - first));
}

std::optional<AccountProblem> Check(std::string_view name, std::string_view password) {
    if (!Within(name, kNameMin, kNameMax)) {
        return AccountProblem::NameInvalid;
    }
    // The backend refuses a password that holds the name.
    if (!Within(password, kPasswordMin, kPasswordMax) ||
        password.find(name) != std::string_view::npos) {
        return AccountProblem::PasswordInvalid;
    }
    return std::nullopt;
}

AccountProblem ProblemOf(const BackendReply& reply) {
    if (!reply.reached) {
        return AccountProblem::NoConnection;
    }
    if (reply.status == kTooManyRequests || reply.error.find("locked") != std::string::npos) {
        return AccountProblem::TooManyAttempts;
    }
    switch (reply.code) {
        case kObjectNotFound:
            return AccountProblem::WrongNameOrPassword;
        case kUsernameTaken:
            return AccountProblem::NameTaken;
        case kValidationError:
            // "Password cannot contain your username.", "The password must have...".
            return reply.error.find("assword") != std::string::npos
                       ? AccountProblem::PasswordInvalid
                       : AccountProblem::NameInvalid;
        default:
            return AccountProblem::Refused;
    }
}

}  // namespace lantaro::account_rules
