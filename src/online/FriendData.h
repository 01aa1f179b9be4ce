#pragma once

#include <string>

#include "platform/Handle.h"

namespace lantaro {

class GameObject;

// A friend as the backend lists them: public fields only.
struct FriendData {
    std::string userID;
    std::string name;
    int pictureSeed = 0;        // the generated picture drawn until their own has come
    std::string picture;        // the backend's address of their own picture; empty: none
    int level = 1;              // their highest open level
    Handle<GameObject> avatar;  // their picture on the map, once made
};

}  // namespace lantaro
