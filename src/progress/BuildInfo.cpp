/*
 * Puts the application's version behind a "v" once at start; an object without a label is left
 * alone.
 */
#include "progress/BuildInfo.h"

#include "platform/ApplicationServices.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"

namespace lantaro {

void BuildInfo::Start() {
    if (TextLabel* label = gameObject().GetComponent<TextLabel>()) {
        label->text = "v" + ApplicationServices::Of(world()).version;
    }
}

}  // namespace lantaro
