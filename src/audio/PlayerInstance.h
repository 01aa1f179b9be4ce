#pragma once

#include <string>
#include <string_view>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/World.h"

namespace lantaro {

// The one player of kind T in a world (the music or the effects), kept in the world's statics.
template <class T>
class PlayerInstance {
  public:
    // The world's player. Normally the scene makes it; a world without one (a bare board in a
    // test) gets one on an object of its own, so callers never need to check.
    static T& Get(const char* objectName) {
        World& world = World::Current();
        Handle<T>& instance = world.statics().Get<PlayerInstance>().instance_;
        if (!instance) {
            GameObject& object = world.scene().CreateObject(objectName);
            object.AddComponent<AudioSource>();
            object.AddComponent<T>();
        }
        return *instance;
    }

    // Makes `self` the world's player and logs the line, or, when there is one already, destroys
    // the object of the newcomer and returns false.
    static bool Claim(T& self, std::string_view logLine) {
        Handle<T>& instance = self.world().statics().template Get<PlayerInstance>().instance_;
        if (instance && instance.get() != &self) {
            self.world().scene().Destroy(self.gameObject());
            return false;
        }
        self.world().log().Info(logLine);
        instance = self.HandleOf(&self);
        return true;
    }

  private:
    Handle<T> instance_;
};

}  // namespace lantaro
