#include "platform/sdl/ChangedAreas.h"

#include <algorithm>
#include <cstdint>

namespace lantaro {

namespace {

constexpr std::size_t kMostAreas = 24;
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

// Joins overlapping rectangles into their bounding box until none overlap.
void JoinOverlaps(std::vector<SDL_Rect>& areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (SDL_HasIntersection(&areas[i], &areas[j])) {
                    SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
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
