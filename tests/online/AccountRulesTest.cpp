// The client's name and password rules (the backend's own) and what a refusal means.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "online/AccountRules.h"
#include "online/BackendClient.h"

namespace lantaro {
namespace {

using account_rules::Check;
using account_rules::ProblemOf;
using account_rules::Trimmed;

// Each case breaks one rule at most: a name has 3 to 32 code points and no control characters, a
// password has 6 to 128 and does not contain the name. Counting bytes would accept the two emoji,
// which take 8, and the password of 4 signs, which takes 12.
TEST(AccountRules, NamesAndPasswordsAreCheckedInCodePoints) {
    struct Case {
        const char* name;
        const char* password;
        std::optional<AccountProblem> problem;
    };
    const Case cases[] = {
        {"ann", "secret", std::nullopt},
        {"测试者", "密码密码密码", std::nullopt},  // 3 and 6 signs, 9 and 18 bytes
        {"an", "secret", AccountProblem::NameInvalid},
        {"😀😀", "secret", AccountProblem::NameInvalid},  // 8 bytes, 2 signs
        {"abcdefghijklmnopqrstuvwxyz0123456", "secret", AccountProblem::NameInvalid},  // 33
        {"bad\tname", "secret", AccountProblem::NameInvalid},
        {"ann", "short", AccountProblem::PasswordInvalid},
        {"ann", "我的密码", AccountProblem::PasswordInvalid},     // 12 bytes, 4 signs
        {"ann", "my-ann-pass", AccountProblem::PasswordInvalid},  // holds the name
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Check(c.name, c.password), c.problem) << c.name << " / " << c.password;
    }
    // Both are wrong here, and the name's problem is the one reported. The two lines below pin the
    // upper limit: 129 is refused, 128 accepted.
    EXPECT_EQ(Check("a", std::string(129, 'x')), AccountProblem::NameInvalid);
    EXPECT_EQ(Check("ann", std::string(129, 'x')), AccountProblem::PasswordInvalid);
    EXPECT_EQ(Check("ann", std::string(128, 'x')), std::nullopt);
}

TEST(AccountRules, NamesAreTrimmed) {
    // Blanks and tabs go at the ends only; the space inside the name and the letters of more than
    // one byte stay.
    EXPECT_EQ(Trimmed("  Zoë Lefèvre \t"), "Zoë Lefèvre");
    EXPECT_EQ(Trimmed("   "), "");
}

// Status and code alone do not decide. A wrong password and a locked account both come as 404 with
// 101, and three different refusals as 400 with 142, so the text has to be read as well. The word
// username is no sure sign of a bad name either: the refusal of a password containing it mentions
// it too. A reply that fits none of the known causes becomes Refused.
TEST(AccountRules, ARefusalSaysWhatWentWrong) {
    struct Case {
        bool reached;
        int status;
        int code;
        const char* error;
        AccountProblem problem;
    };
    const Case cases[] = {
        {false, 0, 0, "the backend did not answer", AccountProblem::NoConnection},
        {true, 404, 101, "Invalid username/password.", AccountProblem::WrongNameOrPassword},
        {true, 404, 101,
         "Your account is locked due to multiple failed login attempts. Please try again after 15 "
         "minute(s)",
         AccountProblem::TooManyAttempts},
        {true, 429, 100, "Too many sign-ins from this address", AccountProblem::TooManyAttempts},
        {true, 400, 202, "Account already exists for this username.", AccountProblem::NameTaken},
        {true, 400, 142, "Password cannot contain your username.", AccountProblem::PasswordInvalid},
        {true, 400, 142, "The password must have 6 to 128 characters.",
         AccountProblem::PasswordInvalid},
        {true, 400, 142, "username must be a text of 3 to 32 characters",
         AccountProblem::NameInvalid},
        {true, 500, 1, "Internal server error.", AccountProblem::Refused},
    };
    for (const Case& c : cases) {
        BackendReply reply;
        // When the backend was not reached, this alone settles the answer: status and code are
        // zero and say nothing.
        reply.reached = c.reached;
        reply.status = c.status;
        reply.code = c.code;
        reply.error = c.error;
        EXPECT_EQ(ProblemOf(reply), c.problem) << c.error;
    }
}

}  // namespace
}  // namespace lantaro
