#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace lantaro {

struct HttpResponse;
struct PixelImage;
class World;

// Friends' uploaded pictures, each downloaded once from the backend, one download at a time,
// checked as a player's own file is, and kept in the save folder's "pictures" cache (the
// oldest go beyond kCacheFiles) so the next start reads them from there. Until one has come,
// or when it fails (logged once), the friend's generated picture stands. Raises
// NetworkManager::OnPlayerPictureLoaded as each arrives. One per world.
class FriendPictures {
  public:
    static constexpr std::size_t kCacheFiles = 64;
    static constexpr const char* kCacheFolder = "pictures";

    static FriendPictures& Of(World& world);

    // The save folder; none keeps nothing on disk.
    void SetFolder(std::optional<std::filesystem::path> saveFolder);
    // Asks for the picture at a backend address; an address asked for before is not again.
    void Want(World& world, const std::string& url);
    // The sprite of a picture that has come; empty before, or when it failed.
    std::string SpriteOf(const std::string& url) const;
    // What to draw for a player: their own picture once it has come, else the generated one.
    std::string Shown(const std::string& url, int pictureSeed) const;

    // The cache file of a backend address: its last part, when it is a plain file name.
    static std::optional<std::string> CacheName(const std::string& url);

  private:
    void Next(World& world);
    // Shows the cached copy when it is sound; a damaged one is removed, with a log line, and
    // the picture is fetched again.
    bool FromCache(World& world, const std::string& url);
    void Take(World& world, const std::string& url, const PixelImage& image);
    void Arrived(World& world, const std::string& url, const HttpResponse& response);
    void Failed(World& world, const std::string& url, const std::string& why);
    // A picture that cannot be written (a full disk) is only logged: it is fetched again.
    void Cache(World& world, const std::string& url, const std::string& bytes);

    std::optional<std::filesystem::path> folder_;
    std::deque<std::string> queue_;
    std::set<std::string> asked_;
    std::map<std::string, std::string> sprites_;
    bool downloading_ = false;
};

}  // namespace lantaro
