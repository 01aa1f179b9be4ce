/*
 * Reads, writes and deletes one session token under a single fixed key in the preferences store
 * the caller passes.
 */
#include "online/SessionToken.h"

#include "platform/PreferencesStore.h"

namespace lantaro::session_token {

std::string Read(const PreferencesStore& secure) {
    return secure.GetString(kKey);
}

void Write(PreferencesStore& secure, const std::string& token) {
    secure.SetString(kKey, token);
}

void Forget(PreferencesStore& secure) {
    secure.DeleteKey(kKey);
}

}  // namespace lantaro::session_token
