// `brindlemoor sim`: seeded bot runs in parallel processes, each with its own data folder,
// gathered into runs.csv, summary.md and the two plots.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "app/commands.h"
#include "app/content_folder.h"
#include "app/decimal_number.h"
#include "app/sim/sim_plot.h"
#include "app/sim/sim_report.h"
#include "engine/storage/files.h"
#include "game/bot/run_tally.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct SimOptions {
    std::vector<std::string> policies{"casual"};
    int seeds = 32;
    int minutes = 120;
    int jobs = 0;  // one per core
    std::string out = "sim";
    std::string content_dir = DefaultContentFolder();
};

struct Job {
    std::string policy;
    uint32_t seed = 0;
    fs::path folder;                 // its data folder, rows and output live here
    std::vector<std::string> lines;  // the rows it wrote, read once it has finished
    std::vector<sim::Row> rows;      // the same, parsed
};

// The run of one job as a child process of this same program, its output kept in its folder.
pid_t Start(const Job& job, const SimOptions& options) {
    fs::create_directories(job.folder / "data");
    const std::string seconds = std::to_string(options.minutes * 60);
    const std::string seed = std::to_string(job.seed);
    const std::string data = (job.folder / "data").string();
    const std::string rows = (job.folder / "rows.csv").string();
    const std::string output = (job.folder / "output.txt").string();
    std::vector<std::string> args{
        "brindlemoor", "run",    "--headless", "--bot",         job.policy,
        "--seed",      seed,     "--seconds",  seconds,         "--data-dir",
        data,          "--rows", rows,         "--content-dir", options.content_dir};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The child's output goes to its folder; this program runs itself again.
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0 && dup2(out, 1) >= 0 && dup2(out, 2) >= 0)
            execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    return child;
}

// The rows a finished job wrote, header left out.
void ReadRows(Job& job) {
    std::ifstream in(job.folder / "rows.csv");
    for (std::string line; std::getline(in, line);)
        if (const auto row = sim::ParseRow(line)) {
            job.lines.push_back(line);
            job.rows.push_back(*row);
        }
}

int Simulate(const SimOptions& options) {
    const fs::path out = options.out;
    std::error_code error;
    fs::remove_all(out / "runs", error);
    fs::create_directories(out / "runs", error);
    if (error) {
        std::fprintf(stderr, "--out: cannot make '%s'\n", options.out.c_str());
        return 1;
    }
    std::vector<Job> jobs;
    for (const std::string& policy : options.policies)
        for (int seed = 1; seed <= options.seeds; ++seed)
            jobs.push_back({policy, static_cast<uint32_t>(seed),
                            out / "runs" / (policy + "-" + std::to_string(seed))});

    const size_t parallel = static_cast<size_t>(
        options.jobs > 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency()));
    std::map<pid_t, size_t> running;
    size_t next = 0, done = 0, failed = 0;
    while (done < jobs.size()) {
        while (next < jobs.size() && running.size() < parallel) {
            const pid_t child = Start(jobs[next], options);
            if (child < 0) {
                std::fprintf(stderr, "cannot start the run of seed %u\n", jobs[next].seed);
                ++failed, ++done;
            } else {
                running[child] = next;
            }
            ++next;
        }
        if (running.empty()) continue;
        int status = 0;
        const pid_t child = waitpid(-1, &status, 0);
        const auto found = running.find(child);
        if (found == running.end()) continue;
        Job& job = jobs[found->second];
        running.erase(found);
        ++done;
        const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!ok) ++failed;
        ReadRows(job);
        const sim::Row* last = job.rows.empty() ? nullptr : &job.rows.back();
        std::printf("[%zu/%zu] %s seed %u: %s\n", done, jobs.size(), job.policy.c_str(), job.seed,
                    !ok    ? ("failed, see " + (job.folder / "output.txt").string()).c_str()
                    : last ? ("level " + std::to_string(last->level) + " at minute " +
                              std::to_string(last->minute))
                                 .c_str()
                           : "no rows");
        std::fflush(stdout);
    }

    // Gathered in job order, so the same seeds give the same file however the runs finished.
    std::string csv = std::string(bot::RunTally::Header()) + "\n";
    std::vector<sim::Row> rows;
    for (const Job& job : jobs) {
        for (const std::string& line : job.lines) csv += line + "\n";
        rows.insert(rows.end(), job.rows.begin(), job.rows.end());
    }
    const bool written =
        engine::files::WriteText((out / "runs.csv").string(), csv) &&
        engine::files::WriteText((out / "summary.md").string(), sim::Summary(rows)) &&
        engine::files::WriteText((out / "bands.csv").string(), sim::Bands(rows)) &&
        engine::files::WriteText((out / "plot.gp").string(), sim::PlotScript(options.policies));
    if (!written) {
        std::fprintf(stderr, "cannot write the results into '%s'\n", options.out.c_str());
        return 1;
    }
    if (const engine::Result<void> plotted = sim::DrawPlots(options.out); !plotted) {
        std::fprintf(stderr, "%s\n", plotted.error.c_str());
        return 1;
    }
    std::printf("wrote %s/runs.csv, summary.md, levels.png, coins.png\n", options.out.c_str());
    if (failed) std::fprintf(stderr, "%zu of %zu runs failed\n", failed, jobs.size());
    return failed ? 1 : 0;
}

}  // namespace

void AddSimCommand(CLI::App& cli, std::function<int()>& run) {
    static SimOptions options;
    auto* command = cli.add_subcommand("sim", "Seeded bot runs in parallel, summed up and plotted");
    command
        ->add_option("--policy", options.policies, "Bot policies, comma-separated (default casual)")
        ->delimiter(',')
        ->check(CLI::IsMember({"idle", "casual", "expert"}));
    command->add_option("--seeds", options.seeds, "Runs per policy, seeds 1 … N (default 32)")
        ->transform(DecimalNumber())
        ->check(CLI::Range(1, 10000));
    command->add_option("--minutes", options.minutes, "Game minutes per run (default 120)")
        ->transform(DecimalNumber())
        ->check(CLI::Range(1, 6000));
    command->add_option("--jobs", options.jobs, "Runs at a time (default one per core)")
        ->transform(DecimalNumber())
        ->check(CLI::Range(1, 1024));
    command->add_option("--out", options.out, "Folder of the results (default sim)")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    command->add_option("--content-dir", options.content_dir, "Folder of the game's content")
        ->check(CLI::ExistingDirectory);
    command->callback([&run] { run = [] { return Simulate(options); }; });
}

}  // namespace app
