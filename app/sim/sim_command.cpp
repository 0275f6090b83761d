// `brindlemoor sim`: seeded bot runs in parallel processes, each with its own data folder,
// gathered into runs.csv, summary.md and the two plots.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
    int day_minutes = 0;  // 0: one sitting; else days of this many minutes with nights between
};

// A night away: the longest absence the game credits.
constexpr int kNightSeconds = 8 * 60 * 60;

struct Job {
    std::string policy;
    uint32_t seed = 0;
    fs::path folder;             // its data folder, rows and output live here
    int day = 0;                 // the day being played, from 0
    std::vector<sim::Row> rows;  // the rows of the days played, counts running on over them
};

// Game minutes of one day of the run (the whole run without nights).
int DayMinutes(const SimOptions& options) {
    return options.day_minutes > 0 ? std::min(options.day_minutes, options.minutes)
                                   : options.minutes;
}
int Days(const SimOptions& options) {
    const int day = DayMinutes(options);
    return (options.minutes + day - 1) / day;
}

// The run of one job as a child process of this same program, its output kept in its folder.
// Every day after the first starts the next morning: as if a night had passed since the save.
pid_t Start(const Job& job, const SimOptions& options) {
    fs::create_directories(job.folder / "data");
    const int day = DayMinutes(options);
    const std::string seconds = std::to_string(std::min(day, options.minutes - job.day * day) * 60);
    const std::string seed = std::to_string(job.seed);
    const std::string data = (job.folder / "data").string();
    const std::string rows = (job.folder / "rows.csv").string();
    const std::string output = (job.folder / "output.txt").string();
    std::vector<std::string> args{
        "brindlemoor", "run",    "--headless", "--bot",         job.policy,
        "--seed",      seed,     "--seconds",  seconds,         "--data-dir",
        data,          "--rows", rows,         "--content-dir", options.content_dir};
    if (job.day > 0) args.insert(args.end(), {"--away", std::to_string(kNightSeconds)});
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The child's output goes to its folder; this program runs itself again.
        const int out =
            open(output.c_str(), O_WRONLY | O_CREAT | (job.day > 0 ? O_APPEND : O_TRUNC), 0644);
        if (out >= 0 && dup2(out, 1) >= 0 && dup2(out, 2) >= 0)
            execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    return child;
}

// The rows a finished day wrote, header left out: its minutes and counts go on from the days
// before it.
void ReadRows(Job& job, const SimOptions& options) {
    const sim::Row before = job.rows.empty() ? sim::Row{} : job.rows.back();
    const int minutes = job.day * DayMinutes(options);
    std::ifstream in(job.folder / "rows.csv");
    for (std::string line; std::getline(in, line);)
        if (auto row = sim::ParseRow(line)) {
            row->minute += minutes;
            row->kills += before.kills;
            row->deaths += before.deaths;
            row->boss_attempts += before.boss_attempts;
            row->boss_wins += before.boss_wins;
            row->away_coins += before.away_coins;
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
        const size_t index = found->second;
        running.erase(found);
        bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ReadRows(job, options);
        if (ok && job.day + 1 < Days(options)) {
            ++job.day;
            if (const pid_t next_day = Start(job, options); next_day >= 0) {
                running[next_day] = index;
                continue;
            }
            ok = false;  // the next day could not start
        }
        ++done;
        if (!ok) ++failed;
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
        for (const sim::Row& row : job.rows) csv += sim::FormatRow(row) + "\n";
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
    command
        ->add_option("--day-minutes", options.day_minutes,
                     "Play in days of this many game minutes, each followed by an 8-hour night")
        ->check(CLI::Range(1, 6000));
    command->callback([&run] { run = [] { return Simulate(options); }; });
}

}  // namespace app
