/*
 * Rebakes the media whose inputs have changed since the last run, going by a ledger of
 * fingerprints and written files. bakeMedia plans the jobs, compares them with the ledger, runs
 * those that are due and then deletes files that no entry lists any more. The ledger is saved
 * twice: before baking, with the due jobs marked as not done, and at the end with the results.
 * Planning comes first, so a failure there leaves ledger and output untouched.
 */
#include "Bakery.h"

#include "Atlas.h"
#include "BitmapFont.h"
#include "Parallel.h"
#include "Sound.h"
#include "Xml.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace bake {
namespace {

struct Entry {
    std::string fingerprint;
    Paths files;
};

/// By job name.
using Ledger = std::map<std::string, Entry>;

// A ledger that is missing or cannot be parsed reads as empty: the jobs then count as new, and no
// old files are known to remove.
Ledger loadLedger(const fs::path& file) {
    Ledger ledger;
    pugi::xml_document document;
    if (!document.load_file(file.c_str()))
        return ledger;
    for (const auto job : document.child("ledger").children()) {
        Entry& entry = ledger[job.attribute("name").value()];
        entry.fingerprint = job.attribute("fingerprint").value();
        for (const auto written : job.children())
            entry.files.emplace_back(written.child_value());
    }
    return ledger;
}

void saveLedger(const Ledger& ledger, const fs::path& file) {
    pugi::xml_document document;
    auto root = document.append_child("ledger");
    for (const auto& [name, entry] : ledger) {
        auto job = root.append_child("job");
        job.append_attribute("name") = name.c_str();
        job.append_attribute("fingerprint") = entry.fingerprint.c_str();
        for (const fs::path& written : entry.files)
            job.append_child("file").text() = written.c_str();
    }
    writeFile(file, toText(document));
}

// Files are compared across all jobs, so one that moves from one job to another stays.
void removeStaleFiles(const Ledger& before, const Ledger& after, const fs::path& output) {
    std::set<fs::path> current;
    for (const auto& [name, entry] : after)
        current.insert(entry.files.begin(), entry.files.end());
    for (const auto& [name, entry] : before)
        for (const fs::path& file : entry.files)
            if (!current.contains(file))
                fs::remove(output / file);
}

Job copyJob(const fs::path& sources, const std::string& folder) {
    Paths files;
    Fingerprint inputs;
    for (const fs::path& file : filesIn(sources / folder)) {
        files.push_back(file.lexically_relative(sources));
        // The path counts as well as the contents, so renaming a file also makes the job due.
        inputs.add(files.back().string()).add(readFile(file));
    }
    return {folder, inputs, [=](const fs::path& output) {
                for (const fs::path& file : files)
                    writeFile(output / file, readFile(sources / file));
                return files;
            }};
}

Jobs planJobs(const fs::path& sources) {
    Jobs jobs = atlasJobs(sources / "pictures");
    std::ranges::move(fontJobs(sources / "fonts"), std::back_inserter(jobs));
    std::ranges::move(soundJobs(sources / "audio"), std::back_inserter(jobs));
    for (const char* folder : {"levels", "lang", "particles"})
        jobs.push_back(copyJob(sources, folder));
    return jobs;
}

bool isUpToDate(const Entry& entry, const Job& job, const fs::path& output) {
    const auto exists = [&](const fs::path& file) { return fs::exists(output / file); };
    return entry.fingerprint == job.inputs.text() && std::ranges::all_of(entry.files, exists);
}

/// Runs the jobs in parallel, and enters those that succeed in the ledger.
Report runJobs(const std::vector<const Job*>& jobs, const fs::path& output, Ledger& ledger) {
    Report report;
    std::mutex mutex;
    parallelFor(jobs.size(), [&](std::size_t i) {
        const Job& job = *jobs[i];
        try {
            Paths files = job.run(output);
            const std::scoped_lock lock(mutex);
            // The fingerprint was taken at planning, so a source edited during the bake differs at
            // the next run and is baked again.
            ledger[job.name] = {job.inputs.text(), std::move(files)};
            report.baked.push_back(job.name);
        } catch (const std::exception& error) {
            // The job's entry stays as bakeMedia left it: without a fingerprint, so that it is due
            // again, but with the old file list, so that removeStaleFiles spares those files.
            const std::scoped_lock lock(mutex);
            report.errors.emplace_back(error.what());
        }
    });
    std::ranges::sort(report.baked);
    return report;
}

} // namespace

Report bakeMedia(const Order& order) {
    Jobs jobs;
    try {
        jobs = planJobs(order.sources);
    } catch (const std::exception& error) {
        return {{}, {error.what()}};
    }

    const Ledger before = loadLedger(order.ledger);
    Ledger after;
    std::vector<const Job*> due;
    for (Job& job : jobs) {
        job.inputs.add(order.bakerVersion);
        Entry& entry = after[job.name] = before.contains(job.name) ? before.at(job.name) : Entry{};
        if (!isUpToDate(entry, job, order.output)) {
            entry.fingerprint.clear();
            // These pointers lead into `jobs`, which must not grow from here on.
            due.push_back(&job);
        }
    }

    // Should this run be interrupted, half-written files must not count as baked.
    Ledger meanwhile = after;
    // insert leaves existing entries alone and adds just the jobs no longer planned. With A and B
    // before and A and C now, B is added, so its files are still known if the run stops before
    // removing them.
    meanwhile.insert(before.begin(), before.end());
    saveLedger(meanwhile, order.ledger);

    Report report = runJobs(due, order.output, after);
    // Must come before the final save, which forgets the dropped jobs and with them their files.
    removeStaleFiles(before, after, order.output);
    saveLedger(after, order.ledger);
    return report;
}

} // namespace bake
