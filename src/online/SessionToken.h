#pragma once

#include <string>

namespace lantaro {

class PreferencesStore;

// The backend session of the signed-in account: a secret, kept only in the encrypting store
// and never logged, dumped or exported.
namespace session_token {
inline constexpr const char* kKey = "SessionToken";
std::string Read(const PreferencesStore& secure);
void Write(PreferencesStore& secure, const std::string& token);
void Forget(PreferencesStore& secure);
}  // namespace session_token

}  // namespace lantaro
