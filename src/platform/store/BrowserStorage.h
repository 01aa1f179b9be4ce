#pragma once

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace lantaro {

// A browser page's files live in memory: after a save the page copies its save folder to
// IndexedDB (web/pre.js), one write per save. Elsewhere the file on disk is the save itself.
inline void KeepSaveInBrowserStorage() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.keepSaves) {
            Module.keepSaves();
        }
    });
#endif
}

}  // namespace lantaro
