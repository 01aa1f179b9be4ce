/*
 * Draws the win rate chart with cairo and hands it to the PNG writer. Plot turns rates from 0 to 1
 * into heights on the page, and the axes, bars and target lines share it, so they line up. The
 * order of drawing matters, since later shapes cover earlier ones: background, grid, bars, then
 * target lines and captions. Colour, font size and line width are state of the shared cairo
 * context and carry over from one helper to the next.
 */
#include "sim/WinRateChart.h"

#include <string>

#include "art/CairoImage.h"
#include "sim/BalanceTargets.h"

namespace lantaro {

namespace {

// Channels run from 0 to 1, as cairo takes them.
struct Colour {
    double r, g, b;
};

constexpr Colour kInk{0.15, 0.15, 0.18};
constexpr Colour kGrid{0.88, 0.88, 0.90};
constexpr Colour kWin{0.62, 0.77, 0.91};
// Indexed like starRates: entry 0 is for one star, entry 2 for three.
constexpr Colour kStarColours[3] = {{0.80, 0.55, 0.32}, {0.60, 0.64, 0.69}, {0.91, 0.72, 0.13}};
constexpr Colour kFloor{0.85, 0.20, 0.18};
constexpr Colour kTeaching{0.15, 0.60, 0.25};

// The margins leave a plot 980 wide (1200 - 70 - 150) and 390 high (500 - 60 - 50).
constexpr double kLeft = 70;
constexpr double kRight = 150;  // room for the target labels
constexpr double kTop = 60;
constexpr double kBottom = 50;

void Use(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// Draws in the current colour and font size, with y as the baseline. The align value is the share
// of the text's width that lies left of x: 0 starts at x, 0.5 centres on it, 1 ends there.
void Text(cairo_t* cr, double x, double y, const std::string& text, double align = 0) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, x - align * extents.x_advance, y);
    cairo_show_text(cr, text.c_str());
}

struct Plot {
    double x0, y0, width, height;
    // Cairo's y grows downwards, so the rate is turned over: with y0 60 and height 390, a rate of
    // 0.25 lies at 352.5.
    double Y(double rate) const { return y0 + height * (1 - rate); }
};

void DrawAxes(cairo_t* cr, const Plot& plot) {
    cairo_set_line_width(cr, 1);
    for (int percent = 0; percent <= 100; percent += 10) {
        const double y = plot.Y(percent / 100.0);
        // Set again on each round, because the label below switches to ink.
        Use(cr, kGrid);
        cairo_move_to(cr, plot.x0, y);
        cairo_line_to(cr, plot.x0 + plot.width, y);
        cairo_stroke(cr);
        Use(cr, kInk);
        Text(cr, plot.x0 - 8, y + 5, std::to_string(percent) + "%", 1);
    }
    // Drawn after the grid, so the bottom axis covers the 0% line.
    Use(cr, kInk);
    cairo_move_to(cr, plot.x0, plot.y0);
    cairo_line_to(cr, plot.x0, plot.y0 + plot.height);
    cairo_line_to(cr, plot.x0 + plot.width, plot.y0 + plot.height);
    cairo_stroke(cr);
}

void DrawTarget(cairo_t* cr, const Plot& plot, double rate, Colour colour,
                const std::string& label) {
    const double dashes[] = {8, 5};
    Use(cr, colour);
    cairo_set_line_width(cr, 2);
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, plot.x0, plot.Y(rate));
    cairo_line_to(cr, plot.x0 + plot.width, plot.Y(rate));
    cairo_stroke(cr);
    // The dash pattern stays with the context, so without this reset later strokes would be dashed
    // too.
    cairo_set_dash(cr, nullptr, 0, 0);
    Text(cr, plot.x0 + plot.width + 8, plot.Y(rate) + 5, label);
}

void DrawBars(cairo_t* cr, const Plot& plot, std::span<const ChartLevel> levels) {
    // Needs at least one level; the caller skips an empty list. With 40 levels a slot is 24.5 wide
    // and its win bar 19.6.
    const double slot = plot.width / static_cast<double>(levels.size());
    // Numbers on every level while there is room, then every 5 or 10.
    const int labelStep = levels.size() > 50 ? 10 : levels.size() > 20 ? 5 : 1;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const ChartLevel& level = levels[i];
        const double x = plot.x0 + slot * static_cast<double>(i);
        Use(cr, kWin);
        cairo_rectangle(cr, x + 0.1 * slot, plot.Y(level.winRate), 0.8 * slot,
                        plot.height * level.winRate);
        cairo_fill(cr);
        // Three stars at the bottom of the stack, where their share reads off the axis.
        double base = 0;
        for (int star = 2; star >= 0; --star) {
            const double share = level.starRates[static_cast<std::size_t>(star)];
            Use(cr, kStarColours[star]);
            // The rectangle starts at its top edge, base + share. With shares 0.2, 0.3 and 0.1 for
            // one, two and three stars, three fills 0 to 0.1, two 0.1 to 0.4 and one 0.4 to 0.6.
            cairo_rectangle(cr, x + 0.3 * slot, plot.Y(base + share), 0.4 * slot,
                            plot.height * share);
            cairo_fill(cr);
            base += share;
        }
        // Goes by the level's number, not its place: levels 11 to 40 are labelled 11, 15, 20 and
        // so on to 40.
        if (i == 0 || level.number % labelStep == 0) {
            Use(cr, kInk);
            Text(cr, x + slot / 2, plot.y0 + plot.height + 20, std::to_string(level.number), 0.5);
        }
    }
}

void DrawLegend(cairo_t* cr, double x, double y) {
    const std::pair<Colour, const char*> entries[] = {{kWin, "won"},
                                                      {kStarColours[0], "ended with 1 star"},
                                                      {kStarColours[1], "2 stars"},
                                                      {kStarColours[2], "3 stars"}};
    for (const auto& [colour, label] : entries) {
        Use(cr, colour);
        cairo_rectangle(cr, x, y - 12, 16, 16);
        cairo_fill(cr);
        Use(cr, kInk);
        Text(cr, x + 22, y + 1, label);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, label, &extents);
        // Moves past the swatch and its gap (22), the measured text and a space of 24, so an 80
        // wide label shifts the next entry by 126.
        x += 22 + extents.x_advance + 24;
    }
}

}  // namespace

bool WriteWinRateChart(const std::filesystem::path& file, std::span<const ChartLevel> levels,
                       int runsPerLevel) {
    return art::WritePng(file, kChartWidth, kChartHeight, [&](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        const Plot plot{kLeft, kTop, kChartWidth - kLeft - kRight, kChartHeight - kTop - kBottom};
        cairo_set_font_size(cr, 13);
        DrawAxes(cr, plot);
        if (!levels.empty()) {
            DrawBars(cr, plot, levels);
        }
        // The target lines come after the bars, which would otherwise hide them.
        DrawTarget(cr, plot, MinWinRate(1), kTeaching, "levels 1-10");
        DrawTarget(cr, plot, MinWinRate(11), kFloor, "every level");
        Use(cr, kInk);
        Text(cr, plot.x0 + plot.width / 2, kChartHeight - 10, "level", 0.5);
        DrawLegend(cr, plot.x0 + 420, 34);
        // The larger size is set last, so that the labels and legend keep 13.
        cairo_set_font_size(cr, 17);
        Text(cr, plot.x0, 32, "Greedy bot, " + std::to_string(runsPerLevel) + " runs per level");
    });
}

}  // namespace lantaro
