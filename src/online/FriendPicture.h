#pragma once

#include <string>

namespace lantaro {

// How many generated friend pictures the art has; a player's picture seed picks one.
inline constexpr int kFriendPictures = 32;

// The picture of a picture seed: "friend_picture_0" to "friend_picture_31".
inline std::string FriendPictureName(int pictureSeed) {
    return "friend_picture_" +
           std::to_string(((pictureSeed % kFriendPictures) + kFriendPictures) % kFriendPictures);
}

}  // namespace lantaro
