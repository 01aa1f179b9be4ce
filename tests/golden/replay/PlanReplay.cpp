/*
 * Replays the runs of one plan, checks their claims and compares them with the stored results.
 * ReplayAndCompare handles one run, writes what it finds to Findings and takes each result it has
 * compared out of the stored set; ReplayPlan reports the entries left over. The counts of broken
 * and moved then decide whether the plan fails, is stored anew or passes.
 */
#include "PlanReplay.h"

#include <ostream>
#include <sstream>
#include <vector>

#include "GoldenPlan.h"
#include "JsonDiff.h"
#include "RunReplay.h"
#include "StoredResults.h"

namespace lantaro::golden {

namespace {

// What the replay of one plan found, told line by line.
struct Findings {
    std::ostringstream lines;
    int broken = 0;  // runs that failed or do not show what they claim
    int moved = 0;   // runs whose result differs from the stored one, or has none
};

// Replays one run into `result`; false when it failed. Claims and differences go to `findings`.
bool ReplayAndCompare(const GoldenRun& run, const std::string& planName, StoredResults& stored,
                      nlohmann::ordered_json& result, Findings& findings) {
    const std::string where = planName + ": run \"" + run.id + "\": ";
    if (auto fault = ReplayRun(run, result)) {
        findings.lines << where << *fault << "\n";
        ++findings.broken;
        return false;
    }
    for (const Claim& claim : run.claims) {
        // An untrue claim does not end the check, so the other claims and the comparison are still
        // told.
        if (auto untrue = CheckClaim(claim, result)) {
            findings.lines << where << "claims " << claim.Text() << ", but " << *untrue << "\n";
            ++findings.broken;
        }
    }
    const auto before = stored.byRun.find(run.id);
    if (before == stored.byRun.end()) {
        findings.lines << where << "has no stored result\n";
        // A new run counts as moved: it fails a plain replay but not an update.
        ++findings.moved;
        return true;
    }
    const std::vector<std::string> differences = DiffJson(before->second, result);
    for (const std::string& line : differences) {
        findings.lines << where << line << "\n";
    }
    // Counts the run once, however many of its fields differ.
    findings.moved += differences.empty() ? 0 : 1;
    // Must come after the comparison, which still reads the entry through this iterator.
    stored.byRun.erase(before);
    return true;
}

}  // namespace

bool ReplayPlan(const std::filesystem::path& plan, const std::filesystem::path& data, bool update,
                std::ostream& out, std::ostream& err) {
    // Folder and stem tell plans of the same file name apart: golden/sim/p.plan is called sim/p.
    const std::string name = (plan.parent_path().filename() / plan.stem()).string();
    std::filesystem::path storedFile = plan;
    storedFile.replace_extension(".jsonl");
    std::vector<GoldenRun> runs;
    StoredResults stored;
    // A fault in the plan or in the stored file ends the work before any run is replayed.
    std::optional<std::string> fault = ReadPlan(plan, data, runs);
    if (!fault) {
        fault = ReadStoredResults(storedFile, stored);
    }
    if (fault) {
        err << *fault << "\n";
        return false;
    }
    Findings findings;
    std::vector<nlohmann::ordered_json> results;
    for (const GoldenRun& run : runs) {
        nlohmann::ordered_json result;
        if (ReplayAndCompare(run, name, stored, result, findings)) {
            // Kept in plan order, which is the order they are handed over for storing.
            results.push_back(std::move(result));
        }
    }
    for (const auto& [id, result] : stored.byRun) {
        findings.lines << name << ": run \"" << id << "\" is stored but no longer planned\n";
        ++findings.moved;
    }
    // One write per plan, so that plans replayed side by side do not mix their lines.
    err << findings.lines.str();
    // Stands before the update branch, so a failed run or an untrue claim leaves the stored file
    // untouched even with update.
    if (findings.broken > 0) {
        err << name << ": " << findings.broken << " runs failed or broke their claims\n";
        return false;
    }
    if (update) {
        if (!WriteStoredResults(storedFile, results)) {
            err << storedFile.string() << ": cannot be written\n";
            return false;
        }
        out << storedFile.string() << ": " << results.size() << " runs stored, " << findings.moved
            << " of them moved\n";
        return true;
    }
    // Reached only without update, where a difference is a failure; an update merely mentions the
    // count.
    if (findings.moved > 0) {
        err << name << ": " << findings.moved << " of " << runs.size() << " runs differ from "
            << storedFile.string() << "; after an intended change run scripts/golden.sh --update\n";
        return false;
    }
    out << name << ": " << runs.size() << " runs as stored\n";
    return true;
}

}  // namespace lantaro::golden
