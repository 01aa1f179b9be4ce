/*
 * Sets up SDL, the window, the renderer and the sound, connects them to the world through hooks,
 * and runs the frame function until it gives an exit code. Each frame handles events, steps the
 * world and then either presents or saves the screenshot. The draw hook only paints, which leaves
 * the pixels readable before any present. The hooks refer to locals of RunSdlGame, so they are
 * emptied before it returns.
 */
#include "platform/sdl/SdlGame.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "platform/ApplicationEvents.h"
#include "platform/ApplicationServices.h"
#include "platform/DrawList.h"
#include "platform/InterfaceHit.h"
#include "platform/TextMeasure.h"
#include "platform/World.h"
#include "platform/sdl/FontBook.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"

namespace lantaro {

namespace {

// The drivers SDL falls back on when it finds no display: they draw nowhere.
bool DrawsNowhere(const char* driver) {
    return driver &&
           (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

// Holds SDL's initialisation for the whole run. It has to be built before the window and renderer
// and destroyed after them, since its destructor shuts all of SDL down.
struct SdlSession {
    bool ok = false;
    bool noDisplay = false;  // a window was wanted, and SDL found only a driver that shows none
    explicit SdlSession(bool offscreen) {
        // A driver named in the environment is respected: no offscreen hint is set over it, and
        // noDisplay stays false even if that driver shows nothing.
        const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
        if (offscreen && !driverChosen) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        }
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        // Not every SDL build has the offscreen driver, so a failed start is tried once more with
        // the dummy one.
        if (!ok && offscreen) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        }
        // Without this check the game would run on, invisibly, until killed.
        noDisplay =
            !offscreen && !driverChosen && (!ok || DrawsNowhere(SDL_GetCurrentVideoDriver()));
    }
    ~SdlSession() { SDL_Quit(); }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;

// Gives null only when the software renderer fails too. A refused accelerated renderer is just a
// warning, so the caller may get software without having asked for it.
RendererPtr CreateRenderer(SDL_Window* window, bool software, Log& log) {
    // Else the software renderer makes its window surface through OpenGL, which loads a
    // software GL stack (tens of megabytes and a JIT) that draws nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!software) {
        if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
            return RendererPtr(accelerated);
        }
        log.Warning(std::string("Video: no accelerated renderer (") + SDL_GetError() +
                    "); drawing in software");
    }
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::ostream& err) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The chain stops at the first failure, so neither reading nor saving runs without a surface.
    // The surface is freed on both outcomes, and freeing null does nothing.
    const bool saved = shot &&
                       SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                            shot->pixels, shot->pitch) == 0 &&
                       IMG_SavePNG(shot, file.c_str()) == 0;
    if (!saved) {
        err << "lantaro: cannot write the screenshot " << file << ": " << SDL_GetError() << "\n";
    }
    SDL_FreeSurface(shot);
    return saved;
}

// Focus and the system's pausing of the application (a phone sending it to the background).
void ReportApplicationEvent(const SDL_Event& event, const ApplicationEvents& app) {
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            app.focusChanged.Raise(false);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            app.focusChanged.Raise(true);
        }
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
        app.pauseChanged.Raise(true);
    } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
        app.pauseChanged.Raise(false);
    }
}

}  // namespace

