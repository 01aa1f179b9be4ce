#pragma once

#include <string>

namespace lantaro {

// A random version-4 UUID naming an anonymous account. From the system's entropy, not the
// world's seed: two devices with the same seed must never share an account.
std::string NewAnonymousId();

}  // namespace lantaro
