#include "level/LevelManager.h"
#include "level/Square.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr float kEdgeOffset = 0.425f;
constexpr float kCornerOffset = 0.015f;
// Nearer than the other frame pieces, so inner corners are drawn over the ends they round off.
constexpr float kInnerCornerDepth = -0.01f;

// A corner of a square: which way it points and how its corner piece is turned.
struct Corner {
    int dx;  // -1 left, +1 right
    int dy;  // -1 up (towards row 0), +1 down
    float rotation;
};
constexpr Corner kCorners[] = {{-1, -1, 180}, {1, -1, 90}, {-1, 1, 270}, {1, 1, 0}};

void Place(GameObject& piece, float rotation, Vec2 offset, const std::string* sprite) {
    piece.transform().localRotation = rotation;
    piece.transform().localPosition = {offset.x, offset.y, 0};
    if (sprite) {
        piece.GetComponent<SpriteRenderer>()->sprite = *sprite;
    }
}

// Off the board counts as a hole.
bool HasSquare(const LevelManager& lm, int col, int row) {
    const Square* s = lm.GetSquare(col, row);
    return s && !s->IsNone();
}

// The squares beside the corner and across it are all holes.
bool SticksOut(const LevelManager& lm, int col, int row, const Corner& corner) {
    return !HasSquare(lm, col + corner.dx, row + corner.dy) &&
           !HasSquare(lm, col + corner.dx, row) && !HasSquare(lm, col, row + corner.dy);
}

bool OnEdge(const LevelManager& lm, int col, int row) {
    return col == 0 || row == 0 || col == lm.maxCols - 1 || row == lm.maxRows - 1;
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
    // Once per edge square: the walk above visits the board's corner squares twice.
    for (int row = 0; row < maxRows; ++row) {
        for (int col = 0; col < maxCols; ++col) {
            if (OnEdge(*this, col, row)) {
                RoundCorners(col, row, false);
            }
        }
    }
    world().log().Info("Generating Outlines - Ended");
}

// Frame pieces are made before the board is filled, from the same random numbers, so every
// draw here changes the pieces a seed deals. Straight pieces on the board's edge and in holes
// without inner corners, inner corners and the corners of inner squares take one draw each; the
// others name their picture and take none, which keeps the boards the levels were balanced on.
GameObject& LevelManager::CreateOutline(Square& square) {
    std::string picture;
    if (!outline1.empty()) {
        picture = outline1[static_cast<std::size_t>(
            world().random().Range(0, static_cast<int>(outline1.size())))];
    }
    return AddOutline(square, std::move(picture));
}

GameObject& LevelManager::AddOutline(Square& square, std::string picture) {
    GameObject& outline = world().scene().CreateObject("outline", &square.gameObject());
    outline.AddComponent<SpriteRenderer>(std::move(picture), -1);
    return outline;
}

void LevelManager::RoundCorners(int col, int row, bool drawEach) {
    Square* s = GetSquare(col, row);
    if (!s || s->IsNone()) {
        return;
    }
    for (const Corner& corner : kCorners) {
        if (SticksOut(*this, col, row, corner)) {
            GameObject& piece = drawEach ? CreateOutline(*s) : AddOutline(*s, outline3);
            Place(piece, corner.rotation, {corner.dx * kCornerOffset, -corner.dy * kCornerOffset},
                  &outline3);
        }
    }
}

void LevelManager::SetOutline(int col, int row, float zRot) {
    Square* s = GetSquare(col, row);
    if (!s) {
        return;
    }
    if (!s->IsNone()) {
        if (OnEdge(*this, col, row)) {
            const int quarter = static_cast<int>(zRot) / 90;
            const Vec2 offsets[] = {
                {-kEdgeOffset, 0}, {0, -kEdgeOffset}, {kEdgeOffset, 0}, {0, kEdgeOffset}};
            Place(CreateOutline(*s), zRot, offsets[quarter % 4], nullptr);
        } else {
            RoundCorners(col, row, true);
        }
        return;
    }

    // A hole: along each side that borders a square, the straight piece that square would have
    // on the board's edge; where two of them meet, an inner corner over both.
    const bool leftSquare = HasSquare(*this, col - 1, row);
    const bool rightSquare = HasSquare(*this, col + 1, row);
    const bool topSquare = HasSquare(*this, col, row - 1);
    const bool bottomSquare = HasSquare(*this, col, row + 1);
    const bool cornered = (leftSquare || rightSquare) && (topSquare || bottomSquare);
    const float sideOffset = squareWidth - kEdgeOffset;
    const std::string straight = outline1.empty() ? std::string() : outline1.front();
    auto side = [&](bool square, float rotation, Vec2 offset) {
        if (square) {
            Place(cornered ? AddOutline(*s, straight) : CreateOutline(*s), rotation, offset,
                  nullptr);
        }
    };
    side(topSquare, 90, {0, sideOffset});
    side(bottomSquare, 270, {0, -sideOffset});
    side(leftSquare, 180, {-sideOffset, 0});
    side(rightSquare, 0, {sideOffset, 0});
    auto innerCorner = [&](bool a, bool b, float rotation) {
        if (a && b) {
            GameObject& piece = CreateOutline(*s);
            Place(piece, rotation, {0, 0}, &outline2);
            piece.transform().localPosition.z = kInnerCornerDepth;
        }
    };
    innerCorner(leftSquare, topSquare, 0);
    innerCorner(rightSquare, bottomSquare, 180);
    innerCorner(rightSquare, topSquare, 270);
    innerCorner(leftSquare, bottomSquare, 90);
}

}  // namespace lantaro
