#pragma once

#include "platform/Component.h"

namespace lantaro {

// The map's camera control: enabled exactly while the map is shown. Scrolling and glides come
// with the map.
class MapCamera : public Component {};

}  // namespace lantaro
