/*
 * Judges from outside whether the board has come to rest and whether its records agree.
 * IsBoardStill is the cheap yes-or-no test. CheckBoardInvariants compares the two directions of
 * the link between squares and pieces: it first walks the squares, noting which piece stands
 * where, then walks the scene's pieces against those notes. Both read the board without changing
 * it, and faults are collected rather than stopping at the first.
 */
#include "match/BoardInvariants.h"

#include <map>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

std::string Where(const Square& square) {
    std::string text = "(";
    text += std::to_string(square.col);
    text += ", ";
    text += std::to_string(square.row);
    text += ")";
    return text;
}

// Gathers pieces from the scene by tag, not from the squares, so that a piece no square knows
// about is found too.
std::vector<const Item*> LivePieces(const LevelManager& manager) {
    std::vector<const Item*> pieces;
    for (GameObject* object : manager.world().scene().FindGameObjectsWithTag("Item")) {
        const Item* piece = object->GetComponent<Item>();
        // A piece fading out stands on no square, rightly: it is leaving, like one destroyed.
        if (piece && !object->pendingDestroy() && !piece->fadingOut) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

void CheckCounters(const LevelManager& manager, std::vector<std::string>& faults) {
    const auto negative = [&](const char* name, int value) {
        // Zero is a valid value, for instance for a goal that has been met.
        if (value < 0) {
            faults.push_back(std::string(name) + " is " + std::to_string(value));
        }
    };
    negative("the limit", manager.Limit());
    negative("the first ingredient count", manager.IngrCountTarget()[0]);
    negative("the second ingredient count", manager.IngrCountTarget()[1]);
    negative("the block count", manager.TargetBlocks());
    negative("the score", LevelManager::Score());
}

}  // namespace

bool IsBoardStill(const LevelManager& manager) {
    if (manager.IsCascadeRunning() || manager.DragBlocked() || !manager.IsAllItemsFallDown()) {
        return false;
    }
    // Asked on every frame of a simulated play: no list is built.
    return !manager.world().scene().AnyWithTag("Item", [](const GameObject& object) {
        const Item* piece = object.GetComponent<Item>();
        // A piece already queued for removal does not hold the board up, while one marked as
        // destroying but not yet queued does.
        return piece && !object.pendingDestroy() && piece->destroying;
    });
}

std::vector<std::string> CheckBoardInvariants(const LevelManager& manager) {
    std::vector<std::string> faults;
    if (manager.IsCascadeRunning()) {
        faults.emplace_back("the cascade is still running");
    }
    if (manager.DragBlocked()) {
        faults.emplace_back("input is still blocked");
    }
    // Serves two checks: a second entry for the same piece reveals a duplicate, and a piece
    // missing from it stands nowhere.
    std::map<const Item*, const Square*> standsOn;
    for (int row = 0; row < manager.maxRows; ++row) {
        for (int col = 0; col < manager.maxCols; ++col) {
            const Square* square = manager.GetSquare(col, row);
            const Item* piece = square ? square->item.get() : nullptr;
            // An empty or absent square is no fault.
            if (!piece) {
                continue;
            }
            if (piece->square.get() != square) {
                faults.push_back("the piece on " + Where(*square) + " names another square");
            }
            // emplace keeps the first square, so a piece found on three squares gives two lines,
            // both naming the first.
            if (auto [at, fresh] = standsOn.emplace(piece, square); !fresh) {
                faults.push_back("one piece stands on " + Where(*at->second) + " and " +
                                 Where(*square));
            }
        }
    }
    for (const Item* piece : LivePieces(manager)) {
        const Square* square = piece->square.get();
        std::string fault;
        // One fault per piece, the most telling first: a piece being destroyed or falling may
        // rightly be off its square, so it is not also reported as standing on none.
        if (piece->destroying) {
            fault = "a piece is still being destroyed";
        } else if (piece->falling) {
            fault = "a piece is still falling";
        } else if (!standsOn.contains(piece)) {
            fault = "a piece stands on no square";
        } else {
            continue;
        }
        // The square the piece itself names is added as a clue to where it came from.
        if (square) {
            fault += " (it names ";
            fault += Where(*square);
            fault += ")";
        }
        faults.push_back(std::move(fault));
    }
    CheckCounters(manager, faults);
    return faults;
}

}  // namespace lantaro
