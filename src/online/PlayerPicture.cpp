/*
 * Holds the player's choice as either a generated number or PNG bytes with an album sprite, never
 * both; with neither, the account's seed decides. Choose and UseBytes replace the choice and end
 * in Changed, which marks it unsent, saves it, tries to send it and tells the listeners. The saved
 * text starts with a prefix that says which kind follows. The unsent flag is saved too and is
 * cleared in the answer to the record request, so SendIfUnsent can pick up a change that was never
 * delivered.
 */
#include "online/PlayerPicture.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "art/Portrait.h"
#include "online/FriendPicture.h"
#include "online/JsonFields.h"
#include "online/NetworkManager.h"
#include "online/PictureReport.h"
#include "platform/PictureAlbum.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr std::string_view kGenerated = "generated:";
constexpr std::string_view kPng = "png:";
constexpr std::string_view kHexDigits = "0123456789abcdef";

// Writes two lowercase digits a byte, high half first, so byte 0xAF gives "af". The cast to
// unsigned char keeps bytes above 127 from becoming negative indexes where char is signed.
std::string ToHex(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        hex += kHexDigits[b >> 4];
        hex += kHexDigits[b & 0xF];
    }
    return hex;
}

// Reverses ToHex and takes only what it writes: an odd length or a character outside the lowercase
// digits, capitals included, gives none. An empty text gives empty bytes.
std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const std::size_t high = kHexDigits.find(hex[i]);
        const std::size_t low = kHexDigits.find(hex[i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) {
            return std::nullopt;
        }
        bytes += static_cast<char>((high << 4) | low);
    }
    return bytes;
}

// Names the album's picture by its content, so a new picture is never drawn from an old
// sprite's cache.
std::string ContentKey(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    // The hash is written as its eight bytes lie in memory, so the digits follow the machine's
    // byte order. That does no harm, as the name is not saved: Restore works it out again from the
    // PNG.
    return "own-" + ToHex(std::string_view(reinterpret_cast<const char*>(&hash), sizeof hash));
}

// Takes one or two decimal digits, so the sum cannot overflow. A sign, a space, a longer text or a
// number not below kFriendPictures gives none; "07" is read as 7.
std::optional<int> GeneratedNumber(std::string_view text) {
    int number = 0;
    if (text.empty() || text.size() > 2) {
        return std::nullopt;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    return number < kFriendPictures ? std::optional<int>(number) : std::nullopt;
}

}  // namespace

PlayerPicture& PlayerPicture::Of(World& world) {
    return world.statics().Get<PlayerPicture>();
}

void PlayerPicture::Restore(World& world) {
    if (loaded_) {
        return;
    }
    // Set before the store is read, so a saved picture that cannot be read is tried and warned
    // about once, not at every call.
    loaded_ = true;
    const PreferencesStore& store = world.secureStore();
    const std::string saved = store.GetString(kSaveKey);
    unsent_ = store.GetInt(kUnsentKey) != 0;
    if (saved.starts_with(kGenerated)) {
        chosen_ = GeneratedNumber(std::string_view(saved).substr(kGenerated.size()));
    } else if (saved.starts_with(kPng)) {
        const std::optional<std::string> png = FromHex(std::string_view(saved).substr(kPng.size()));
        // Bad hex digits are treated as a broken picture, so both failures leave png_ and chosen_
        // empty and reach the warning at the end.
        auto decoded = png ? art::DecodePicture(*png) : art::PictureFault::Broken;
        if (PixelImage* image = std::get_if<PixelImage>(&decoded)) {
            png_ = *png;
            sprite_ = PictureAlbum::Of(world).Put(ContentKey(png_), std::move(*image));
        }
    }
    if (!saved.empty()) {
        ReportPictures(world);
    }
    if (!saved.empty() && !chosen_ && png_.empty()) {
        world.log().Warning("Picture: the saved picture cannot be read; showing the generated one");
    }
}

std::string PlayerPicture::Sprite(World& world) {
    Restore(world);
    if (!sprite_.empty()) {
        return sprite_;
    }
    // Generated has a value here, as it gives none only while sprite_ is set.
    return FriendPictureName(*Generated(world));
}

std::optional<int> PlayerPicture::Generated(World& world) {
    Restore(world);
    if (!sprite_.empty()) {
        return std::nullopt;
    }
    if (chosen_) {
        return chosen_;
    }
    const int seed = NetworkManager::Of(world).account().pictureSeed;
    // A negative seed leaves a negative remainder in C++, so the count is added and the remainder
    // taken again. With a count of 8, seed -3 would go to -3, then 5, and stay 5; seed 10 would go
    // to 2, then 10, then 2.
    return ((seed % kFriendPictures) + kFriendPictures) % kFriendPictures;
}

bool PlayerPicture::HasChoice(World& world) {
    Restore(world);
    return chosen_ || !sprite_.empty();
}

bool PlayerPicture::Choose(World& world, int picture) {
    if (picture < 0 || picture >= kFriendPictures) {
        return false;
    }
    // The saved picture has to be read before the new one is set; read later, it would replace
    // this choice with the old one.
    Restore(world);
    chosen_ = picture;
    png_.clear();
    sprite_.clear();
    lastFault_.reset();
    Changed(world);
    return true;
}

