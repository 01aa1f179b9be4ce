/*
 * Turns UTF-8 text into ARGB surfaces, drawing each sign with the first face that has it. Text is
 * split into runs of one face, the runs are rendered through SDL_ttf and then blended side by side
 * onto one surface. Measuring, wrapping and fitting use the same split and the same cached fonts,
 * so line breaks and sizes follow the faces that are drawn. Fonts are opened on first use and stay
 * open until the book is destroyed.
 */
#include "platform/sdl/FontBook.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/LineWrap.h"
#include "platform/Log.h"
#include "platform/Utf8.h"
#include "platform/sdl/FontFiles.h"

namespace lantaro {

namespace {

// Straight-alpha "over": src drawn onto dst at (x, y); both ARGB8888.
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x0, int y0) {
    for (int y = 0; y < src->h; ++y) {
        const int dy = y0 + y;
        if (dy < 0 || dy >= dst->h) {
            continue;
        }
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                           y * src->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            const int dx = x0 + x;
            const Uint32 s = from[x];
            const float sa = static_cast<float>(s >> 24) / 255;
            if (dx < 0 || dx >= dst->w || sa == 0) {
                continue;
            }
            const Uint32 d = to[dx];
            const float da = static_cast<float>(d >> 24) / 255;
            // A source alpha of 0 was skipped above, so oa is above 0 and can be divided by. Over
            // an empty pixel the source colour stays as it is; at alpha 51 (0.2), 200 over an
            // opaque 100 gives 40 + 80 = 120.
            const float oa = sa + da * (1 - sa);
            const auto channel = [&](int shift) {
                const float sc = static_cast<float>((s >> shift) & 0xFF);
                const float dc = static_cast<float>((d >> shift) & 0xFF);
                return static_cast<Uint32>((sc * sa + dc * da * (1 - sa)) / oa + 0.5f) << shift;
            };
            to[dx] = (static_cast<Uint32>(oa * 255 + 0.5f) << 24) | channel(16) | channel(8) |
                     channel(0);
        }
    }
}

// Takes over the surface: the caller must go on with the result alone, as a converted one replaces
// the original, which is freed. Null passes through, and a failed conversion gives null too.
SDL_Surface* AsArgb(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

}  // namespace

FontBook::FontBook(Log& log) : log_(log) {
    if (TTF_Init() != 0) {
        log_.Warning(std::string("Text: SDL_ttf does not start (") + TTF_GetError() +
                     "); texts are not drawn");
        return;
    }
    ready_ = true;
    faces_ = FindGameFonts(log_);
}

FontBook::~FontBook() {
    // Fonts must be closed while SDL_ttf still runs, so this comes before TTF_Quit; the map holds
    // null for those that did not open.
    for (auto& [key, font] : fonts_) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    if (ready_) {
        TTF_Quit();
    }
}

// The outline is part of the key because it is a setting of the opened font: one font shared by
// rim and body would have to be switched back and forth.
TTF_Font* FontBook::Font(std::size_t face, int pixelSize, int outline) {
    const auto key = std::tuple{face, pixelSize, outline};
    if (auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFontIndex(faces_[face].file.c_str(), pixelSize, faces_[face].index);
    if (font) {
        TTF_SetFontOutline(font, outline);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    } else {
        log_.Warning("Text: cannot open " + faces_[face].file + ": " + TTF_GetError());
    }
    // A failure is stored as well, so a font that cannot be opened is tried and warned about once
    // per size and outline.
    fonts_.emplace(key, font);
    return font;
}

// Needs at least one face and a pixelSize of 1 or more, which Render and Measure check first.
// Latin letters, two Chinese signs and more Latin letters become three runs when only the second
// face has the signs.
std::vector<FontBook::Run> FontBook::SplitByFace(std::string_view utf8, int pixelSize) {
    std::vector<Run> runs;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t begin = at;
        const char32_t code = NextCodePoint(utf8, at);
        std::size_t face = 0;  // the primary face draws what no face has, as a box
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            TTF_Font* font = Font(f, pixelSize, 0);
            if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(code))) {
                face = f;
                break;
            }
        }
        if (runs.empty() || runs.back().face != face) {
            runs.push_back({.face = face, .text = {}});
        }
        runs.back().text.append(utf8.substr(begin, at - begin));
    }
    return runs;
}

