/*
 * Turns the text of a level into a LevelDefinition, one line at a time. ProcessGameDataFromString
 * cuts the text at newlines and hands each non-empty line to a single LevelLineReader, which picks
 * a handler by how the line starts. A handler parses its values, checks them and only then stores
 * them, so a faulty line changes nothing in the definition. Order matters: grid cells need the
 * grid that a SIZE line creates, and COLLECT ITEMS looks at the goal kind already set. The first
 * fault ends reading, while warnings about odd cells go to the hook and reading goes on.
 */
#include "level/LevelFileReader.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "level/LevelLineValues.h"
#include "level/SquareRules.h"

namespace lantaro {

namespace {

// Quotes a piece of a line for a message; control characters are spelt out because a stray
// '\r' from a Windows file is otherwise invisible.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            // The cast in the test keeps bytes from 0x80 up out of this branch where char is
            // signed, so UTF-8 letters reach the message unchanged. The two hex digits come from
            // the high and the low half of the byte: 0x1b is written as \x1b.
            constexpr std::string_view kHex = "0123456789abcdef";
            quoted += "\\x";
            quoted += kHex[static_cast<unsigned char>(c) >> 4];
            quoted += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// Adds the name from the square rules where the digit has one; a digit without a rule is shown
// bare.
std::string DigitName(char digit) {
    const SquareRule* rule = FindSquareRule(static_cast<SquareTypes>(digit - '0'));
    return std::string(1, digit) + (rule ? std::string(" (") + rule->name + ")" : "");
}

// What a cell most likely did not mean, or empty. `cell` is the token without a Windows line
// end; only its first two characters are read.
std::string CellWarning(std::string_view cell) {
    const std::string quoted = "cell " + Quoted(cell);
    // Comes before the length test, which a cell with a tab would also fail: "10", a tab and "20"
    // make one token of five characters, and the tab explains that better than "more than two
    // digits" would.
    if (cell.find('\t') != std::string_view::npos) {
        return quoted + " holds a tab, which does not part cells: read as one cell " +
               Quoted(cell.substr(0, 2));
    }
    if (cell.size() > 2) {
        return quoted + " has more than two digits: read as " + Quoted(cell.substr(0, 2));
    }
    // Both characters are known to be digits here, because ReadGridRow refuses other tokens before
    // it asks for a warning. The lookup may still find no rule, so both pointers are tested before
    // use.
    const SquareRule* first = FindSquareRule(static_cast<SquareTypes>(cell[0] - '0'));
    const SquareRule* second = FindSquareRule(static_cast<SquareTypes>(cell[1] - '0'));
    if (!first || first->asFirstDigit == FirstDigit::Ignored) {
        return quoted + ": " + DigitName(cell[0]) +
               " is no square kind, so it is read as a plain square without obstacle";
    }
    // Has to precede the hole test: a hole followed by the "no obstacle" digit is a normal cell
    // and must not be warned about.
    if (second && second->asSecondDigit == SecondDigit::NoObstacle) {
        return {};
    }
    if (first->asFirstDigit == FirstDigit::Hole) {
        return quoted + ": a hole takes no obstacle, so " + DigitName(cell[1]) + " is not used";
    }
    if (!second || second->asSecondDigit == SecondDigit::Ignored) {
        return quoted + ": " + DigitName(cell[1]) +
               " is no obstacle kind, so the square has no obstacle";
    }
    return {};
}

// Keeps the state that lasts from one line to the next, above all the count of grid rows, so one
// reader must see the whole text in order. It holds references to the definition and the hooks,
// and both must outlive it.
class LevelLineReader {
  public:
    LevelLineReader(LevelDefinition& definition, const LevelReadHooks& hooks)
        : definition_(definition), hooks_(hooks) {}

