#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "art/ArtBook.h"
#include "art/Palette.h"
#include "level/LevelFixture.h"
#include "platform/DrawList.h"

namespace lantaro {
namespace {

// The frame as the window draws it: the board's frame pieces with the game's pictures, in the
// game's drawing order, on a transparent canvas. Lengths are in board units (a square is 1.2),
// x to the right, y down, from the centre of square 0,0.
constexpr double kPixelsPerUnit = 150;
constexpr double kMargin = 0.5;  // canvas beyond the board

// What the frame should show at a point outside the squares, given e: the point's distance to
// the points at least 0.32 from every square. The frame's outer side is where e is 0.12: 0.2 from
// the squares along their sides and round the corners that stick out, rounded off with a radius
// of 0.12 in a hole's corner between two squares. Inside it runs a gold line 0.04 wide, then
// cream up to the squares.
enum class Look { Cream, Gold, Clear, Either };

Look Expected(double e) {
    if (e > 0.17) {
        return Look::Cream;
    }
    if (e > 0.13 && e < 0.15) {
        return Look::Gold;
    }
    return e < 0.11 ? Look::Clear : Look::Either;  // antialiased edges
}

const char* Name(Look look) {
    switch (look) {
        case Look::Cream:
            return "cream";
        case Look::Gold:
            return "gold";
        case Look::Clear:
            return "nothing";
        case Look::Either:
            break;
    }
    return "partly covered";
}

double Distance(const art::Rgb& c, std::uint32_t pixel) {
    const double r = c.r * 255 - ((pixel >> 16) & 0xFF);
    const double g = c.g * 255 - ((pixel >> 8) & 0xFF);
    const double b = c.b * 255 - (pixel & 0xFF);
    return r * r + g * g + b * b;
}

// Opaque pixels are the band's cream (the second straight piece's shade included) or the gold.
Look Seen(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) {
        return Look::Clear;
    }
    if (alpha < 255) {
        return Look::Either;
    }
    return Distance(art::palette::kFrame, pixel) < Distance(art::palette::kFrameEdge, pixel)
               ? Look::Cream
               : Look::Gold;
}

// A cell without a square, with what decides the frame in it.
struct OpenCell {
    double x, y;                              // centre
    std::vector<Vec2> squares;                // centres of the squares among its eight neighbours
    std::vector<std::array<int, 2>> corners;  // its corners whose two sides border squares

    // `e` (see Expected) for a point in the cell. Near a corner between two squares the far
    // points make a square corner 0.32 in from both; elsewhere they lie 0.32 from the nearest
    // square. Squares beyond the neighbours are too far to matter.
    double ToFarPoints(double px, double py, double step) const {
        for (const auto& [dx, dy] : corners) {
            const double u = (x + dx * step / 2 - px) * dx;  // in from the side
            const double v = (y + dy * step / 2 - py) * dy;
            if (u < 0.45 && v < 0.45) {
                return std::hypot(std::max(0.32 - u, 0.0), std::max(0.32 - v, 0.0));
            }
        }
        double near = 1e9;
        for (const Vec2& s : squares) {
            const double dx = std::max(std::fabs(px - s.x) - step / 2, 0.0);
            const double dy = std::max(std::fabs(py - s.y) - step / 2, 0.0);
            near = std::min(near, std::hypot(dx, dy));
        }
        return std::max(0.32 - near, 0.0);
    }
};

class BoardFrameTest : public LevelFixture {
  protected:
    Log quiet;
    ArtBook art{{}, quiet};

    bool HasSquare(int col, int row) const {
        const Square* s = lm.GetSquare(col, row);
        return s && !s->IsNone();
    }

