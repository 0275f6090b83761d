/*
 * Turns the columns of two CSV files into a gnuplot script, and runs gnuplot on such a script in a
 * child process. PlotScript writes the shared settings once, then each chart through BandChart or
 * LineChart, which both open with Begin and select a policy's rows through Pick. The two halves
 * meet only on disk: plot.gp and the CSV files must be in the folder before DrawPlots is called.
 * Column numbers are fixed here, so a change to the CSV layout must be matched in PlotScript.
 */
#include "app/sim/sim_plot.h"

#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

namespace app::sim {
namespace {

// A gnuplot string in single quotes: a quote inside is doubled.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// The column of one policy's rows, NaN on the others'.
std::string Pick(const std::string& policy, int column) {
    // All policies share one file, and NaN makes gnuplot leave a point out. Policy casual with
    // column 4 gives (strcol(1) eq 'casual' ? $4 : NaN).
    return "(strcol(1) eq " + Quoted(policy) + " ? $" + std::to_string(column) + " : NaN)";
}

struct Chart {
    const char* file;
    const char* data;    // bands.csv or level_bands.csv
    const char* xlabel;  // the x column is always the second
    const char* ylabel;
    bool log_y = false;
};

// Leaves the plot command open for the caller's curves and closing newline. Gnuplot keeps settings
// between charts, so the log scale is also unset explicitly; otherwise deaths.png would inherit it
// from level_minutes.png.
void Begin(std::ostringstream& out, const Chart& chart) {
    out << "set output '" << chart.file << "'\nset xlabel '" << chart.xlabel << "'\nset ylabel '"
        << chart.ylabel << "'\n"
        << (chart.log_y ? "set logscale y\n" : "unset logscale y\n") << "plot ";
}

// Per policy, the median as a line over its 10-90 % band, from three columns from `first` on.
void BandChart(std::ostringstream& out, const std::vector<std::string>& policies,
               const Chart& chart, int first) {
    Begin(out, chart);
    for (size_t i = 0; i < policies.size(); ++i) {
        const std::string& policy = policies[i];
        const int color = static_cast<int>(i) + 1;
        // The band comes first so that the median is drawn over it. With first = 3 it fills
        // between columns 3 and 5, and the line follows column 4.
        out << (i ? ", \\\n     " : "") << "'" << chart.data << "' using 2:" << Pick(policy, first)
            << ":" << Pick(policy, first + 2) << " with filledcurves fs transparent solid 0.25 lc "
            << color << " notitle, \\\n     '" << chart.data
            << "' using 2:" << Pick(policy, first + 1) << " with lines lw 2 lc " << color
            << " title " << Quoted(policy + " (median, 10-90 %)");
    }
    out << "\n";
}

// Per policy and named column, the median as a line of its own dash.
void LineChart(std::ostringstream& out, const std::vector<std::string>& policies,
               const Chart& chart, const std::vector<std::pair<int, const char*>>& columns) {
    Begin(out, chart);
    // One flag spans both loops, since only the very first curve goes without a separator.
    bool first = true;
    for (size_t i = 0; i < policies.size(); ++i)
        for (size_t j = 0; j < columns.size(); ++j) {
            out << (first ? "" : ", \\\n     ") << "'" << chart.data
                << "' using 2:" << Pick(policies[i], columns[j].first) << " with lines lw 2 lc "
                << i + 1 << " dt " << j + 1 << " title "
                << Quoted(policies[i] + " " + columns[j].second + " (median)");
            first = false;
        }
    out << "\n";
}

}  // namespace

std::vector<std::string> PlotFiles(bool per_level) {
    // Keep these names and their order in step with the charts in PlotScript.
    std::vector<std::string> files{"levels.png", "coins.png", "worn.png", "income.png"};
    if (per_level) files.insert(files.end(), {"level_minutes.png", "deaths.png", "boss_lost.png"});
    return files;
}

std::string PlotScript(const std::vector<std::string>& policies, const std::string& title,
                       bool per_level) {
    std::ostringstream out;
    // With noenhanced, characters such as _ and @ in titles and labels like casual@folder print as
    // they are, not as markup.
    out << "set datafile separator ','\nset terminal pngcairo size 960,540\n"
           "set key top left\nset grid\nset title "
        << Quoted(title) << " noenhanced\nset key noenhanced\n";
    BandChart(out, policies, {"levels.png", "bands.csv", "game minute", "level"}, 3);
    BandChart(out, policies, {"coins.png", "bands.csv", "game minute", "unspent coins"}, 6);
    LineChart(out, policies, {"worn.png", "bands.csv", "game minute", "worn item level"},
              {{9, "weapon"}, {10, "armor"}, {11, "shield"}, {12, "trinket"}});
    LineChart(out, policies, {"income.png", "bands.csv", "game minute", "coins"},
              {{13, "earned in the minute"}, {14, "next price"}});
    if (!per_level) return out.str();
    BandChart(out, policies,
              {"level_minutes.png", "level_bands.csv", "level", "game minute reached", true}, 3);
    BandChart(out, policies,
              {"deaths.png", "level_bands.csv", "level", "deaths at the level before"}, 6);
    BandChart(out, policies,
              {"boss_lost.png", "level_bands.csv", "level", "boss fights lost at the level before"},
              9);
    return out.str();
}

engine::Result<void> DrawPlots(const std::string& dir) {
    // No shell: gnuplot is found on the PATH and runs inside the folder.
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(dir.c_str()) == 0) execlp("gnuplot", "gnuplot", "plot.gp", nullptr);
        // Reached only when chdir or execlp failed; _exit ends the child without flushing stdio
        // buffers copied from the parent.
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status))
        return {"cannot run gnuplot"};
    // Tested before the general non-zero case, which would otherwise swallow it.
    if (WEXITSTATUS(status) == 127) return {"cannot start gnuplot (./dev sim installs it)"};
    if (WEXITSTATUS(status) != 0) return {"gnuplot failed on " + dir + "/plot.gp"};
    return {};
}

}  // namespace app::sim
