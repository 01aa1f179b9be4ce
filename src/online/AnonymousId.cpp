/*
 * Builds a random version 4 UUID as 36 characters: 32 lowercase hex digits and four dashes.
 */
#include "online/AnonymousId.h"

#include <array>
#include <cstdio>
#include <random>

namespace lantaro {

std::string NewAnonymousId() {
    std::random_device entropy;
    std::array<unsigned char, 16> bytes{};
    for (unsigned char& byte : bytes) {
        byte = static_cast<unsigned char>(entropy() & 0xFF);
    }
    // Overwrites the top four bits and keeps the random lower ones: 0xAB becomes 0x4B.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        // Two hex digits and the closing null.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        text += pair;
    }
    return text;
}

}  // namespace lantaro
