#pragma once

#include <string>

#include "platform/Handle.h"

namespace lantaro {

class GameObject;

// A friend as the backend lists them: public fields only.
struct FriendData {
    std::string userID;
    std::string name;
    int pictureSeed = 0;        // the generated picture drawn for them
    int level = 1;              // their highest open level
    Handle<GameObject> avatar;  // their picture on the map, once made
};

}  // namespace lantaro
