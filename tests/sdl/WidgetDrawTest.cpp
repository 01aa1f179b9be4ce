// The widgets drawn by the real SDL backend offscreen: a popup over a dimmed button, a wrapped
// label and a scroll view's clipped content, read back from the screenshot.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/PictureSource.h"
#include "platform/Popup.h"
#include "platform/ScrollView.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "platform/sdl/SdlGame.h"

namespace lantaro {
namespace {

// Every picture one opaque colour, by its name: "red", "green" or "blue"; "veil" half-dark.
class FlatPictures final : public PictureSource {
  public:
    std::optional<Vec2> WorldSize(std::string_view) const override { return Vec2{1, 1}; }
    PixelImage Draw(std::string_view name, int width, int height) const override {
        const std::uint32_t colour = name == "red"     ? 0xFFFF0000u
                                     : name == "green" ? 0xFF00FF00u
                                     : name == "blue"  ? 0xFF0000FFu
                                                       : 0x80000000u;
        return {.width = width,
                .height = height,
                .pixels = std::vector<std::uint32_t>(
                    static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour)};
    }
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

std::uint32_t At(const SDL_Surface& s, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) +
                                                  y * s.pitch)[x] &
           0xFFFFFFu;
}

// Whether two colours differ by at most 3 in each channel.
bool Near(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) -
                     static_cast<int>((b >> shift) & 0xFF)) > 3) {
            return false;
        }
    }
    return true;
}

// How many rows of a column band hold nearly white pixels: a measure of lines of text.
int WhiteRows(const SDL_Surface& s, int x0, int x1, int y0, int y1) {
    int rows = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (At(s, x, y) == 0xFFFFFFu) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

TEST(WidgetDrawTest, APopupDimsWhatLiesUnderItAndScrolledContentStaysInItsViewport) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Keeps SDL from loading a GL stack for the software renderer, whose libraries are
    // unloaded before the leak check can name them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    World world;
    world.log().SetSink({});
    const FlatPictures pictures;
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / "lantaro_widget_draw_test.png";
    WindowSettings settings{.title = "widgets",
                            .width = 360,
                            .height = 640,
                            .mute = true,
                            .softwareRenderer = true,
                            .screenshot = shot,
                            .screenshotFrames = 20,
                            .pictures = &pictures,
                            .backdrop = {},
                            .sounds = {},
                            .onFrame = {}};
    const auto start = [&] {
        Scene& scene = world.scene();
        // A green button at the top left, under the popup's veil.
        GameObject& button = scene.CreateObject("Play");
        button.transform().localPosition = {-200, 500};
        button.AddComponent<Image>("green", Vec2{200, 100});
        button.AddComponent<Button>();
        // A list in a 400 x 200 viewport at (0, 300) whose red content reaches far below it.
        GameObject& list = scene.CreateObject("Credits");
        list.transform().localPosition = {0, 300};
        GameObject& content = scene.CreateObject("Content", &list);
        auto& view = list.AddComponent<ScrollView>();
        view.viewportSize = {400, 200};
        view.contentSize = {400, 1000};
        view.content = content.handle();
        view.SetVerticalNormalizedPosition(1);
        GameObject& tall = scene.CreateObject("Tall", &content);
        tall.transform().localPosition = {0, -500};
        tall.AddComponent<Image>("red", Vec2{400, 1000});
        // The popup: a veil over the canvas, a blue panel with a long wrapped label.
        GameObject& popup = scene.CreateObject("Settings");
        popup.SetActive(false);
        popup.AddComponent<Image>("veil", Vec2{720, 1280}).sortingOrder = 10;
        GameObject& panel = scene.CreateObject("Image", &popup);
        panel.transform().localPosition = {0, -300};
        panel.AddComponent<Image>("blue", Vec2{500, 400}).sortingOrder = 11;
        auto& label = panel.AddComponent<TextLabel>(
            "Musique et effets : le jeu lui-même, 关卡完成 et un peu plus encore");
        label.wrapWidth = 440;
        label.fontSize = 40;
        label.sortingOrder = 12;
        popup.AddComponentWith<Popup>([&](Popup& p) { p.panel = panel.handle(); }).Open();
        return true;
    };
    std::ostringstream err;
    ASSERT_EQ(RunSdlGame(world, settings, start, err), 0) << err.str();
    std::unique_ptr<SDL_Surface, SurfaceDeleter> loaded(IMG_Load(shot.c_str()));
    ASSERT_TRUE(loaded);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> image(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    std::filesystem::remove(shot);
    ASSERT_EQ(image->w, 360);
    // Half a canvas unit a pixel: canvas (x, y) is pixel (180 + x / 2, 320 - y / 2).
    // Under the veil: the button, the list in its viewport, nothing of the list below that.
    EXPECT_PRED2(Near, At(*image, 80, 70), 0x007F00u);
    EXPECT_PRED2(Near, At(*image, 180, 170), 0x7F0000u);
    EXPECT_PRED2(Near, At(*image, 180, 230), 0x000000u);
    EXPECT_PRED2(Near, At(*image, 180, 10), 0x000000u);  // nor above it
    EXPECT_EQ(At(*image, 60, 470), 0x0000FFu);           // the panel over the veil, beside the text
    EXPECT_GE(WhiteRows(*image, 65, 295, 380, 560), 2 * 20);  // two lines or more at 20 px
}

}  // namespace
}  // namespace lantaro
