#include <emscripten.h>
#include <emscripten/stack.h>

#include "platform/ApplicationServices.h"
#include "platform/sdl/FrameLoop.h"

namespace lantaro {

namespace {

struct PagedFrames {
    const FrameStep* frame = nullptr;
    const ApplicationServices* services = nullptr;
    double due = 0;  // page time in milliseconds when the next frame is due
};

// The page calls this at the display's rate (requestAnimationFrame); the game's frames keep
// their own rate, so a 60 Hz display runs one game frame every other call.
void OnAnimationFrame(void* state) {
    auto& paged = *static_cast<PagedFrames*>(state);
    const double now = emscripten_get_now();
    const int rate = paged.services->targetFrameRate;
    const double period = rate > 0 ? 1000.0 / rate : 0;
    // A quarter period early still counts: display frames come a little early or late.
    if (now < paged.due - period / 4) {
        return;
    }
    // A tab in the background gets no frames: afterwards the game goes on, it does not catch up.
    paged.due = now - paged.due > 4 * period ? now + period : paged.due + period;
    const std::optional<int> exitCode = (*paged.frame)();
    // The page keeps the figures (web/pre.js).
    EM_ASM({ Module.onGameFrame($0); }, emscripten_get_now() - now);
    if (exitCode) {
        emscripten_cancel_main_loop();
        emscripten_force_exit(*exitCode);
    }
}

}  // namespace

int RunFrames(const FrameStep& frame, const ApplicationServices& services) {
    static PagedFrames paged;
    paged = {.frame = &frame, .services = &services, .due = emscripten_get_now()};
    // Handing over throws past the callers, whose objects the frames go on using; but each
    // call with clean-ups on the way (exceptions are on) puts the stack pointer back, and later
    // calls would write over those objects. Once the program has handed over, the stack goes
    // on below them.
    EM_ASM({ addOnPostRun(function() { stackRestore($0); }); }, emscripten_stack_get_current());
    emscripten_set_main_loop_arg(OnAnimationFrame, &paged, 0, true);
    return 0;  // not reached: the page's loop has taken over
}

}  // namespace lantaro