// Returns 1 when the setup or `start` fails, otherwise the exit code of the last frame. The order
// of the locals matters: they are destroyed in reverse, so the renderer goes before the window and
// the window before the session.
int RunSdlGame(World& world, const WindowSettings& settings, const std::function<bool()>& start,
               std::ostream& err) {
    // Asking for a screenshot is what makes a run offscreen: hidden window, no sound device, and
    // an end after a set number of frames.
    const bool offscreen = settings.screenshot.has_value();
    SdlSession session(offscreen);
    if (session.noDisplay) {
        err << "lantaro: found no display to open a window on (neither $DISPLAY nor "
               "$WAYLAND_DISPLAY leads to one).\n"
               "Without a display: `lantaro play --headless` prints the board, "
               "`lantaro --screenshot FILE` draws it to a PNG, `lantaro sim` plays levels.\n";
        return 1;
    }
    // A windowed run with no chosen driver has already left through noDisplay, so this is reached
    // only by offscreen runs or with a driver from the environment.
    if (!session.ok) {
        err << "lantaro: cannot open a window: " << SDL_GetError()
            << "\n(no display? `lantaro play --headless` prints the board, and "
               "`lantaro --screenshot FILE` draws without one)\n";
        return 1;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    WindowPtr window(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                      flags));
    RendererPtr renderer;
    if (window) {
        renderer = CreateRenderer(window.get(), settings.softwareRenderer, world.log());
    }
    // A failed window ends here as well, because the renderer is made only when there is a window.
    if (!renderer || !settings.pictures) {
        err << "lantaro: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    // Borrowed: the world takes ownership below, and this pointer is kept only for the call to
    // Update each frame. It stays null when muted, offscreen or without a device.
    SdlAudio* sound = nullptr;
    if (!settings.mute && !offscreen) {
        if (auto audio = SdlAudio::Open(settings.sounds, world.log())) {
            sound = audio.get();
            world.SetAudio(std::move(audio));
        }
    }

    // Asks the renderer rather than the window, as on a high-density display the window's size in
    // points is smaller than its output in pixels.
    const auto updateScreen = [&] {
        SDL_GetRendererOutputSize(renderer.get(), &world.screen().width, &world.screen().height);
    };
    updateScreen();
    ApplicationServices& services = ApplicationServices::Of(world);
    services.browser = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    // Runs once the screen size, the sound and the browser service are in place, so the game's
    // start can already use them.
    if (!start()) {
        return 1;
    }

    SpriteCache cache(renderer.get(), *settings.pictures, world.log());
    FontBook fonts(world.log());
    TextCache texts(renderer.get(), fonts);
    FramePainter painter(window.get(), renderer.get());
    SceneDrawer drawer(painter, *settings.pictures, cache, texts);
    world.input().SetPointerOverUiTest([&world](Vec2 pixel) {
        return PointerOverInterface(world.scene(), world.screen(), pixel);
    });
    SdlInput input(window.get(), renderer.get());
    SDL_StopTextInput();  // SDL starts it on desktops; only a focused text field wants it
    TextMeasure::Of(world).SetMeasurer([&fonts](std::string_view utf8, float fontSize) {
        // Measured large and scaled: close enough at every size, one font open.
        constexpr int kMeasureSize = 64;
        // A text measuring 320 at size 64 gives 320 * 16 / 64 = 80 at font size 16.
        return static_cast<float>(fonts.Measure(utf8, kMeasureSize)) * fontSize / kMeasureSize;
    });
    world.SetDrawHook([&] {
        drawer.Draw(BuildDrawList(world.scene()), world.camera(), settings.backdrop);
        painter.Paint();
    });

    using WallClock = std::chrono::steady_clock;
    int frameNumber = 0;
    const FrameStep frame = [&]() -> std::optional<int> {
        const auto frameStart = WallClock::now();
        const int number = ++frameNumber;
        bool open = true;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            ReportApplicationEvent(event, ApplicationEvents::Of(world));
            if (event.type == SDL_WINDOWEVENT) {
                painter.RedrawAll();  // exposed, resized or shown again: the old pixels are gone
            }
            // Handle stands before `&&` so that it still sees the events queued after the one that
            // closed the window.
            open = input.Handle(event, world.input()) && open;
        }
        if (!open) {
            ApplicationEvents::Quit(world);
            return 0;
        }
        updateScreen();
        // Frames count from 1: with screenshotFrames at 3 the third frame is saved, and with 0 or
        // 1 the first.
        const bool last = offscreen && number >= settings.screenshotFrames;
        if (last) {
            painter.RedrawAll();  // the screenshot reads every pixel
        }
        // The step is the same however long the last frame took, so game time follows the number
        // of frames, not the clock.
        world.Step(kFrameStep30);
        input.FollowTextArea(world.input());
        if (sound) {
            sound->Update();
        }
        // A quit asked for during the step ends the run before this frame is presented.
        if (world.quitRequested()) {
            ApplicationEvents::Quit(world);
            return 0;
        }
        std::optional<int> exitCode;
        if (last) {
            // Saved instead of presented, since a back buffer's contents are undefined after a
            // present.
            exitCode = SaveScreenshot(renderer.get(), *settings.screenshot, err) ? 0 : 1;
        } else {
            painter.Present();  // batched drawing is carried out here
        }
        // Covers events, step, painting and presenting, but not the wait between frames. Frames
        // that end in a quit are not reported.
        if (settings.onFrame) {
            settings.onFrame(
                std::chrono::duration<double, std::milli>(WallClock::now() - frameStart).count());
        }
        // The two are equal exactly when the setting is wrong: sleep is unwanted while the screen
        // saver is on, or wanted while it is off. After the switch they differ, so SDL is not
        // called again until neverSleep changes.
        if (services.neverSleep == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
            services.neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
        return exitCode;
    };
    const int exitCode = RunFrames(frame, services);
    // From here the world must no longer reach the painter, fonts or renderer, which end with this
    // function while the world lives on.
    world.SetDrawHook({});
    services.browser = {};
    world.input().SetPointerOverUiTest({});
    TextMeasure::Of(world).SetMeasurer({});
    world.SetAudio(std::make_unique<RecordingAudio>());  // the mixer closes with the session
    return exitCode;
}

}  // namespace lantaro