    // Returns the fault of the line, empty when it read; its warnings are then in warnings().
    std::string Read(std::string_view line) {
        // Without this, the warnings of a grid row would be reported again for the keyword line
        // after it.
        warnings_.clear();
        // A line starting "SIZE" without the space falls through to a grid row.
        if (line.starts_with("MODE")) {
            return ReadMode(line);
        }
        if (line.starts_with("SIZE ")) {
            return ReadSize(line);
        }
        if (line.starts_with("LIMIT")) {
            return ReadLimit(line);
        }
        if (line.starts_with("COLOR LIMIT ")) {
            return ReadColorLimit(line);
        }
        if (line.starts_with("STARS")) {
            return ReadStars(line);
        }
        if (line.starts_with("COLLECT COUNT ")) {
            return ReadCollectCount(line);
        }
        if (line.starts_with("COLLECT ITEMS ")) {
            return ReadCollectItems(line);
        }
        // Whatever matched no keyword ends up here, including a misspelt or indented keyword,
        // because the tests above are case-sensitive and look at the very first character. Such a
        // line is then refused by the checks on cells.
        return ReadGridRow(line);
    }

    const std::vector<std::string>& warnings() const { return warnings_; }

  private:
    // The line's message when value `index` lies outside [low, high]; `what` names it.
    static std::string Range(const LineValues& values, std::string_view line, std::size_t index,
                             std::string_view what, int low, int high) {
        // Reads numbers[index] without a bounds test, so callers run Check first or loop over the
        // size. Both ends of the range are allowed.
        const int value = values.numbers[index];
        if (value >= low && value <= high) {
            return {};
        }
        return Quoted(TrimWhiteSpace(line)) + ": " + std::string(what) + " " +
               std::to_string(value) + " is not " + std::to_string(low) + " to " +
               std::to_string(high);
    }

    // The line's message when a value did not read or fewer than `needed` did; `what` names
    // the values for the designer, e.g. "two values (columns/rows)".
    static std::string Check(const LineValues& values, std::string_view line, std::size_t needed,
                             std::string_view what) {
        // Looked at before the count, since a value that did not parse also leaves the list short:
        // "LIMIT x/5" should complain about "x", not about a missing value.
        if (!values.fault.empty()) {
            return Quoted(TrimWhiteSpace(line)) + ": " + values.fault;
        }
        // Only too few values are a fault. "LIMIT 0/30/9" passes with three numbers for a need of
        // two, and the 9 is ignored.
        if (values.numbers.size() < needed) {
            return Quoted(TrimWhiteSpace(line)) + " needs " + std::string(what);
        }
        return {};
    }

    std::string ReadMode(std::string_view line) {
        const LineValues values = ReadSingleValue(line, "MODE");
        std::string fault = Check(values, line, 1, "a value (the goal kind)");
        if (fault.empty()) {
            // The cast to Target below relies on this range; a goal kind numbered above BLOCKS
            // would be refused until the upper bound is moved.
            fault = Range(values, line, 0, "the goal kind", 0, static_cast<int>(Target::BLOCKS));
        }
        if (fault.empty()) {
            definition_.target = static_cast<Target>(values.numbers[0]);
        }
        return fault;
    }

    std::string ReadSize(std::string_view line) {
        const LineValues values = ReadValueList(line, "SIZE");
        std::string fault = Check(values, line, 2, "two values (columns/rows)");
        if (!fault.empty()) {
            return fault;
        }
        const int cols = values.numbers[0];
        const int rows = values.numbers[1];
        // Checked here because the game allocates cols*rows cells for it.
        if (cols < 1 || rows < 1 || cols > kMaxGridSide || rows > kMaxGridSide) {
            return Quoted(TrimWhiteSpace(line)) + ": columns and rows must be 1 to " +
                   std::to_string(kMaxGridSide);
        }
        definition_.maxCols = cols;
        definition_.maxRows = rows;
        // The product fits an int easily, since both sides were checked: at most 64 * 64 = 4096
        // cells. assign replaces every cell, so a further SIZE line also drops the rows stored
        // before it.
        definition_.levelSquaresFile.assign(static_cast<std::size_t>(cols * rows), SquareBlocks{});
        return {};
    }

    std::string ReadLimit(std::string_view line) {
        const LineValues values = ReadValueList(line, "LIMIT");
        std::string fault = Check(values, line, 2, "two values (kind/amount)");
        if (fault.empty()) {
            fault = Range(values, line, 0, "the limit kind", 0, static_cast<int>(LIMIT::TIME));
        }
        if (fault.empty()) {
            fault = Range(values, line, 1, "the amount", 1, kMaxLimit);
        }
        if (fault.empty()) {
            definition_.limitType = static_cast<LIMIT>(values.numbers[0]);
            definition_.limit = values.numbers[1];
            // Called after both fields are stored, so the hook can already read the new limit from
            // the definition. The test is needed because calling an empty std::function throws.
            if (hooks_.onLimit) {
                hooks_.onLimit(definition_.limit);
            }
        }
        return fault;
    }

