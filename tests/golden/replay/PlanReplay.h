#pragma once

#include <filesystem>
#include <iosfwd>

namespace lantaro::golden {

// Replays the runs of `plan` and compares each with its line in the stored results next to it
// (the plan's name with .jsonl), or with `update` stores them anew. Every fault, broken claim and
// difference goes to `err`, one line each: the plan, the run, the field, expected and got. True
// when there is none (with `update`: when no run failed or broke a claim).
bool ReplayPlan(const std::filesystem::path& plan, const std::filesystem::path& data, bool update,
                std::ostream& out, std::ostream& err);

}  // namespace lantaro::golden
