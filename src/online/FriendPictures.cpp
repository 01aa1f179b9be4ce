/*
 * Turns picture addresses into sprites. Want lets each address through once and queues it; Next
 * works the queue, trying the disk cache first and otherwise starting a single download, whose
 * callback passes the response to Arrived and calls Next again. Both routes end in Take, which
 * stores the sprite and raises the event that tells listeners to look again. SetFolder has to come
 * before Want if the cache is to serve that picture.
 */
#include "online/FriendPictures.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "art/PictureDecoder.h"
#include "art/Portrait.h"
#include "online/FriendPicture.h"
#include "online/NetworkManager.h"
#include "platform/OwnerOnlyFile.h"
#include "platform/PictureAlbum.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr std::size_t kMaxNameLength = 120;

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file) {
    std::error_code error;
    // The size is checked before reading, so an oversized file is never loaded. A failing
    // file_size returns the largest possible value and is refused as well.
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > art::kMaxPictureBytes || error) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

FriendPictures& FriendPictures::Of(World& world) {
    return world.statics().Get<FriendPictures>();
}

void FriendPictures::SetFolder(std::optional<std::filesystem::path> saveFolder) {
    folder_.reset();
    if (saveFolder) {
        folder_ = *saveFolder / kCacheFolder;
    }
}

// Takes what follows the last slash: ".../files/app/ab_1.png" gives "ab_1.png". The narrow
// character set and the ban on a leading dot mean the result can be joined to the cache folder
// without leading out of it. An address that gives no name can still be shown, but is not cached.
std::optional<std::string> FriendPictures::CacheName(const std::string& url) {
    const std::size_t slash = url.rfind('/');
    const std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    const bool plain = !name.empty() && name.size() <= kMaxNameLength && name.front() != '.' &&
                       std::all_of(name.begin(), name.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
                       });
    return plain ? std::optional<std::string>(name) : std::nullopt;
}

void FriendPictures::Want(World& world, const std::string& url) {
    // The insert both tests and records the address, so one that fails later is not tried again by
    // this object.
    if (url.empty() || !asked_.insert(url).second) {
        return;
    }
    if (!NetworkManager::Of(world).ServesFile(url)) {
        Failed(world, url, "it is not a file of the backend's");
        return;
    }
    // While a download is running, Next returns at once, and that download's callback picks this
    // address up.
    queue_.push_back(url);
    Next(world);
}

std::string FriendPictures::SpriteOf(const std::string& url) const {
    const auto found = sprites_.find(url);
    return found == sprites_.end() ? std::string() : found->second;
}

std::string FriendPictures::Shown(const std::string& url, int pictureSeed) const {
    std::string sprite = SpriteOf(url);
    return sprite.empty() ? FriendPictureName(pictureSeed) : sprite;
}

void FriendPictures::Next(World& world) {
    // The loop passes over cached pictures and downloads that could not start, and ends once one
    // is running or the queue is empty.
    while (!downloading_ && !queue_.empty()) {
        const std::string url = queue_.front();
        queue_.pop_front();
        if (FromCache(world, url)) {
            continue;
        }
        // The callback must run only after Fetch has returned: run inside it, its false would be
        // overwritten by the returned true, and the queue would stall. It also holds this object
        // and the world by reference, so both must outlive the download.
        downloading_ = NetworkManager::Of(world).Fetch(
            url, art::kMaxPictureBytes, [this, &world, url](const HttpResponse& response) {
                // Cleared before Next is called, which starts nothing while it is set.
                downloading_ = false;
                Arrived(world, url, response);
                Next(world);
            });
        if (!downloading_) {
            Failed(world, url, "the backend is not reachable");
        }
    }
}

bool FriendPictures::FromCache(World& world, const std::string& url) {
    const std::optional<std::string> name = CacheName(url);
    std::error_code error;
    if (!folder_ || !name || !std::filesystem::exists(*folder_ / *name, error)) {
        return false;
    }
    const std::filesystem::path file = *folder_ / *name;
    std::string why = "it cannot be read or is larger than 2 MB";
    if (const auto bytes = ReadSmallFile(file)) {
        auto decoded = art::DecodePicture(*bytes);
        if (PixelImage* image = std::get_if<PixelImage>(&decoded)) {
            Take(world, url, *image);
            return true;
        }
        why = art::DescribeFault(std::get<art::PictureFault>(decoded));
    }
    // Cut short by a crash or a full disk, say; the backend still has the picture.
    std::filesystem::remove(file, error);
    world.log().Warning("Online: the cached picture " + *name + " is damaged (" + why +
                        "): removed, and fetched again");
    // Sends Next on to the download, just as if there had been no cached copy.
    return false;
}

void FriendPictures::Take(World& world, const std::string& url, const PixelImage& image) {
    const std::optional<std::string> name = CacheName(url);
    // The right side is evaluated first, so an address without a cache name is numbered by the
    // sprites already held: with 3 stored it becomes "friend-3".
    sprites_[url] = PictureAlbum::Of(world).Put(
        "friend-" + name.value_or(std::to_string(sprites_.size())), art::SquarePortrait(image));
    // Raised only after the sprite is stored, so that a listener asking for it finds it.
    NetworkManager::OnPlayerPictureLoaded().Raise();
}

void FriendPictures::Arrived(World& world, const std::string& url, const HttpResponse& response) {
    if (response.status != 200) {
        Failed(world, url,
               response.status == 0 ? response.error
                                    : "the backend answered " + std::to_string(response.status));
        return;
    }
    auto decoded = art::DecodePicture(response.body);
    if (const art::PictureFault* fault = std::get_if<art::PictureFault>(&decoded)) {
        Failed(world, url, art::DescribeFault(*fault));
        return;
    }
    // Shown before it is cached, so a disk failure does not cost the picture. The cache gets the
    // bytes as received, and only after they have decoded.
    Take(world, url, std::get<PixelImage>(decoded));
    Cache(world, url, response.body);
}

void FriendPictures::Failed(World& world, const std::string& url, const std::string& why) {
    // Asked once, so logged once; the generated picture stays.
    world.log().Warning("Online: a friend's picture is not shown (" +
                        CacheName(url).value_or("an odd address") + "): " + why);
}

void FriendPictures::Cache(World& world, const std::string& url, const std::string& bytes) {
    const std::optional<std::string> name = CacheName(url);
    if (!folder_ || !name) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(*folder_, error);
    if (error || !WriteOwnerOnlyFile(*folder_ / *name, bytes)) {
        world.log().Warning("Online: the picture " + *name + " is shown but not kept in " +
                            folder_->string() + " (a full disk?); it is fetched again next time");
        return;
    }
    std::vector<std::filesystem::directory_entry> files;
    for (const auto& entry : std::filesystem::directory_iterator(*folder_, error)) {
        if (entry.is_regular_file(error)) {
            files.push_back(entry);
        }
    }
    if (files.size() <= kCacheFiles) {
        return;
    }
    // Oldest first by write time. Reading a cached picture does not renew it, so the order follows
    // when pictures were saved, not when they were last shown.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        std::error_code ignored;
        return a.last_write_time(ignored) < b.last_write_time(ignored);
    });
    // With 66 files and a limit of 64, indexes 0 and 1 are removed and the loop stops at 2. Adding
    // on the left avoids an unsigned subtraction.
    for (std::size_t i = 0; i + kCacheFiles < files.size(); ++i) {
        std::filesystem::remove(files[i].path(), error);
    }
}

}  // namespace lantaro