    std::string ReadColorLimit(std::string_view line) {
        // The rest of the line is read as one number, so "COLOR LIMIT 4/5" is a fault and not a
        // list.
        const LineValues values = ReadSingleValue(line, "COLOR LIMIT");
        std::string fault = Check(values, line, 1, "a value (the number of colours)");
        if (fault.empty()) {
            fault = Range(values, line, 0, "the number of colours", kMinPieceColors, kPieceColors);
        }
        if (fault.empty()) {
            definition_.colorLimit = values.numbers[0];
        }
        return fault;
    }

    std::string ReadStars(std::string_view line) {
        const LineValues values = ReadValueList(line, "STARS");
        std::string fault = Check(values, line, 3, "three values (star1/star2/star3)");
        // Stops at the first score out of range, so the message names that one. Nothing is stored
        // until all three have passed.
        for (std::size_t star = 0; star < 3 && fault.empty(); ++star) {
            fault = Range(values, line, star, "the score", 0, kMaxStarScore);
        }
        if (fault.empty()) {
            definition_.star1 = values.numbers[0];
            definition_.star2 = values.numbers[1];
            definition_.star3 = values.numbers[2];
            // Runs once per STARS line, after all three scores are in place.
            if (hooks_.onStars) {
                hooks_.onStars();
            }
        }
        return fault;
    }

    // Both COLLECT lines fill one or two goal slots; a value left out keeps its slot.
    static std::string CheckCollect(const LineValues& values, std::string_view line) {
        std::string fault = Check(values, line, 1, "one or two values");
        // This cap is what keeps FillSlots inside its two-element array.
        if (fault.empty() && values.numbers.size() > 2) {
            fault = Quoted(TrimWhiteSpace(line)) + " has more than two values";
        }
        return fault;
    }

    // Slots are filled by position among the numbers read, not by position on the line: "COLLECT
    // COUNT /5" yields the single number 5, which goes to slot 0 and leaves slot 1 as it was. The
    // template lets arrays of different element types share the loop.
    template <typename Slot>
    static void FillSlots(const LineValues& values, std::array<Slot, 2>& slots) {
        for (std::size_t j = 0; j < values.numbers.size(); ++j) {
            slots[j] = static_cast<Slot>(values.numbers[j]);
        }
    }

    std::string ReadCollectCount(std::string_view line) {
        const LineValues values = ReadValueList(line, "COLLECT COUNT");
        std::string fault = CheckCollect(values, line);
        for (std::size_t j = 0; j < values.numbers.size() && fault.empty(); ++j) {
            fault = Range(values, line, j, "the count", 0, kMaxCollectCount);
        }
        if (fault.empty()) {
            FillSlots(values, definition_.ingrCountTarget);
        }
        return fault;
    }

    // The items are colours in a COLLECT level and ingredients in an INGREDIENT level; other
    // goals have no use for them but a malformed line is still a fault.
    std::string ReadCollectItems(std::string_view line) {
        const LineValues values = ReadValueList(line, "COLLECT ITEMS");
        std::string fault = CheckCollect(values, line);
        if (!fault.empty()) {
            return fault;
        }
        // Uses the target as it stands now, so the MODE line has to come before this one;
        // otherwise the target the definition came with decides.
        const bool colours = definition_.target == Target::COLLECT;
        if (!colours && definition_.target != Target::INGREDIENT) {
            return {};
        }
        // The upper bound is included, so colours may run from 0 to 6.
        const int most = colours ? kPieceColors : static_cast<int>(Ingredients::Ingredient2);
        for (std::size_t j = 0; j < values.numbers.size(); ++j) {
            fault = Range(values, line, j, colours ? "the colour" : "the ingredient", 0, most);
            if (!fault.empty()) {
                return fault;
            }
        }
        if (colours) {
            FillSlots(values, definition_.collectItems);
        } else {
            FillSlots(values, definition_.ingrTarget);
        }
        return {};
    }

