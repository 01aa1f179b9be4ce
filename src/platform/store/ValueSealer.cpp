/*
 * Turns a pass phrase and a salt into a key, and encrypts and decrypts byte strings with it.
 * Derive is the only way to get an object, so libsodium has been started before Seal or Open runs.
 * A sealed value is one buffer of nonce, ciphertext and tag; Seal writes that layout and Open
 * takes it apart, so the two must change together, and stored values depend on it.
 */
#include "platform/store/ValueSealer.h"

#include <sodium.h>

namespace lantaro {

namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::unique_ptr<ValueSealer> ValueSealer::Derive(std::string_view passPhrase,
                                                 std::string_view salt) {
    // The header writes the key size as a plain 32; this stops the build if the cipher ever wants
    // another.
    static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == 32);
    // A repeated call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) {
        return nullptr;
    }
    // Argon2id takes a salt of exactly 16 bytes; any configured text is hashed down to it.
    std::array<unsigned char, crypto_pwhash_SALTBYTES> saltBytes{};
    // The hash has no key or random part: the same salt text gives the same 16 bytes, and so the
    // same key, on every run.
    crypto_generichash(saltBytes.data(), saltBytes.size(), Bytes(salt), salt.size(), nullptr, 0);
    // The constructor is private, out of make_unique's reach. The key is derived straight into the
    // object, so the destructor also wipes it when derivation fails.
    std::unique_ptr<ValueSealer> sealer(new ValueSealer());
    if (crypto_pwhash(sealer->key_.data(), sealer->key_.size(), passPhrase.data(),
                      passPhrase.size(), saltBytes.data(), kPasses, kMemoryBytes,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return nullptr;
    }
    return sealer;
}

ValueSealer::~ValueSealer() {
    // Unlike a plain memset, this is not optimized away before the object dies.
    sodium_memzero(key_.data(), key_.size());
}

std::vector<unsigned char> ValueSealer::Seal(std::string_view associated,
                                             std::span<const unsigned char> plain) const {
    constexpr std::size_t nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    // The nonce takes 24 bytes and the tag 16, so a 5-byte value becomes 45 bytes.
    std::vector<unsigned char> sealed(nonceSize + plain.size() +
                                      crypto_aead_xchacha20poly1305_ietf_ABYTES);
    // The nonce is no secret and is stored in front, where Open reads it back.
    randombytes_buf(sealed.data(), nonceSize);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + nonceSize, &sealedSize, plain.data(),
                                               plain.size(), Bytes(associated), associated.size(),
                                               nullptr, sealed.data(), key_.data());
    sealed.resize(nonceSize + sealedSize);
    return sealed;
}

std::optional<std::vector<unsigned char>> ValueSealer::Open(
    std::string_view associated, std::span<const unsigned char> sealed) const {
    constexpr std::size_t nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    constexpr std::size_t tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
    // Anything below 40 bytes cannot hold a nonce and a tag, and the unsigned subtraction below
    // would wrap round to a huge size.
    if (sealed.size() < nonceSize + tagSize) {
        return std::nullopt;
    }
    std::vector<unsigned char> plain(sealed.size() - nonceSize - tagSize);
    unsigned long long plainSize = 0;
    // Fails when the key, the associated text or a single byte differs; the output buffer is then
    // dropped.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            plain.data(), &plainSize, nullptr, sealed.data() + nonceSize, sealed.size() - nonceSize,
            Bytes(associated), associated.size(), sealed.data(), key_.data()) != 0) {
        return std::nullopt;
    }
    plain.resize(plainSize);
    return plain;
}

}  // namespace lantaro