    // Draws every frame piece of the board much as the window does, and compares each pixel
    // outside the squares with what the frame should show there.
    void ExpectOneBandWithAGoldEdge() {
        const double step = lm.squareWidth;
        const Vec3 origin = lm.GetSquare(0, 0)->transform().position();
        const double unit = (lm.GetSquare(1, 0)->transform().position().x - origin.x) / step;
        const double left = -step / 2 - kMargin;
        const double top = -step / 2 - kMargin;
        const int width = static_cast<int>((lm.maxCols * step + 2 * kMargin) * kPixelsPerUnit);
        const int height = static_cast<int>((lm.maxRows * step + 2 * kMargin) * kPixelsPerUnit);
        cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(canvas);
        int pieces = 0;
        for (const DrawItem& item : BuildDrawList(world.scene())) {
            if (!item.sprite.starts_with("outline")) {
                continue;
            }
            ++pieces;
            const Vec2 size = art.WorldSize(item.sprite).value();
            const int w = static_cast<int>(
                std::lround(size.x * std::fabs(item.scale.x) / unit * kPixelsPerUnit));
            const int h = static_cast<int>(
                std::lround(size.y * std::fabs(item.scale.y) / unit * kPixelsPerUnit));
            const double x = ((item.position.x - origin.x) / unit - left) * kPixelsPerUnit;
            const double y = ((origin.y - item.position.y) / unit - top) * kPixelsPerUnit;
            cairo_surface_t* picture = Premultiplied(art.Draw(item.sprite, w, h));
            cairo_save(cr);
            cairo_translate(cr, std::lround(x - w / 2.0) + w / 2.0,
                            std::lround(y - h / 2.0) + h / 2.0);
            cairo_rotate(cr, -item.rotation * std::numbers::pi / 180);
            cairo_set_source_surface(cr, picture, -w / 2.0, -h / 2.0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(picture);
        }
        cairo_destroy(cr);
        cairo_surface_flush(canvas);
        ASSERT_GT(pieces, 0);

        int wrong = 0;
        std::ostringstream where;
        const auto* data = cairo_image_surface_get_data(canvas);
        const int stride = cairo_image_surface_get_stride(canvas);
        auto pixel = [&](double units, double start, int size) {
            return std::clamp(static_cast<int>(std::lround((units - start) * kPixelsPerUnit)), 0,
                              size);
        };
        // Cell by cell, leaving out the squares: a square hides whatever is behind it.
        for (int row = -1; row <= lm.maxRows; ++row) {
            for (int col = -1; col <= lm.maxCols; ++col) {
                if (HasSquare(col, row)) {
                    continue;
                }
                OpenCell cell{.x = col * step, .y = row * step, .squares = {}, .corners = {}};
                for (int r = row - 1; r <= row + 1; ++r) {
                    for (int c = col - 1; c <= col + 1; ++c) {
                        if (HasSquare(c, r)) {
                            cell.squares.push_back(
                                {static_cast<float>(c * step), static_cast<float>(r * step)});
                        }
                    }
                }
                for (const int dx : {-1, 1}) {
                    for (const int dy : {-1, 1}) {
                        if (HasSquare(col + dx, row) && HasSquare(col, row + dy)) {
                            cell.corners.push_back({dx, dy});
                        }
                    }
                }
                const int x1 = pixel(cell.x + step / 2, left, width);
                const int y1 = pixel(cell.y + step / 2, top, height);
                for (int py = pixel(cell.y - step / 2, top, height); py < y1; ++py) {
                    const double y = top + (py + 0.5) / kPixelsPerUnit;
                    for (int px = pixel(cell.x - step / 2, left, width); px < x1; ++px) {
                        const double x = left + (px + 0.5) / kPixelsPerUnit;
                        const Look expected = Expected(cell.ToFarPoints(x, y, step));
                        std::uint32_t p;
                        std::memcpy(&p, data + py * stride + px * 4, sizeof p);
                        const Look seen = Seen(p);
                        if (expected == Look::Either || seen == expected) {
                            continue;
                        }
                        if (wrong++ < 5) {
                            where << "\n  " << Name(seen) << " instead of " << Name(expected)
                                  << " at " << x / step << ", " << y / step << " (columns, rows)";
                        }
                    }
                }
            }
        }
        cairo_surface_destroy(canvas);
        EXPECT_EQ(wrong, 0) << where.str();
    }

    static cairo_surface_t* Premultiplied(const PixelImage& image) {
        cairo_surface_t* s =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
        auto* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const std::uint32_t p = image.At(x, y);
                const std::uint32_t a = p >> 24;
                auto channel = [&](int shift) {
                    return (((p >> shift) & 0xFF) * a / 255) << shift;
                };
                const std::uint32_t out = (a << 24) | channel(16) | channel(8) | channel(0);
                std::memcpy(data + y * stride + x * 4, &out, sizeof out);
            }
        }
        cairo_surface_mark_dirty(s);
        return s;
    }
};

TEST_F(BoardFrameTest, RunsRoundEveryKindOfHoleAndNotch) {
    const struct {
        const char* name;
        int cols, rows;
        const char* grid;
    } cases[] = {
        {"Full", 3, 3, "11 11 11\n11 11 11\n11 11 11\n"},
        {"CutCorners", 5, 5,
         "00 00 11 00 00\n00 11 11 11 00\n11 11 11 11 11\n00 11 11 11 00\n00 00 11 00 00\n"},
        {"CentreHole", 3, 3, "11 11 11\n11 00 11\n11 11 11\n"},
        {"WideHoleAndPlus", 7, 5,
         "11 11 11 11 11 11 11\n11 00 00 11 11 00 11\n11 00 00 11 00 00 00\n"
         "11 11 11 11 11 00 11\n11 11 11 11 11 11 11\n"},
        {"HoleColumnAndRow", 5, 5,
         "11 00 11 11 11\n11 00 11 11 11\n11 00 11 11 11\n00 00 00 00 00\n11 00 11 11 11\n"},
        {"NotchesInEachSide", 5, 5,
         "11 11 00 11 11\n11 11 11 11 11\n00 11 11 11 00\n11 11 11 11 11\n11 00 00 11 11\n"},
        {"Pinch", 4, 4, "11 11 11 11\n11 11 00 11\n11 00 11 11\n11 11 11 11\n"},
        {"SquareOnItsOwn", 3, 3, "00 00 00\n00 11 00\n00 00 00\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel(LevelText(c.cols, c.rows, c.grid));
        ExpectOneBandWithAGoldEdge();
        lm.SetGameStatus(GameState::Map);
    }
}

TEST_F(BoardFrameTest, RunsRoundTheShippedLevelsWithHoles) {
    // Cut corners, steps, single holes, 2 x 2 holes, a plus, a wide notch, a heart.
    for (const int level : {2, 6, 21, 22, 30, 41, 43, 49, 72, 91}) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::ifstream in(std::string(LANTARO_DATA) + "/Levels/" + std::to_string(level) + ".txt");
        ASSERT_TRUE(in) << level;
        std::stringstream text;
        text << in.rdbuf();
        StartLevel(text.str());
        ExpectOneBandWithAGoldEdge();
        lm.SetGameStatus(GameState::Map);
    }
}

}  // namespace
}  // namespace lantaro