    // Cells are checked before any is stored so that a faulty row leaves the grid untouched.
    std::string ReadGridRow(std::string_view line) {
        // Each line that gets here takes a row number. Empty lines do not, as the caller skips
        // them.
        const std::int64_t row = gridRow_++;
        std::vector<std::pair<std::size_t, SquareBlocks>> cells;
        std::vector<std::string> warnings;
        std::int64_t col = 0;
        std::size_t start = 0;
        while (start < line.size()) {
            // find gives npos for the last token; min turns that into the line's end, and start
            // then moves past it and ends the loop.
            const std::size_t end = std::min(line.find(' ', start), line.size());
            const std::string_view token = line.substr(start, end - start);
            start = end + 1;
            // Several spaces in a row give empty tokens, which take no column.
            if (token.empty()) {
                continue;
            }
            if (definition_.levelSquaresFile.empty()) {
                return "grid row " + Quoted(TrimWhiteSpace(line)) + " comes before the SIZE line";
            }
            // A row longer than the grid is wide runs on into the next row.
            const std::int64_t index = col++ + row * definition_.maxCols;
            // The bound is the real size of the vector and not maxCols * maxRows, since the caller
            // may pass in a definition filled elsewhere. With 9 columns, the first cell of row 2
            // has index 0 + 2 * 9 = 18.
            if (index < 0 ||
                index >= static_cast<std::int64_t>(definition_.levelSquaresFile.size())) {
                return "cell " + Quoted(TrimWhiteSpace(token)) + " is past the last cell of the " +
                       std::to_string(definition_.maxCols) + "x" +
                       std::to_string(definition_.maxRows) + " grid";
            }
            // Catches a token such as a lone '\r', which the next test would refuse too, but with
            // a message that does not tell the designer where it came from.
            if (TrimWhiteSpace(token).empty()) {
                return Quoted(token) +
                       " stands where a cell should be (a blank line or a space before a "
                       "Windows line end)";
            }
            // The length is tested first because the digit tests read token[0] and token[1].
            if (token.size() < 2 || !IsDecimalDigit(token[0]) || !IsDecimalDigit(token[1])) {
                return "cell " + Quoted(token) + " is not two digits";
            }
            // The last cell of a Windows line arrives as "10\r". Without this cut it would be
            // warned about as having more than two digits. The stored cell needs no cut, as it
            // uses the first two characters only.
            const std::string_view cell =
                token.ends_with('\r') ? token.substr(0, token.size() - 1) : token;
            if (std::string warning = CellWarning(cell); !warning.empty()) {
                warnings.push_back(std::move(warning));
            }
            cells.emplace_back(static_cast<std::size_t>(index),
                               SquareBlocks{static_cast<SquareTypes>(token[0] - '0'),
                                            static_cast<SquareTypes>(token[1] - '0')});
        }
        for (const auto& [index, cell] : cells) {
            definition_.levelSquaresFile[index] = cell;
        }
        // Published only once the row is stored; a row that returned a fault above leaves the list
        // empty.
        warnings_ = std::move(warnings);
        return {};
    }

    LevelDefinition& definition_;
    // May refer to the default argument of ProcessGameDataFromString, a temporary that lives until
    // that call ends.
    const LevelReadHooks& hooks_;
    // Zero-based number of the next grid row; keyword lines do not move it.
    std::int64_t gridRow_ = 0;
    std::vector<std::string> warnings_;
};

}  // namespace

std::string DescribeNote(const LevelLineNote& note) {
    return note.line > 0 ? "line " + std::to_string(note.line) + ": " + note.message : note.message;
}

// Hooks run while reading goes on, so onLimit, onStars and onWarning may already have been called
// for earlier lines when an error is returned.
std::optional<LevelReadError> ProcessGameDataFromString(std::string_view text,
                                                        LevelDefinition& definition,
                                                        const LevelReadHooks& hooks) {
    LevelLineReader reader(definition, hooks);
    int lineNumber = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Skipped only after the count went up, so that line numbers in messages match what a text
        // editor shows.
        if (line.empty()) {
            continue;
        }
        if (std::string fault = reader.Read(line); !fault.empty()) {
            return LevelReadError{lineNumber, std::move(fault)};
        }
        // Reached only for a line that read, so a faulty line yields its error and no warnings.
        if (hooks.onWarning) {
            for (const std::string& warning : reader.warnings()) {
                hooks.onWarning(LevelLineNote{lineNumber, warning});
            }
        }
    }
    return std::nullopt;
}

}  // namespace lantaro
