/*
 * Turns the text of a play script into checked commands, or into the first error met. ParseScript
 * takes one line at a time: it cuts the comment, splits the rest into words, looks the first one
 * up in kVerbs and leaves the others to ReadArguments, which fills the fields that kind uses. The
 * words a script may use sit in small tables and match exactly, case included. The reading helpers
 * return nothing on bad input; ReadArguments turns that into a message, and ParseScript adds the
 * verb and the line number.
 */
#include "app/ScriptCommand.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <sstream>

#include "online/FriendPicture.h"
#include "platform/FloatFromChars.h"

namespace lantaro {

namespace {

// Game time one wait may take: a script runs many of them, but none needs more than an hour.
constexpr double kMaxWaitSeconds = 3600;
// Game seconds for an `until` without a timeout. A timeout that is given may be longer, up to
// kMaxWaitSeconds.
constexpr double kDefaultUntilSeconds = 60;
// The longest the device clock may move on at once: a century, far from the clock's limits.
constexpr std::int64_t kMaxClockJump = 100LL * 366 * 24 * 3600;

using Kind = ScriptCommand::Kind;

// Pairs a script word with its kind. TapNode has no row in the table, because ReadArguments makes
// it out of a Tap whose argument starts with "node:".
struct Verb {
    std::string_view word;
    Kind kind;
};
constexpr std::array kVerbs{
    Verb{"tap", Kind::Tap},         Verb{"tap-if", Kind::TapIf}, Verb{"swap", Kind::Swap},
    Verb{"wait", Kind::Wait},       Verb{"until", Kind::Until},  Verb{"clock", Kind::Clock},
    Verb{"back", Kind::Back},       Verb{"quit", Kind::Quit},    Verb{"kill", Kind::Kill},
    Verb{"restart", Kind::Restart}, Verb{"dump", Kind::Dump},    Verb{"ads", Kind::Ads},
    Verb{"show", Kind::Show},       Verb{"touch", Kind::Touch},  Verb{"online", Kind::Online},
    Verb{"picture", Kind::Picture}, Verb{"type", Kind::Type},    Verb{"key", Kind::Key},
};

struct KeyWord {
    std::string_view word;
    Input::Key key;  // None: the back key
};
constexpr std::array kKeyWords{
    KeyWord{"Backspace", Input::Key::Backspace}, KeyWord{"Delete", Input::Key::Delete},
    KeyWord{"Left", Input::Key::Left},           KeyWord{"Right", Input::Key::Right},
    KeyWord{"Home", Input::Key::Home},           KeyWord{"End", Input::Key::End},
    KeyWord{"Enter", Input::Key::Enter},         KeyWord{"Tab", Input::Key::Tab},
    KeyWord{"Escape", Input::Key::None},
};
// Written out by hand, so a word added to kKeyWords has to be added here as well.
constexpr std::string_view kKeyUsage =
    "needs one of Backspace, Delete, Left, Right, Home, End, Enter, Tab, Escape";

// The count must match exactly: befriend has 1, so `online befriend CODE` is accepted, while a
// missing or an extra word gives the usage message.
struct OnlineVerb {
    std::string_view word;
    std::size_t words;  // after the verb
};
constexpr std::array kOnlineVerbs{
    OnlineVerb{"signin", 2},  OnlineVerb{"signup", 2},   OnlineVerb{"anonymous", 0},
    OnlineVerb{"signout", 0}, OnlineVerb{"befriend", 1}, OnlineVerb{"wait", 0},
};
constexpr std::string_view kOnlineUsage =
    "needs signin NAME PASSWORD, signup NAME PASSWORD, anonymous, signout, befriend CODE or "
    "wait";

struct AdvertWord {
    std::string_view word;
    AdvertOutcome outcome;
};
constexpr std::array kAdvertWords{
    AdvertWord{"fill", AdvertOutcome::Watched}, AdvertWord{"nofill", AdvertOutcome::NoFill},
    AdvertWord{"fail", AdvertOutcome::Failed}, AdvertWord{"skip", AdvertOutcome::Skipped}};

// The text after `type` and the blanks that follow it, up to the line's end less its blanks.
std::string TypedText(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r";
    // Works on the whole line, since splitting it into words would lose the inner spaces. In "
    // type  a  b " the verb starts at 2, the blank after it is at 6 and the text runs from 8 to
    // 11, which gives "a  b".
    const std::size_t verb = line.find_first_not_of(kBlanks);
    // When nothing follows the verb, the inner search yields npos, and a search starting from npos
    // yields npos again, so the test below covers that case too.
    const std::size_t from = line.find_first_not_of(kBlanks, line.find_first_of(kBlanks, verb));
    if (from == std::string_view::npos) {
        return {};
    }
    const std::size_t last = line.find_last_not_of(kBlanks);
    return std::string(line.substr(from, last + 1 - from));
}

std::optional<double> ReadSeconds(std::string_view text) {
    double value = 0;
    auto [end, fault] = FloatFromChars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "5s" is refused. The test is !(value >= 0) and not
    // value < 0 because comparisons with NaN are false, and a NaN would otherwise pass; infinity
    // fails the upper bound.
    if (fault != std::errc() || end != text.data() + text.size() || !(value >= 0) ||
        value > kMaxWaitSeconds) {
        return std::nullopt;
    }
    return value;
}

// "COL,ROW" with both at least 0.
std::optional<SimMove> ReadSquare(std::string_view text) {
    SimMove square;
    const char* const last = text.data() + text.size();
    // For "3,4" the first read stops at the comma and the second must stop at the end, so "3,4,L"
    // is refused. The comparison with `last` comes before the dereference, as "3" alone leaves no
    // character to look at. Signs are read too, which is why "-1,2" needs the range test further
    // down.
    auto [comma, colFault] = std::from_chars(text.data(), last, square.col);
    if (colFault != std::errc() || comma == last || *comma != ',') {
        return std::nullopt;
    }
    auto [end, rowFault] = std::from_chars(comma + 1, last, square.row);
    if (rowFault != std::errc() || end != last || square.col < 0 || square.row < 0) {
        return std::nullopt;
    }
    return square;
}

std::optional<GameState> ReadState(std::string_view name) {
    // The walk covers the values from 0 to RegenLevel, here and in StateNames. A state added after
    // RegenLevel could be neither used in a script nor listed in the message until both bounds are
    // moved.
    for (std::int32_t s = 0; s <= static_cast<std::int32_t>(GameState::RegenLevel); ++s) {
        if (GameStateName(static_cast<GameState>(s)) == name) {
            return static_cast<GameState>(s);
        }
    }
    return std::nullopt;
}

std::string StateNames() {
    std::string names;
    for (std::int32_t s = 0; s <= static_cast<std::int32_t>(GameState::RegenLevel); ++s) {
        names += (s ? ", " : "") + std::string(GameStateName(static_cast<GameState>(s)));
    }
    return names;
}

// Fills the command's arguments from the words after the verb; an error message on a fault.
std::optional<std::string> ReadArguments(ScriptCommand& command,
                                         const std::vector<std::string>& args) {
    const std::string seconds = "seconds from 0 to " + std::to_string(int(kMaxWaitSeconds));
    // The kind must be set before the call and, for Type, the typed text as well. Fields filled
    // before a fault is found do no harm, since ParseScript then drops the command.
    switch (command.kind) {
        case Kind::Tap:
        case Kind::TapIf:
        case Kind::Show:
            if (args.size() != 1) {
                return command.kind == Kind::Show
                           ? "needs one popup name"
                           : "needs one button name or child path, or node:LEVEL";
            }
            command.name = args[0];
            // `tap node:12` loses its first five characters, reads 12 and becomes a TapNode for
            // level 12. "node:12x" fails because the number does not reach the end, "node:0"
            // because levels count from 1.
            if (command.kind == Kind::Tap && command.name.starts_with("node:")) {
                const std::string_view number = std::string_view(command.name).substr(5);
                auto [end, fault] =
                    std::from_chars(number.data(), number.data() + number.size(), command.node);
                if (fault != std::errc() || end != number.data() + number.size() ||
                    command.node < 1) {
                    return "node: needs a level number from 1";
                }
                command.kind = Kind::TapNode;
            }
            return std::nullopt;
        case Kind::Swap: {
            // Only a flag is set, because the board is not known while parsing; the move itself is
            // looked up when the command runs.
            if (args.size() == 1 && args[0] == "hint") {
                command.hinted = true;
                return std::nullopt;
            }
            std::string ignored;
            const auto moves = args.size() == 1 ? ParseMoves(args[0], ignored) : std::nullopt;
            // ParseMoves can return several moves, while one swap command makes just one, so a
            // longer list is refused.
            if (!moves || moves->size() != 1) {
                return "needs COL,ROW,DIR with DIR one of L R U D, or hint";
            }
            command.move = moves->front();
            return std::nullopt;
        }
        case Kind::Touch: {
            const auto square = args.size() == 1 ? ReadSquare(args[0]) : std::nullopt;
            if (!square) {
                return "needs COL,ROW";
            }
            command.move = *square;
            return std::nullopt;
        }
        case Kind::Wait: {
            const auto value = args.size() == 1 ? ReadSeconds(args[0]) : std::nullopt;
            if (!value) {
                return "needs " + seconds;
            }
            command.seconds = *value;
            return std::nullopt;
        }
        case Kind::Until: {
            const auto state = args.empty() ? std::nullopt : ReadState(args[0]);
            if (!state || args.size() > 2) {
                return "needs a game state (" + StateNames() + ") and at most a timeout";
            }
            command.state = *state;
            // The default goes in first and is overwritten when a second word gives a valid
            // timeout.
            command.seconds = kDefaultUntilSeconds;
            if (args.size() == 2) {
                const auto value = ReadSeconds(args[1]);
                if (!value) {
                    return "timeout needs " + seconds;
                }
                command.seconds = *value;
            }
            return std::nullopt;
        }
        case Kind::Clock: {
            const std::string_view text =
                args.size() == 1 ? std::string_view(args[0]) : std::string_view();
            const char* const last = text.data() + text.size();
            // from_chars accepts a minus sign but no plus, so the plus is checked and stepped over
            // here: "+60" is read from index 1 and gives 60. For "60" or a lone "+" a failed
            // result is made up, which lets the one test below handle them all. "+-5" reads well
            // and is stopped there by the sign, and a number too big for the type by its error
            // code.
            const auto read = text.size() < 2 || text[0] != '+'
                                  ? std::from_chars_result{last, std::errc::invalid_argument}
                                  : std::from_chars(text.data() + 1, last, command.jump);
            if (read.ec != std::errc() || read.ptr != last || command.jump < 0 ||
                command.jump > kMaxClockJump) {
                return "needs +SECONDS, a whole number of seconds up to a century to move the "
                       "device clock on";
            }
            return std::nullopt;
        }
        case Kind::Ads: {
            const auto known = std::find_if(
                kAdvertWords.begin(), kAdvertWords.end(),
                [&](const AdvertWord& a) { return args.size() == 1 && a.word == args[0]; });
            if (known == kAdvertWords.end()) {
                return "needs one of fill, nofill, fail, skip";
            }
            command.advert = known->outcome;
            return std::nullopt;
        }
        case Kind::Type:
            // The split words are not looked at, as `typed` already holds the same text with its
            // spacing kept.
            if (command.typed.empty()) {
                return "needs the text to type";
            }
            // What is typed may be a password: it never reaches a message.
            command.text = "type ***";
            return std::nullopt;
        case Kind::Key: {
            const auto known = std::find_if(
                kKeyWords.begin(), kKeyWords.end(),
                [&](const KeyWord& k) { return args.size() == 1 && k.word == args[0]; });
            if (known == kKeyWords.end()) {
                return std::string(kKeyUsage);
            }
            command.key = known->key;
            return std::nullopt;
        }
        case Kind::Online: {
            const auto known =
                std::find_if(kOnlineVerbs.begin(), kOnlineVerbs.end(), [&](const OnlineVerb& v) {
                    // args[0] is the online verb itself, hence the plus one: `online signin NAME
                    // PASSWORD` arrives here as three words against a count of 2.
                    return !args.empty() && v.word == args[0] && args.size() == v.words + 1;
                });
            if (known == kOnlineVerbs.end()) {
                return std::string(kOnlineUsage);
            }
            command.online = args;
            // Two words mean a name and a password, which holds for signin and signup. Another
            // verb with two words would have its second one masked as well.
            if (known->words == 2) {
                // A password never reaches a message.
                command.text = "online " + args[0] + " " + args[1] + " ***";
            }
            return std::nullopt;
        }
        case Kind::Picture: {
            constexpr std::string_view usage = "needs choose N (0 to 31) or file PATH";
            if (args.size() != 2) {
                return std::string(usage);
            }
            // Handled before the number is read, so that a path is never put through the number
            // check.
            if (args[0] == "file") {
                command.pictureFile = args[1];
                return std::nullopt;
            }
            auto [end, fault] =
                std::from_chars(args[1].data(), args[1].data() + args[1].size(), command.picture);
            if (args[0] != "choose" || fault != std::errc() ||
                end != args[1].data() + args[1].size() || command.picture < 0 ||
                command.picture >= kFriendPictures) {
                return std::string(usage);
            }
            return std::nullopt;
        }
        // Back, Quit, Kill, Restart and Dump end up here. A new kind without a case of its own
        // would too, and would refuse arguments.
        default:
            if (!args.empty()) {
                return "takes no arguments";
            }
            return std::nullopt;
    }
}

}  // namespace

std::variant<std::vector<ScriptCommand>, ScriptError> ParseScript(std::string_view text) {
    std::vector<ScriptCommand> commands;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before empty lines are skipped, so that messages point at the right line of the
        // script.
        ++number;
        // Cut before anything else reads the line, so a '#' cannot be part of a typed text, a name
        // or a path.
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream words(line);
        std::vector<std::string> args;
        for (std::string word; words >> word;) {
            args.push_back(word);
        }
        if (args.empty()) {
            continue;
        }
        ScriptCommand command;
        command.line = number;
        // Joined again with single spaces, for messages only; ReadArguments replaces it where a
        // password could show.
        for (const std::string& word : args) {
            command.text += (command.text.empty() ? "" : " ") + word;
        }
        // A copy, because the erase below moves the next word to the front.
        const std::string verb = args.front();
        args.erase(args.begin());
        const auto known = std::find_if(kVerbs.begin(), kVerbs.end(),
                                        [&](const Verb& v) { return v.word == verb; });
        if (known == kVerbs.end()) {
            return ScriptError{number, "unknown command '" + verb + "'"};
        }
        command.kind = known->kind;
        // Has to come before ReadArguments, which refuses a Type whose text is empty.
        if (command.kind == Kind::Type) {
            command.typed = TypedText(line);
        }
        if (auto fault = ReadArguments(command, args)) {
            // Only the verb is named: when the arguments are refused, `text` may still hold a
            // password unmasked.
            return ScriptError{number, verb + ": " + *fault};
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace lantaro
