/*
 * Adds speed to a running angle each physics tick and shows its z part.
 */
#include "match/Rotator.h"

#include "platform/Transform.h"

namespace lantaro {

void Rotator::FixedUpdate() {
    updatedRotation = updatedRotation + speed;
    transform().localRotation = updatedRotation.z;
}

}  // namespace lantaro