std::optional<art::PictureFault> PlayerPicture::UseFile(World& world,
                                                        const std::filesystem::path& file) {
    std::error_code error;
    // The error_code forms report a failure instead of throwing. A folder, a missing file and a
    // size that cannot be had all end as NotAPicture.
    const bool regular = std::filesystem::is_regular_file(file, error);
    const std::uintmax_t size = regular ? std::filesystem::file_size(file, error) : 0;
    std::string bytes;
    if (!regular || error) {
        lastFault_ = art::PictureFault::NotAPicture;
    } else if (size > art::kMaxPictureBytes) {
        lastFault_ = art::PictureFault::TooLarge;  // not even read
    } else {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return UseBytes(world, bytes);
    }
    world.log().Warning("Picture: " + file.filename().string() +
                        " is not taken: " + art::DescribeFault(*lastFault_));
    return lastFault_;
}

std::optional<art::PictureFault> PlayerPicture::UseBytes(World& world, std::string_view bytes) {
    Restore(world);
    auto decoded = art::DecodePicture(bytes);
    if (const art::PictureFault* fault = std::get_if<art::PictureFault>(&decoded)) {
        lastFault_ = *fault;
        world.log().Warning(std::string("Picture: not taken: ") + art::DescribeFault(*fault));
        return lastFault_;
    }
    PixelImage portrait = art::SquarePortrait(std::get<PixelImage>(decoded));
    std::string png = art::EncodePng(portrait);
    if (png.empty()) {
        lastFault_ = art::PictureFault::Broken;
        return lastFault_;
    }
    // All the steps that can fail are behind us, so only from here on is the picture in use
    // replaced. The album key is taken from png_, since png has been moved from.
    lastFault_.reset();
    chosen_.reset();
    png_ = std::move(png);
    sprite_ = PictureAlbum::Of(world).Put(ContentKey(png_), std::move(portrait));
    Changed(world);
    return std::nullopt;
}

// The unsent flag is set and saved before sending, so the change is still known as unsent if the
// game closes before the answer. Listeners are told last, when the new picture is in place.
void PlayerPicture::Changed(World& world) {
    ReportPictures(world);
    unsent_ = true;
    Keep(world);
    Send(world);
    NetworkManager::OnPlayerPictureLoaded().Raise();
}

// With neither a PNG nor a chosen number, the saved picture text stays as it was and only the
// unsent flag is written.
void PlayerPicture::Keep(World& world) {
    PreferencesStore& store = world.secureStore();
    if (!png_.empty()) {
        store.SetString(kSaveKey, std::string(kPng) + ToHex(png_));
    } else if (chosen_) {
        store.SetString(kSaveKey, std::string(kGenerated) + std::to_string(*chosen_));
    }
    store.SetInt(kUnsentKey, unsent_ ? 1 : 0);
    store.Save();
}

void PlayerPicture::SendIfUnsent(World& world) {
    Restore(world);
    if (unsent_) {
        Send(world);
    }
}

void PlayerPicture::Send(World& world) {
    NetworkManager& network = NetworkManager::Of(world);
    if (!network.IsLoggedIn()) {
        return;  // kept unsent for the next sign-in
    }
    // The user id is copied so the answer can be checked against the account signed in when it
    // arrives; if that is another one, the flag is left alone.
    const std::string user = network.account().userId;
    const auto sent = [&world, user](const nlohmann::json&) {
        PlayerPicture& picture = Of(world);
        if (NetworkManager::Of(world).account().userId == user) {
            picture.unsent_ = false;
            picture.Keep(world);
        }
    };
    const std::string record = "/users/" + user;
    // Each of the two record updates sets one picture field and deletes the other, so the record
    // does not keep an old uploaded file beside a generated number, or the reverse.
    if (png_.empty()) {
        network.Request("PUT", record,
                        {{"pictureChoice", chosen_.value_or(0)}, {"picture", {{"__op", "Delete"}}}},
                        "Picture", sent);
        return;
    }
    // An own picture takes two requests: the upload, then a record update built from the name and
    // url in its answer. The flag is cleared only after the second, so a stop between them leaves
    // the change unsent.
    network.Upload("picture.png", "image/png", png_,
                   [&network, record, sent](const nlohmann::json& file) {
                       network.Request("PUT", record,
                                       {{"picture",
                                         {{"__type", "File"},
                                          {"name", TextField(file, "name")},
                                          {"url", TextField(file, "url")}}},
                                        {"pictureChoice", {{"__op", "Delete"}}}},
                                       "Picture", sent);
                   });
}

nlohmann::json PlayerPicture::Report(World& world) {
    const std::optional<int> generated = Generated(world);
    nlohmann::json field = {
        {"own", generated ? "generated " + std::to_string(*generated) : std::string("uploaded")},
        {"unsent", unsent_}};
    // The fault is that of the last refused file; the next accepted picture or choice removes it.
    if (lastFault_) {
        field["fault"] = art::DescribeFault(*lastFault_);
    }
    return field;
}

}  // namespace lantaro
