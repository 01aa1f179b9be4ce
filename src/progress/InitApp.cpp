/*
 * Writes four settings into the world's application services when the component is created;
 * nothing here restores them.
 */
#include "progress/InitApp.h"

#include "platform/ApplicationServices.h"

namespace lantaro {

void InitApp::OnCreate() {
    ApplicationServices& services = ApplicationServices::Of(world());
    services.targetFrameRate = 30;
    services.vSyncCount = 0;
    services.antiAliasing = 0;
    services.neverSleep = true;
}

}  // namespace lantaro
