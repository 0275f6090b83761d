// `brindlemoor sim`: seeded bot runs in parallel processes, each with its own data folder,
// gathered into runs.csv, summary.md and the plots; or the same made again from a runs.csv.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "app/commands.h"
#include "app/content_folder.h"
#include "app/decimal_number.h"
#include "app/sim/sim_plot.h"
#include "app/sim/sim_report.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_hash.h"
#include "game/bot/bot.h"
#include "game/bot/run_tally.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct SimOptions {
    std::vector<std::string> policies{"casual"};
    int seeds = 32;
    uint32_t first_seed = 1;
    std::vector<uint32_t> seed_list;  // when given, these seeds instead of the count
    int minutes = 120;
    int jobs = 0;  // one per core
    std::string out = "sim";
    // One folder, or two tunings side by side (policies are then named policy@folder).
    std::vector<std::string> content_dirs{DefaultContentFolder()};
    int day_minutes = 0;  // 0: one sitting; else days of this many minutes with nights between
    std::string report;   // a folder of earlier runs to summarise again, without playing
};

std::vector<uint32_t> Seeds(const SimOptions& options) {
    if (!options.seed_list.empty()) return options.seed_list;
    std::vector<uint32_t> seeds;
    for (int i = 0; i < options.seeds; ++i) seeds.push_back(options.first_seed + i);
    return seeds;
}

// "seeds 1000-1063" for a run of seeds, else the list.
std::string SeedText(const std::vector<uint32_t>& seeds) {
    bool consecutive = true;
    for (size_t i = 1; i < seeds.size(); ++i) consecutive &= seeds[i] == seeds[i - 1] + 1;
    if (consecutive && seeds.size() > 1)
        return "seeds " + std::to_string(seeds.front()) + "-" + std::to_string(seeds.back());
    std::string text = seeds.size() == 1 ? "seed " : "seeds ";
    for (size_t i = 0; i < seeds.size(); ++i) text += (i ? "," : "") + std::to_string(seeds[i]);
    return text;
}

// The line every plot and the summary carry: what was run, on which build and content.
std::string Title(const SimOptions& options) {
    std::string title =
        SeedText(Seeds(options)) + ", " + std::to_string(options.minutes) + " game minutes";
    if (options.day_minutes > 0) title += " in days of " + std::to_string(options.day_minutes);
    title += ", build " BRINDLEMOOR_VERSION ", content";
    for (const std::string& folder : options.content_dirs)
        title += (options.content_dirs.size() > 1 ? " " + fs::path(folder).filename().string() + "="
                                                  : " ") +
                 engine::FolderHash(folder);
    return title;
}

// A night away: the longest absence the game credits.
constexpr int kNightSeconds = 8 * 60 * 60;

// A tuning's name in the rows: its folder's name, or its place when both have the same.
std::string TuningName(const std::vector<std::string>& folders, size_t index) {
    const auto name = [&](size_t i) {
        const fs::path path = fs::path(folders[i]).lexically_normal();
        return (path.has_filename() ? path : path.parent_path()).filename().string();
    };
    if (folders.size() > 1 && name(0) == name(1)) return std::to_string(index + 1);
    return name(index);
}

struct Job {
    std::string policy;  // the bot's policy
    std::string label;   // its name in the rows: the policy, or policy@tuning
    std::string content_dir;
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
    std::vector<std::string> args{"brindlemoor", "run",           "--headless",   "--bot",
                                  job.policy,    "--seed",        seed,           "--seconds",
                                  seconds,       "--data-dir",    data,           "--rows",
                                  rows,          "--content-dir", job.content_dir};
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
            row->coins_earned += before.coins_earned;
            row->coins_spent += before.coins_spent;
            row->ads_watched += before.ads_watched;
            row->ad_seconds += before.ad_seconds;
            row->boxes += before.boxes;
            row->boss_seconds += before.boss_seconds;
            row->policy = job.label;
            job.rows.push_back(*row);
        }
}

// The summary, the bands and the plots of these rows into `out`; false with a message printed.
bool WriteReport(const fs::path& out, const std::vector<sim::Row>& rows,
                 const std::vector<std::string>& labels, const std::string& title) {
    const std::string levels = sim::LevelBands(rows);
    // Before any run rose a level the plots per level have nothing to draw.
    const bool has_levels = std::count(levels.begin(), levels.end(), '\n') > 1;
    const bool written =
        engine::files::WriteText((out / "summary.md").string(), sim::Summary(rows, title)) &&
        engine::files::WriteText((out / "bands.csv").string(), sim::Bands(rows)) &&
        engine::files::WriteText((out / "level_bands.csv").string(), levels) &&
        engine::files::WriteText((out / "title.txt").string(), title + "\n") &&
        engine::files::WriteText((out / "plot.gp").string(),
                                 sim::PlotScript(labels, title, has_levels));
    if (!written) {
        std::fprintf(stderr, "cannot write the results into '%s'\n", out.string().c_str());
        return false;
    }
    if (const engine::Result<void> plotted = sim::DrawPlots(out.string()); !plotted) {
        std::fprintf(stderr, "%s\n", plotted.error.c_str());
        return false;
    }
    std::string files;
    for (const std::string& file : sim::PlotFiles(has_levels)) files += ", " + file;
    std::printf("wrote %s/summary.md%s\n", out.string().c_str(), files.c_str());
    return true;
}

