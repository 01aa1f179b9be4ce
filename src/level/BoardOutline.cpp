#include "level/LevelManager.h"
#include "level/Square.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr float kEdgeOffset = 0.425f;
constexpr float kCornerOffset = 0.015f;
constexpr float kHoleSideOffset = 0.395f;

// A corner of a square: which way it points and how its corner piece is turned.
struct Corner {
    int dx;  // -1 left, +1 right
    int dy;  // -1 up (towards row 0), +1 down
    float rotation;
};

void Place(GameObject& piece, float rotation, Vec2 offset, const std::string* sprite) {
    piece.transform().localRotation = rotation;
    piece.transform().localPosition = {offset.x, offset.y, 0};
    if (sprite) {
        piece.GetComponent<SpriteRenderer>()->sprite = *sprite;
    }
}

}  // namespace

void LevelManager::GenerateOutline() {
    world().log().Info("Generating Outlines - Started");
    for (int row = 0; row < maxRows; ++row) {
        SetOutline(0, row, 0);
    }
    for (int col = 0; col < maxCols; ++col) {
        SetOutline(col, maxRows - 1, 90);
    }
    for (int row = maxRows - 1; row >= 0; --row) {
        SetOutline(maxCols - 1, row, 180);
    }
    for (int col = maxCols - 1; col >= 0; --col) {
        SetOutline(col, 0, 270);
    }
    for (int row = 1; row < maxRows - 1; ++row) {
        for (int col = 1; col < maxCols - 1; ++col) {
            SetOutline(col, row, 0);
        }
    }
    world().log().Info("Generating Outlines - Ended");
}

GameObject& LevelManager::CreateOutline(Square& square) {
    GameObject& outline = world().scene().CreateObject("outline", &square.gameObject());
    std::string picture;
    if (!outline1.empty()) {
        picture = outline1[static_cast<std::size_t>(
            world().random().Range(0, static_cast<int>(outline1.size())))];
    }
    outline.AddComponent<SpriteRenderer>(std::move(picture), -1);
    return outline;
}

void LevelManager::SetOutline(int col, int row, float zRot) {
    Square* s = GetSquare(col, row);
    if (!s) {
        return;
    }
    auto isHole = [this](int c, int r) { return GetSquare(c, r, true)->IsNone(); };
    const bool onEdge = col == 0 || row == 0 || col == maxCols - 1 || row == maxRows - 1;

    if (!s->IsNone() && onEdge) {
        GameObject& piece = CreateOutline(*s);
        const bool left = col == 0;
        const bool right = col == maxCols - 1;
        const bool top = row == 0;
        const bool bottom = row == maxRows - 1;
        const float c = kCornerOffset;
        if (top && left) {
            Place(piece, 180, {-c, c}, &outline3);
        } else if (top && right) {
            Place(piece, 90, {c, c}, &outline3);
        } else if (bottom && left) {
            Place(piece, -90, {-c, -c}, &outline3);
        } else if (bottom && right) {
            Place(piece, 0, {c, -c}, &outline3);
        } else {
            const int quarter = static_cast<int>(zRot) / 90;
            const Vec2 offsets[] = {
                {-kEdgeOffset, 0}, {0, -kEdgeOffset}, {kEdgeOffset, 0}, {0, kEdgeOffset}};
            Place(piece, zRot, offsets[quarter % 4], nullptr);
        }
        return;
    }

    if (!s->IsNone()) {
        static constexpr Corner kCorners[] = {{-1, -1, 180}, {1, -1, 90}, {-1, 1, 270}, {1, 1, 0}};
        for (const Corner& corner : kCorners) {
            if (isHole(col + corner.dx, row + corner.dy) && isHole(col + corner.dx, row) &&
                isHole(col, row + corner.dy)) {
                Place(CreateOutline(*s), corner.rotation,
                      {corner.dx * kCornerOffset, -corner.dy * kCornerOffset}, &outline3);
            }
        }
        return;
    }

    // A hole: inner corners where two of its sides border squares, otherwise a straight piece
    // along each bordering side.
    const bool leftSquare = !isHole(col - 1, row);
    const bool rightSquare = !isHole(col + 1, row);
    const bool topSquare = !isHole(col, row - 1);
    const bool bottomSquare = !isHole(col, row + 1);
    bool anyPair = false;
    auto innerCorner = [&](bool a, bool b, float rotation) {
        if (a && b) {
            Place(CreateOutline(*s), rotation, {0, 0}, &outline2);
            anyPair = true;
        }
    };
    innerCorner(leftSquare, topSquare, 0);
    innerCorner(rightSquare, bottomSquare, 180);
    innerCorner(rightSquare, topSquare, 270);
    innerCorner(leftSquare, bottomSquare, 90);
    if (anyPair) {
        return;
    }
    if (topSquare) {
        Place(CreateOutline(*s), 90, {0, kHoleSideOffset}, nullptr);
    }
    if (bottomSquare) {
        Place(CreateOutline(*s), 90, {0, -kHoleSideOffset}, nullptr);
    }
    if (leftSquare) {
        Place(CreateOutline(*s), 0, {-kHoleSideOffset, 0}, nullptr);
    }
    if (rightSquare) {
        Place(CreateOutline(*s), 0, {kHoleSideOffset, 0}, nullptr);
    }
}

}  // namespace lantaro
