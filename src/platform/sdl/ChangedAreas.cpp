#include "platform/sdl/ChangedAreas.h"

#include <algorithm>
#include <cstdint>

namespace lantaro {

namespace {

constexpr std::size_t kMostAreas = 64;
constexpr double kMostCover = 0.5;  // of the screen; above it one full redraw is cheaper

std::int64_t Area(const SDL_Rect& r) {
    return static_cast<std::int64_t>(r.w) * r.h;
}

void AddClipped(std::vector<SDL_Rect>& areas, const SDL_Rect& r, const SDL_Rect& screen) {
    SDL_Rect clipped;
    if (SDL_IntersectRect(&r, &screen, &clipped)) {
        areas.push_back(clipped);
    }
}

// Joins two overlapping rectangles into their bounding box where that paints no more pixels
// than the two apart, as the old and new places of a piece that moved a little. Others stay
// apart: painting an overlap twice gives the same pixels, and two pieces touching at a corner
// would otherwise repaint the two squares beside them.
void JoinOverlaps(std::vector<SDL_Rect>& areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                SDL_Rect both;
                SDL_UnionRect(&areas[i], &areas[j], &both);
                if (SDL_HasIntersection(&areas[i], &areas[j]) &&
                    Area(both) <= Area(areas[i]) + Area(areas[j])) {
                    areas[i] = both;
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
}

}  // namespace

std::vector<SDL_Rect> ChangedAreas(const std::vector<DrawOp>& shown,
                                   const std::vector<DrawOp>& next, const SDL_Rect& screen) {
    std::vector<SDL_Rect> areas;
    const std::size_t common = std::min(shown.size(), next.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (!(shown[i] == next[i])) {
            AddClipped(areas, Bounds(shown[i]), screen);
            AddClipped(areas, Bounds(next[i]), screen);
        }
    }
    for (std::size_t i = common; i < shown.size(); ++i) {
        AddClipped(areas, Bounds(shown[i]), screen);
    }
    for (std::size_t i = common; i < next.size(); ++i) {
        AddClipped(areas, Bounds(next[i]), screen);
    }
    if (areas.size() > 4 * kMostAreas) {
        return {screen};
    }
    JoinOverlaps(areas);
    std::int64_t covered = 0;
    for (const SDL_Rect& r : areas) {
        covered += Area(r);
    }
    if (areas.size() > kMostAreas ||
        static_cast<double>(covered) > kMostCover * static_cast<double>(Area(screen))) {
        return {screen};
    }
    return areas;
}

}  // namespace lantaro
