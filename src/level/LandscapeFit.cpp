#include "level/LandscapeFit.h"

#include <algorithm>

#include "platform/CanvasFit.h"

namespace lantaro {

namespace {

constexpr float kHalfHeight = 4.4f;     // nine rows of squares and the frame, with a margin
constexpr float kBoardWidth = 7.7f;     // nine columns of squares and the frame, world units
constexpr float kMargin = 24;           // canvas units round each side's column
constexpr float kSmallestScale = 0.5f;  // below it the panel's captions no longer read

}  // namespace

std::optional<LandscapeFit> FitLandscape(const Screen& screen) {
    if (screen.width <= screen.height || screen.height <= 0) {
        return std::nullopt;
    }
    const float canvasScale = CanvasFit(screen).pixelsPerUnit();
    const float pixelsPerWorldUnit = static_cast<float>(screen.height) / (2 * kHalfHeight);
    const float halfWidth = static_cast<float>(screen.width) / 2 / canvasScale;
    const float boardHalf = kBoardWidth / 2 * pixelsPerWorldUnit / canvasScale;
    const float side = halfWidth - boardHalf - 2 * kMargin;
    const float panelScale = std::min(1.0f, side / kPanelWidth);
    if (panelScale < kSmallestScale) {
        return std::nullopt;
    }
    return LandscapeFit{.cameraHalfHeight = kHalfHeight,
                        .sideX = boardHalf + kMargin + side / 2,
                        .panelScale = panelScale,
                        .barScale = std::min(1.0f, side / kBoostBarWidth)};
}

}  // namespace lantaro
