/*
 * Opens web pages through the installed browser function, after checking the address and recording
 * it.
 */
#include "platform/ApplicationServices.h"

#include "platform/World.h"

namespace lantaro {

ApplicationServices& ApplicationServices::Of(World& world) {
    return world.statics().Get<ApplicationServices>();
}

void ApplicationServices::OpenURL(World& world, const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        world.log().Error("Web page \"" + url + "\" is not an http or https address; not opened");
        return;
    }
    // Recorded before the browser is tried, so an address that fails to open is listed too.
    openedUrls.push_back(url);
    if (browser && !browser(url)) {
        world.log().Warning("Web page \"" + url + "\" could not be opened in the browser");
    }
}

}  // namespace lantaro
