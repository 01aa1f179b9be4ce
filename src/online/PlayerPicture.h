#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "art/PictureDecoder.h"

namespace lantaro {

class World;

// The player's own picture: one of the generated pictures they chose, a picture of their own
// (kept as a 128 x 128 PNG, never the file it came from), or, until they choose, the generated
// picture of their account's picture seed. Kept in the encrypting store; signed in, a change
// goes to the player's public record, and a change made offline goes at the next sign-in.
// Every change raises NetworkManager::OnPlayerPictureLoaded. One per world.
class PlayerPicture {
  public:
    static constexpr const char* kSaveKey = "PlayerPicture";
    static constexpr const char* kUnsentKey = "PlayerPictureUnsent";

    static PlayerPicture& Of(World& world);

    // Reads the saved picture, once; every other call reads it first if need be.
    void Restore(World& world);

    // The sprite name to draw.
    std::string Sprite(World& world);
    // The generated picture shown, or none while the player's own is.
    std::optional<int> Generated(World& world);
    bool HasChoice(World& world);

    // False, and nothing changes, for a number outside the generated pictures.
    bool Choose(World& world, int picture);
    // A picture file of the player's (dropped on the window, named in a script). On a fault
    // nothing changes and the fault is kept for the picture popup to show.
    std::optional<art::PictureFault> UseFile(World& world, const std::filesystem::path& file);
    std::optional<art::PictureFault> UseBytes(World& world, std::string_view bytes);
    std::optional<art::PictureFault> lastFault() const { return lastFault_; }

    // Sends a change made while offline; called at sign-in.
    void SendIfUnsent(World& world);
    // "generated N" or "uploaded", for the dump.
    nlohmann::json Report(World& world);

  private:
    void Keep(World& world);
    void Send(World& world);
    void Changed(World& world);

    bool loaded_ = false;
    std::optional<int> chosen_;
    std::string png_;     // the player's own picture, as kept and sent
    std::string sprite_;  // its name in the picture album
    bool unsent_ = false;
    std::optional<art::PictureFault> lastFault_;
};

}  // namespace lantaro
