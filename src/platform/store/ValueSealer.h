#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace lantaro {

// Seals values with XChaCha20-Poly1305 under one key, derived once per run with Argon2id from
// a pass phrase and a salt. Each value gets a fresh random nonce; the associated text (the
// value's key name) is authenticated with it, so a sealed value only opens under its own name.
class ValueSealer {
  public:
    // Argon2id cost: two passes over 19 MiB, about 10 ms here, so opening the store stays well
    // inside the start-up budget. Changing them changes the key and loses every save.
    static constexpr unsigned long long kPasses = 2;
    static constexpr std::size_t kMemoryBytes = std::size_t{19} << 20;

    // Null when the key cannot be derived (libsodium fails to start, or no memory for Argon2id).
    static std::unique_ptr<ValueSealer> Derive(std::string_view passPhrase, std::string_view salt);
    ~ValueSealer();
    ValueSealer(const ValueSealer&) = delete;
    ValueSealer& operator=(const ValueSealer&) = delete;

    std::vector<unsigned char> Seal(std::string_view associated,
                                    std::span<const unsigned char> plain) const;
    // Nothing when the bytes were not sealed by this key under this associated text.
    std::optional<std::vector<unsigned char>> Open(std::string_view associated,
                                                   std::span<const unsigned char> sealed) const;

  private:
    ValueSealer() = default;

    std::array<unsigned char, 32> key_{};
};

}  // namespace lantaro