SDL_Surface* FontBook::Render(std::string_view utf8, int pixelSize, SDL_Color fill,
                              SDL_Color outline, int outlinePixels) {
    if (!ready_ || faces_.empty() || utf8.empty() || pixelSize < 1) {
        return nullptr;
    }
    const int o = std::max(outlinePixels, 0);
    struct Placed {
        SDL_Surface* fill;
        SDL_Surface* outline;
        int x;
        int ascent;
    };
    std::vector<Placed> placed;
    int width = 0;
    int ascent = 0;
    int descent = 0;
    for (const Run& run : SplitByFace(utf8, pixelSize)) {
        TTF_Font* font = Font(run.face, pixelSize, 0);
        TTF_Font* outlined = o > 0 ? Font(run.face, pixelSize, o) : nullptr;
        if (!font) {
            continue;
        }
        SDL_Surface* body = AsArgb(TTF_RenderUTF8_Blended(font, run.text.c_str(), fill));
        SDL_Surface* rim = outlined
                               ? AsArgb(TTF_RenderUTF8_Blended(outlined, run.text.c_str(), outline))
                               : nullptr;
        if (!body) {
            SDL_FreeSurface(rim);
            continue;
        }
        placed.push_back(
            {.fill = body, .outline = rim, .x = width, .ascent = TTF_FontAscent(font)});
        // Runs advance by the plain body's width, so an outline does not push the letters of
        // neighbouring runs apart.
        width += body->w;
        ascent = std::max(ascent, TTF_FontAscent(font));
        // SDL_ttf gives the descent as a negative number: an ascent of 30 and a descent of -8 with
        // an outline of 2 make a surface 42 high.
        descent = std::min(descent, TTF_FontDescent(font));
    }
    SDL_Surface* text = nullptr;
    if (!placed.empty()) {
        text = SDL_CreateRGBSurfaceWithFormat(0, width + 2 * o, ascent - descent + 2 * o, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    }
    if (text) {
        SDL_FillRect(text, nullptr, 0);
        // All outlines first, so a run's rim never covers its neighbour's letters.
        for (const Placed& p : placed) {
            if (p.outline) {
                BlendOver(text, p.outline, p.x, ascent - p.ascent);
            }
        }
        for (const Placed& p : placed) {
            // An outlined surface is o pixels larger on each side, so the body is moved in by o to
            // sit inside its rim. Adding ascent - p.ascent puts the runs on one baseline: a face
            // with an ascent of 26 beside one of 30 starts 4 lower.
            BlendOver(text, p.fill, p.x + o, ascent - p.ascent + o);
        }
    }
    for (const Placed& p : placed) {
        SDL_FreeSurface(p.fill);
        SDL_FreeSurface(p.outline);
    }
    return text;
}

}  // namespace lantaro

namespace lantaro {

int FontBook::Measure(std::string_view utf8, int pixelSize) {
    if (!ready_ || faces_.empty() || pixelSize < 1) {
        return 0;
    }
    int width = 0;
    for (const Run& run : SplitByFace(utf8, pixelSize)) {
        int w = 0;
        if (TTF_Font* font = Font(run.face, pixelSize, 0);
            font && TTF_SizeUTF8(font, run.text.c_str(), &w, nullptr) == 0) {
            width += w;
        }
    }
    return width;
}

// Asks the faces directly instead of using SplitByFace, which hides a missing sign behind the
// primary face. A sign that occurs twice is listed twice.
std::string FontBook::Missing(std::string_view utf8, int pixelSize) {
    std::string missing;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t begin = at;
        const char32_t code = NextCodePoint(utf8, at);
        const bool provided =
            code == '\n' || std::any_of(faces_.begin(), faces_.end(), [&](const FontFile& face) {
                TTF_Font* font =
                    Font(static_cast<std::size_t>(&face - faces_.data()), pixelSize, 0);
                return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(code));
            });
        if (!provided) {
            missing.append(utf8.substr(begin, at - begin));
        }
    }
    return missing;
}

