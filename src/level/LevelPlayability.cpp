/*
 * Decides whether a level definition gives a board that can be built and, beyond that, one where
 * some swap could complete a line of three. The search tries every square as the start of a line
 * to the right and along increasing rows, and stops at the first line that works. It looks only at
 * what the squares allow, never at the pieces on them, so its answer holds for the board's shape
 * and not for a particular deal. Both reasons come back as text, with nullopt meaning no
 * objection.
 */
#include "level/LevelPlayability.h"

#include <array>

#include "level/LevelFileReader.h"
#include "level/SquareRules.h"

namespace lantaro {

namespace {

// An offset between squares, used both as a line's direction and as the way to a neighbour.
struct Step {
    int cols;
    int rows;
};

constexpr std::array<Step, 4> kNeighbours = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
// Two directions are enough: a line read backwards is the same three squares started from the
// other end.
constexpr std::array<Step, 2> kLines = {{{1, 0}, {0, 1}}};

// Keeps a reference to the caller's function, so an instance must not outlive it;
// AnySwapCanMakeALine uses one only within a single expression.
class BoardShape {
  public:
    BoardShape(int cols, int rows, const std::function<SquareTypes(int, int)>& kindAt)
        : cols_(cols), rows_(rows), kindAt_(kindAt) {}

    bool AnyLineCanBeCompleted() const {
        for (int row = 0; row < rows_; ++row) {
            for (int col = 0; col < cols_; ++col) {
                for (const Step line : kLines) {
                    if (LineCanBeCompleted(col, row, line)) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

  private:
    bool Holds(int col, int row) const {
        // The bounds are tested first, so kindAt_ is never asked about a square off the board.
        // Neighbour lookups rely on this at the edges.
        return col >= 0 && row >= 0 && col < cols_ && row < rows_ &&
               RuleOf(kindAt_(col, row)).canGoInto;
    }

    bool Swappable(int col, int row) const {
        return Holds(col, row) && RuleOf(kindAt_(col, row)).swappable;
    }

    // The line of three from (col, row) along `line`, completed by a swap of one of its squares
    // with a neighbour off the three.
    bool LineCanBeCompleted(int col, int row, Step line) const {
        for (int i = 0; i < 3; ++i) {
            if (!Holds(col + i * line.cols, row + i * line.rows)) {
                return false;
            }
        }
        for (int i = 0; i < 3; ++i) {
            const int c = col + i * line.cols;
            const int r = row + i * line.rows;
            if (!Swappable(c, r)) {
                continue;
            }
            for (const Step next : kNeighbours) {
                // The neighbour's place counted along the line, where 0 to 2 are the three squares
                // themselves. In a row, from i = 2, the step right gives 3 and is allowed, while
                // the step left gives 1 and is refused: trading two pieces within the three brings
                // in no new one. A step across the line keeps `along` at i, which is why onLine is
                // tested as well.
                const int along = i + next.cols * line.cols + next.rows * line.rows;
                const bool onLine = next.cols * line.rows == next.rows * line.cols;
                if ((!onLine || along < 0 || along > 2) &&
                    Swappable(c + next.cols, r + next.rows)) {
                    return true;
                }
            }
        }
        return false;
    }

    int cols_;
    int rows_;
    const std::function<SquareTypes(int, int)>& kindAt_;
};

}  // namespace

std::optional<std::string> WhyUnbuildable(const LevelDefinition& definition) {
    if (definition.levelSquaresFile.empty()) {
        return "there is no SIZE line, so the level has no board";
    }
    if (definition.colorLimit < kMinPieceColors || definition.colorLimit > kPieceColors) {
        return "the level has " + std::to_string(definition.colorLimit) +
               " piece colours; a COLOR LIMIT line must give " + std::to_string(kMinPieceColors) +
               " to " + std::to_string(kPieceColors);
    }
    return std::nullopt;
}

bool AnySwapCanMakeALine(int cols, int rows, const std::function<SquareTypes(int, int)>& kindAt) {
    return BoardShape(cols, rows, kindAt).AnyLineCanBeCompleted();
}

std::optional<std::string> WhyUnplayable(const LevelDefinition& definition) {
    // Asked first, so an empty board is turned away before any cell is read.
    if (std::optional<std::string> why = WhyUnbuildable(definition)) {
        return why;
    }
    const auto kindAt = [&](int col, int row) { return BuiltKind(definition.Cell(col, row)); };
    if (!AnySwapCanMakeALine(definition.maxCols, definition.maxRows, kindAt)) {
        return "no swap on this board could ever make a line of three (too few squares hold "
               "pieces that can move)";
    }
    return std::nullopt;
}

}  // namespace lantaro
