/*
 * Turns source files and manifest entries into jobs, drops those that clash, and runs the stale
 * ones on several threads. A job is stale when the fingerprint of its recipe and the tool version
 * differs from the ledger's, or when an output is missing. Outputs that the old ledger lists but
 * no job accounts for are then deleted, and a new ledger is written. Mistakes in entries are
 * gathered as problems while the other jobs go on.
 */
#include "tools/art/Builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "tools/art/Kinds.h"

namespace art {
namespace {

namespace fs = std::filesystem;

/// From an output's name to the fingerprint of its recipe.
using Ledger = std::map<std::string, std::string>;

std::vector<fs::path> filesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory order is unspecified. Sorting fixes the order of manifests, and with it which of two
  // clashing jobs wins. A missing folder simply gives no files.
  std::ranges::sort(files);
  return files;
}

void addCopies(const fs::path& folder, std::vector<Job>& jobs) {
  for (const fs::path& file : filesBelow(folder)) {
    const std::string bytes = readFile(file);
    // The bytes serve as both recipe and result, so a changed file gets a new fingerprint.
    jobs.push_back(
        {file, {file.lexically_relative(folder)}, bytes, [bytes] { return std::vector{bytes}; }});
  }
}

void addManifests(const fs::path& folder, std::vector<Job>& jobs,
                  std::vector<std::string>& problems) {
  Manifest manifest(problems);
  for (const fs::path& file : filesBelow(folder)) {
    if (file.extension() == ".txt") manifest.read(file.string(), readFile(file));
  }
  // Entries become jobs only after all the manifests have been read.
  for (const Entry& entry : manifest.entries()) {
    try {
      jobs.push_back(jobFor(entry, folder / "armatures"));
    } catch (const Mistake& mistake) {
      problems.push_back(fmt::format("{}: {}", entry.place, mistake.what()));
    }
  }
}

/// The jobs but those that name an output of an earlier one.
std::vector<Job> withoutClashes(std::vector<Job> jobs, std::vector<std::string>& problems) {
  std::map<std::string, std::string> places;
  std::vector<Job> kept;
  for (Job& job : jobs) {
    // `emplace` fails if the name is taken and keeps the earlier place, which the message then
    // quotes. Copied files come first in the list, so they win over pictures.
    const auto clash = std::ranges::find_if(job.outputs, [&](const std::string& name) {
      return !places.emplace(name, job.place).second;
    });
    if (clash == job.outputs.end()) {
      kept.push_back(std::move(job));
    } else {
      problems.push_back(
          fmt::format("{}: {} is already made by {}", job.place, *clash, places[*clash]));
    }
  }
  return kept;
}

Ledger readLedger(const fs::path& file) {
  Ledger ledger;
  if (!fs::exists(file)) return ledger;
  for (const std::string& line : split(readFile(file), '\n')) {
    const auto fields = split(line, '\t');
    if (fields.size() == 2) ledger[fields[0]] = fields[1];
  }
  return ledger;
}

void writeLedger(const fs::path& file, const Ledger& ledger) {
  std::string text;
  for (const auto& [name, fingerprint] : ledger) text += fmt::format("{}\t{}\n", name, fingerprint);
  writeFile(file, text);
}

void forEachInParallel(const std::vector<Job>& jobs, const std::function<void(const Job&)>& work) {
  // The shared counter hands each index to one worker. `next` is declared before the workers,
  // whose destructors join, so it outlives them and the function returns only when all jobs are
  // done. An exception that leaves `work` would end the program.
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t i = next++; i < jobs.size(); i = next++) work(jobs[i]);
    });
  }
}

// Every output must be known and present, so losing one file of a pair remakes both.
bool isFresh(const Job& job, const std::string& fingerprint, const Ledger& ledger,
             const fs::path& output) {
  return std::ranges::all_of(job.outputs, [&](const std::string& name) {
    const auto known = ledger.find(name);
    return known != ledger.end() && known->second == fingerprint && fs::exists(output / name);
  });
}

int run(const Job& job, const fs::path& output) {
  int written = 0;
  // The results are matched to `outputs` by position.
  for (const std::string& bytes : job.make()) writeFile(output / job.outputs[written++], bytes);
  return written;
}

}  // namespace

BuildResult build(const fs::path& source, const fs::path& output, const std::string& toolVersion) {
  BuildResult result;
  std::vector<Job> jobs;
  addCopies(source / "files", jobs);
  addManifests(source / "pictures", jobs, result.problems);
  jobs = withoutClashes(std::move(jobs), result.problems);

  // += appends without a separator, so "out" gives "out.ledger", next to the folder and not in it.
  const fs::path ledgerFile = fs::path(output) += ".ledger";
  const Ledger before = readLedger(ledgerFile);
  Ledger after;
  std::mutex lock;
  forEachInParallel(jobs, [&](const Job& job) {
    const std::string fingerprint =
        std::to_string(std::hash<std::string>()(toolVersion + job.recipe));
    try {
      // Drawing happens outside the lock, so jobs really overlap. `before` is only read and needs
      // none.
      const int written = isFresh(job, fingerprint, before, output) ? 0 : run(job, output);
      const std::scoped_lock held(lock);
      result.written += written;
      for (const std::string& name : job.outputs) after[name] = fingerprint;
    } catch (const std::runtime_error& error) {
      const std::scoped_lock held(lock);
      result.problems.push_back(fmt::format("{}: {}", job.place, error.what()));
    }
  });

  for (const auto& [name, fingerprint] : before) {
    // A failed job is absent from `after`, so its old outputs go too and the next build tries it
    // again. `remove` returns false for a file already gone, which is then not counted.
    if (!after.contains(name) && fs::remove(output / name)) ++result.removed;
  }
  writeLedger(ledgerFile, after);

  // The members of a family share their mistakes.
  std::ranges::sort(result.problems);
  // `unique` drops only neighbours, hence the sort, which also hides the order in which workers
  // finished.
  const auto repeats = std::ranges::unique(result.problems);
  result.problems.erase(repeats.begin(), repeats.end());
  return result;
}

}  // namespace art