// A folder of earlier runs summed up again: its runs.csv, titled as it was run.
int Report(const SimOptions& options) {
    const fs::path dir = options.report;
    const auto csv = engine::files::ReadText((dir / "runs.csv").string());
    if (!csv) {
        std::fprintf(stderr, "--report: no runs.csv in '%s'\n", options.report.c_str());
        return 1;
    }
    std::vector<sim::Row> rows;
    std::vector<std::string> labels;
    std::istringstream in(*csv);
    for (std::string line; std::getline(in, line);)
        if (auto row = sim::ParseRow(line)) {
            if (std::find(labels.begin(), labels.end(), row->policy) == labels.end())
                labels.push_back(row->policy);
            rows.push_back(std::move(*row));
        }
    if (rows.empty()) {
        std::fprintf(stderr, "--report: no rows in '%s/runs.csv'\n", options.report.c_str());
        return 1;
    }
    std::string title = engine::files::ReadText((dir / "title.txt").string()).value_or("");
    while (!title.empty() && title.back() == '\n') title.pop_back();
    return WriteReport(dir, rows, labels, title) ? 0 : 1;
}

int Simulate(const SimOptions& options) {
    if (!options.report.empty()) return Report(options);
    const fs::path out = options.out;
    std::error_code error;
    fs::remove_all(out / "runs", error);
    fs::create_directories(out / "runs", error);
    if (error) {
        std::fprintf(stderr, "--out: cannot make '%s'\n", options.out.c_str());
        return 1;
    }
    std::vector<Job> jobs;
    std::vector<std::string> labels;
    for (size_t tuning = 0; tuning < options.content_dirs.size(); ++tuning) {
        const std::string& content = options.content_dirs[tuning];
        std::string name = TuningName(options.content_dirs, tuning);
        for (const std::string& policy : options.policies) {
            const std::string label =
                options.content_dirs.size() > 1 ? policy + "@" + name : policy;
            labels.push_back(label);
            for (const uint32_t seed : Seeds(options))
                jobs.push_back({policy,
                                label,
                                content,
                                seed,
                                out / "runs" / (label + "-" + std::to_string(seed)),
                                0,
                                {}});
        }
    }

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
        std::printf("[%zu/%zu] %s seed %u: %s\n", done, jobs.size(), job.label.c_str(), job.seed,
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
    if (!engine::files::WriteText((out / "runs.csv").string(), csv)) {
        std::fprintf(stderr, "cannot write the results into '%s'\n", options.out.c_str());
        return 1;
    }
    if (!WriteReport(out, rows, labels, Title(options))) return 1;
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
        ->check(CLI::IsMember(bot::kPolicies));
    auto* seeds = command->add_option("--seeds", options.seeds, "Runs per policy (default 32)")
                      ->transform(DecimalNumber())
                      ->check(CLI::Range(1, 10000));
    command->add_option("--first-seed", options.first_seed, "The first of --seeds (default 1)")
        ->transform(DecimalNumber());
    command
        ->add_option("--seed-list", options.seed_list, "These seeds, comma-separated, not --seeds")
        ->delimiter(',')
        ->transform(DecimalNumber())
        ->excludes(seeds);
    // Up to a game year: days of play are what the long game is measured in.
    command->add_option("--minutes", options.minutes, "Game minutes per run (default 120)")
        ->transform(DecimalNumber())
        ->check(CLI::Range(1, 365 * 24 * 60));
    command->add_option("--jobs", options.jobs, "Runs at a time (default one per core)")
        ->transform(DecimalNumber())
        ->check(CLI::Range(1, 1024));
    command->add_option("--out", options.out, "Folder of the results (default sim)")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    command
        ->add_option("--content-dir", options.content_dirs,
                     "Folder of the game's content, or two, comma-separated, side by side")
        ->delimiter(',')
        ->expected(1, 2)
        ->check(CLI::ExistingDirectory);
    command
        ->add_option("--report", options.report,
                     "Summarise and plot the runs.csv of an earlier --out again, playing none")
        ->check(CLI::ExistingDirectory);
    command
        ->add_option("--day-minutes", options.day_minutes,
                     "Play in days of this many game minutes, each followed by an 8-hour night")
        ->check(CLI::Range(1, 365 * 24 * 60));
    command->callback([&run] { run = [] { return Simulate(options); }; });
}

}  // namespace app
