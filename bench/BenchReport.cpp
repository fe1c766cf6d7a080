/*
 * Turns the runner's measurements into the markdown report: a header on the machine and the
 * command, one table per workload with each tool's median, rate, peak memory and ratios, then a
 * table of targets. Median gives each tool's figure. FasterBaseline and Rsync choose the figure
 * the project's rows and targets are divided by. The targets table only holds targets whose inputs
 * all ran, so a run narrowed with --only gets a shorter list.
 */
#include <algorithm>
#include <cstdio>

#include "bench/Bench.h"

namespace twindir::bench {

namespace {

// Rounds to the given number of decimals through printf's "%.*f"; Fixed(1.2345, 2) gives "1.23".
std::string Fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Rounds half up to a whole number, then puts a comma before each group of three digits from the
// right: 1234567.6 becomes "1234568", then a comma at 4 gives "1234,568" and one at 1 gives
// "1,234,568".
std::string Thousands(double value) {
  std::string digits = std::to_string(static_cast<long long>(value + 0.5));
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

bool IsHeadless(const Measurement& m) { return m.headless_scenario; }
bool IsRsyncWrittenThrough(const Measurement& m) { return m.kind == ToolKind::RsyncWrittenThrough; }
bool IsQt(const Measurement& m) { return m.qt_scenario; }
// The engine run is the project's tool that goes through neither scenario runner.
bool IsEngine(const Measurement& m) {
  return m.kind == ToolKind::Project && !m.headless_scenario && !m.qt_scenario;
}

// The project's figure a target is judged on: the run through
// twindir-scenario, or the engine alone where the runner was not built.
const Measurement* ProjectRun(const WorkloadResult& r) {
  const Measurement* headless = r.Find(IsHeadless);
  return headless ? headless : r.Find(IsEngine);
}

// Gives null for a workload that did not run, for example one left out by --only.
const WorkloadResult* ById(const std::vector<WorkloadResult>& results, const std::string& id) {
  for (const WorkloadResult& r : results) {
    if (r.workload.id == id) return &r;
  }
  return nullptr;
}

// The figure and limit are kept as the text the targets table prints.
struct Target {
  std::string what;
  std::string figure;
  std::string limit;
  bool met = false;
};

// A figure of 0 or less means a measurement is missing, so no target is added. A project median of
// 0.6 s against rsync's 1.5 s gives "0.40×" against "≤ 0.50×", which is met.
void AddRatioTarget(std::vector<Target>& targets, const std::string& what, double figure,
                    double limit, bool at_most) {
  if (figure <= 0) return;
  targets.push_back({what, Fixed(figure, 2) + "×", (at_most ? "≤ " : "≥ ") + Fixed(limit, 2) + "×",
                     at_most ? figure <= limit : figure >= limit});
}

std::vector<Target> Targets(const std::vector<WorkloadResult>& results) {
  std::vector<Target> targets;
  for (const std::string id : {"a", "b"}) {
    const WorkloadResult* r = ById(results, id);
    const Measurement* project = r ? ProjectRun(*r) : nullptr;
    if (!project) continue;
    const std::string who = "(" + id + ") " + project->tool;
    const char* rsync = r->Find(IsRsyncWrittenThrough) ? " / rsync --fsync" : " / rsync";
    if (r->Rsync() > 0)
      AddRatioTarget(targets, who + rsync, project->Median() / r->Rsync(), 0.5, true);
    if (r->FasterBaseline() > 0) {
      AddRatioTarget(targets, who + " / faster baseline", project->Median() / r->FasterBaseline(),
                     1.3, true);
    }
  }
  // The ratio is turned round, baseline over project, so it reads as throughput and must be at
  // least 0.9: a baseline of 2.0 s against the project's 2.1 s gives 0.95, which is met.
  if (const WorkloadResult* c = ById(results, "c");
      c && ProjectRun(*c) && c->FasterBaseline() > 0) {
    const Measurement* project = ProjectRun(*c);
    AddRatioTarget(targets, "(c) " + project->tool + " throughput / baseline's",
                   c->FasterBaseline() / project->Median(), 0.9, false);
  }
  const WorkloadResult* a = ById(results, "a");
  const WorkloadResult* d = ById(results, "d");
  // Compares the cost per name, so the larger tree may cost at most 1.2 times as much per file:
  // (a) at 0.5 s for 100,000 names is 5 µs, (d) at 3 s for 500,000 names is 6 µs, giving 1.20,
  // which is just met.
  if (a && d && ProjectRun(*a) && ProjectRun(*d)) {
    const double per_file_a = ProjectRun(*a)->Median() / static_cast<double>(a->names);
    const double per_file_d = ProjectRun(*d)->Median() / static_cast<double>(d->names);
    AddRatioTarget(targets, "(d) " + ProjectRun(*d)->tool + " cost per file / (a)'s",
                   per_file_d / per_file_a, 1.2, true);
  }
  if (d) {
    if (const Measurement* headless = d->Find(IsHeadless)) {
      // The peak is kept in KiB, so 65,536 KiB is 64.0 MiB, which fails the limit.
      const double mib = static_cast<double>(headless->peak_kib) / 1024;
      targets.push_back(
          {"(d) " + headless->tool + " peak memory", Fixed(mib, 1) + " MiB", "< 64 MiB", mib < 64});
    }
  }
  if (a) {
    const Measurement* qt = a->Find(IsQt);
    const Measurement* headless = a->Find(IsHeadless);
    if (qt && headless)
      AddRatioTarget(targets, "(a) " + qt->tool + " / headless", qt->Median() / headless->Median(),
                     1.1, true);
  }
  // Each headless start-up run gets its own target, judged on its median alone.
  if (const WorkloadResult* s = ById(results, "s")) {
    for (const Measurement& m : s->tools) {
      if (!m.headless_scenario) continue;
      targets.push_back({"(s) " + m.tool + ", 500 folders", Fixed(m.Median(), 3) + " s", "< 0.2 s",
                         m.Median() < 0.2});
    }
  }
  return targets;
}

}  // namespace

// With an even count it averages the two middle values: {3, 1, 4, 2} sorts to 1, 2, 3, 4, mid is
// 2, and the result is (2 + 3) / 2 = 2.5. With no runs it gives 0, which the targets treat as
// missing.
double Measurement::Median() const {
  if (seconds.empty()) return 0;
  std::vector<double> sorted = seconds;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t mid = sorted.size() / 2;
  return sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

// Returns the first match in the order the tools were added, or null.
const Measurement* WorkloadResult::Find(bool (*which)(const Measurement&)) const {
  for (const Measurement& m : tools) {
    if (which(m)) return &m;
  }
  return nullptr;
}

// Takes the smaller median of the baselines, so the project is held against the faster of the open
// and fstatat variants.
double WorkloadResult::FasterBaseline() const {
  double best = 0;
  for (const Measurement& m : tools) {
    if (m.kind == ToolKind::Baseline && (best == 0 || m.Median() < best)) best = m.Median();
  }
  return best;
}

// The written-through rsync wins as soon as it is found, wherever it stands in the list. Otherwise
// the first plain rsync's median is used.
double WorkloadResult::Rsync() const {
  double plain = 0;
  for (const Measurement& m : tools) {
    if (m.kind == ToolKind::RsyncWrittenThrough) return m.Median();
    if (m.kind == ToolKind::Rsync && plain == 0) plain = m.Median();
  }
  return plain;
}

std::string Report(const std::vector<WorkloadResult>& results, const MachineFacts& machine,
                   const std::string& command, int runs) {
  std::string out;
  out += "Machine: " + machine.cpu + ", " + std::to_string(machine.cores) + " cores, Linux " +
         machine.kernel + ", trees on " + machine.file_system + "; " + machine.rsync_version +
         ". " + machine.date + ", load " + Fixed(machine.load_before, 2) + " before, " +
         Fixed(machine.load_after, 2) + " after.\n";
  out += "Command: `" + command + "`; medians of " + std::to_string(runs) +
         " timed runs after one warm-up, tools interleaved, each run from a reset tree and checked "
         "after. "
         "Peak memory is the kernel's maximum resident size of the process (`true` shows " +
         Fixed(static_cast<double>(machine.floor_kib) / 1024, 1) + " MiB).\n\n";
  for (const WorkloadResult& r : results) {
    // A workload counts as a copy workload when bytes are copied and more than half of its names
    // are copied, as when every file is newer on one side. Its rate column is then MB/s copied
    // rather than names/s.
    const bool copies =
        r.bytes > 0 && r.copies * 2 > r.names;  // a copy workload: throughput counts
    // A start-up workload is told by its first tool, and its heading leaves out the counts of
    // names and copies.
    const bool startup = !r.tools.empty() && r.tools.front().startup_only;
    out += "**(" + r.workload.id + ")** " + r.workload.description +
           (startup ? std::string()
                    : ": " + Thousands(static_cast<double>(r.names)) + " names, " +
                          Thousands(static_cast<double>(r.copies)) + " copies per run") +
           "\n\n";
    out += std::string("| tool | median s | ") + (copies ? "MB/s copied" : "names/s") +
           " | peak MiB | × faster baseline | × rsync |\n|---|---:|---:|---:|---:|---:|\n";
    for (const Measurement& m : r.tools) {
      const double median = m.Median();
      const double rate = copies ? static_cast<double>(r.bytes) / 1e6 / median
                                 : static_cast<double>(r.names) / median;
      // Ratio columns are filled only for the project's own update runs; baselines, rsync and
      // start-up runs leave them blank.
      const bool ratios = m.kind == ToolKind::Project && !m.startup_only;
      out += "| " + m.tool + " | " + Fixed(median, 3) + " | " +
             (m.startup_only ? "" : Thousands(rate)) + " | " +
             Fixed(static_cast<double>(m.peak_kib) / 1024, 1) + " | " +
             (ratios && r.FasterBaseline() > 0 ? Fixed(median / r.FasterBaseline(), 2) : "") +
             " | " + (ratios && r.Rsync() > 0 ? Fixed(median / r.Rsync(), 2) : "") + " |\n";
    }
    out += "\n";
  }
  const std::vector<Target> targets = Targets(results);
  if (!targets.empty()) {
    out += "| target | measured | limit | met |\n|---|---:|---:|:---:|\n";
    for (const Target& t : targets)
      out += "| " + t.what + " | " + t.figure + " | " + t.limit + " | " +
             (t.met ? "yes" : "**no**") + " |\n";
  }
  return out;
}

}  // namespace twindir::bench