std::vector<std::string> FontBook::WrapLines(std::string_view utf8, int pixelSize, int wrapPixels) {
    // The free function needs its namespace here, as the member of the same name hides it. Passing
    // Measure lets the breaks take fallback faces into account.
    return lantaro::WrapLines(utf8, wrapPixels,
                              [&](std::string_view line) { return Measure(line, pixelSize); });
}

int FontBook::LinesHeight(std::string_view utf8, int pixelSize, int wrapPixels) {
    TTF_Font* primary = ready_ && !faces_.empty() ? Font(0, pixelSize, 0) : nullptr;
    const int step = primary ? TTF_FontLineSkip(primary) : pixelSize;
    return step * static_cast<int>(WrapLines(utf8, pixelSize, wrapPixels).size());
}

int FontBook::FitSize(std::string_view utf8, int pixelSize, int wrapPixels, int heightPixels) {
    int size = pixelSize;
    while (size > 1 && wrapPixels > 0) {
        int widest = 0;
        const std::vector<std::string> lines = WrapLines(utf8, size, wrapPixels);
        for (const std::string& line : lines) {
            widest = std::max(widest, Measure(line, size));
        }
        const int tall = heightPixels > 0 ? LinesHeight(utf8, size, wrapPixels) : 0;
        // Too wide a text shrinks in proportion and is measured again: 500 wide in 400 takes size
        // 40 to 32. One that is only too tall goes from 40 to 38. Each round lowers the size by at
        // least 1, so the loop ends; size 1 is accepted unmeasured.
        if (widest <= wrapPixels && tall <= heightPixels) {
            break;
        }
        // Widths grow about in step with the size; hinting may leave it a pixel over. A text
        // too tall only steps down, as a smaller size may also take fewer lines.
        size = widest > wrapPixels ? std::clamp(size * wrapPixels / widest, 1, size - 1)
                                   : size - std::max(1, size / 20);
    }
    return size;
}

SDL_Surface* FontBook::RenderLines(std::string_view utf8, int pixelSize, SDL_Color fill,
                                   SDL_Color outline, int outlinePixels, int wrapPixels,
                                   int align) {
    if (wrapPixels <= 0 && align == 1 && utf8.find('\n') == std::string_view::npos) {
        return Render(utf8, pixelSize, fill, outline, outlinePixels);
    }
    if (!ready_ || faces_.empty() || utf8.empty() || pixelSize < 1) {
        return nullptr;
    }
    const int o = std::max(outlinePixels, 0);
    TTF_Font* primary = Font(0, pixelSize, 0);
    const int step = primary ? TTF_FontLineSkip(primary) : pixelSize;
    std::vector<SDL_Surface*> rendered;
    // The outline lies outside the wrap width, hence 2 * o. A single word wider than the box can
    // still widen the surface below.
    int width = wrapPixels > 0 ? wrapPixels + 2 * o : 0;
    for (const std::string& line : WrapLines(utf8, pixelSize, wrapPixels)) {
        SDL_Surface* surface = Render(line, pixelSize, fill, outline, o);
        // The null of an empty line is kept, so that line still takes up its row and those after
        // it stay in place.
        rendered.push_back(surface);
        if (surface) {
            width = std::max(width, surface->w);
        }
    }
    const int count = static_cast<int>(rendered.size());
    SDL_Surface* text = SDL_CreateRGBSurfaceWithFormat(0, width, step * count + 2 * o, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (text) {
        SDL_FillRect(text, nullptr, 0);
        for (int i = 0; i < count; ++i) {
            if (SDL_Surface* line = rendered[static_cast<std::size_t>(i)]) {
                const int x = align == 0 ? 0 : align == 1 ? (width - line->w) / 2 : width - line->w;
                BlendOver(text, line, x, i * step);
            }
        }
    }
    for (SDL_Surface* surface : rendered) {
        SDL_FreeSurface(surface);
    }
    return text;
}

}  // namespace lantaro
