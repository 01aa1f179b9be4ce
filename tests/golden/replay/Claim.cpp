/*
 * Reads claims and tests them against a JSON result. ParseClaim splits a line into path, operator
 * and JSON value; CheckClaim follows the path with Find and lets Holds compare what is there. Both
 * return nothing on success and a text on failure.
 */
#include "Claim.h"

#include <sstream>

namespace lantaro::golden {

namespace {

const nlohmann::ordered_json* Find(const nlohmann::ordered_json& root, const std::string& path) {
    const nlohmann::ordered_json* node = &root;
    std::istringstream parts(path);
    // Goes down one dotted part at a time: for squares.1 the object yields squares and the array
    // its element 1. In an array a part must be all digits and below the size, otherwise there is
    // no such field.
    for (std::string part; std::getline(parts, part, '.');) {
        if (node->is_object() && node->contains(part)) {
            node = &(*node)[part];
        } else if (node->is_array() && !part.empty() &&
                   part.find_first_not_of("0123456789") == std::string::npos &&
                   std::stoul(part) < node->size()) {
            node = &(*node)[std::stoul(part)];
        } else {
            return nullptr;
        }
    }
    return node;
}

bool Holds(const nlohmann::ordered_json& got, const std::string& op,
           const nlohmann::ordered_json& value) {
    if (op == "==") {
        return got == value;
    }
    // Ordering needs numbers on both sides, so `state >= 1` on a string is simply false.
    if (!got.is_number() || !value.is_number()) {
        return false;
    }
    return op == ">=" ? got.get<double>() >= value.get<double>()
                      : got.get<double>() <= value.get<double>();
}

}  // namespace

std::string Claim::Text() const {
    return path + " " + op + " " + value.dump();
}

std::optional<std::string> ParseClaim(const std::string& text, Claim& claim) {
    std::istringstream in(text);
    std::string rest;
    in >> claim.path >> claim.op;
    // Takes the whole rest of the line, since a value such as "1 6" holds spaces.
    std::getline(in >> std::ws, rest);
    if (claim.path.empty() || (claim.op != "==" && claim.op != ">=" && claim.op != "<=")) {
        return "a claim reads PATH OP VALUE with OP one of == >= <=";
    }
    // With exceptions off, bad JSON comes back as a discarded value. A bare word like Win is
    // refused this way; it needs its quotes.
    claim.value = nlohmann::ordered_json::parse(rest, nullptr, false);
    if (claim.value.is_discarded()) {
        return "the claim's value \"" + rest + "\" is not JSON";
    }
    return std::nullopt;
}

std::optional<std::string> CheckClaim(const Claim& claim, const nlohmann::ordered_json& result) {
    const nlohmann::ordered_json* got = Find(result, claim.path);
    if (!got) {
        return std::string("there is no such field");
    }
    if (Holds(*got, claim.op, claim.value)) {
        return std::nullopt;
    }
    return "it is " + got->dump();
}

}  // namespace lantaro::golden
