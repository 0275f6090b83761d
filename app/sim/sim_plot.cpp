#include "app/sim/sim_plot.h"

#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

namespace app::sim {
namespace {

void Plot(std::ostringstream& out, const std::vector<std::string>& policies, const char* file,
          const char* label, int first_column) {
    out << "set output '" << file << "'\nset ylabel '" << label << "'\nplot ";
    for (size_t i = 0; i < policies.size(); ++i) {
        const std::string& policy = policies[i];
        const std::string pick = "(strcol(1) eq '" + policy + "' ? ";
        const int color = static_cast<int>(i) + 1;
        out << (i ? ", \\\n     " : "") << "'bands.csv' using 2:" << pick << "$" << first_column
            << " : NaN):" << pick << "$" << first_column + 2
            << " : NaN) with filledcurves fs transparent solid 0.25 lc " << color
            << " notitle, \\\n     'bands.csv' using 2:" << pick << "$" << first_column + 1
            << " : NaN) with lines lw 2 lc " << color << " title '" << policy
            << " (median, 10-90 %)'";
    }
    out << "\n";
}

}  // namespace

std::string PlotScript(const std::vector<std::string>& policies) {
    std::ostringstream out;
    out << "set datafile separator ','\nset terminal pngcairo size 960,540\n"
           "set key top left\nset grid\nset xlabel 'game minute'\n";
    Plot(out, policies, "levels.png", "level", 3);
    Plot(out, policies, "coins.png", "unspent coins", 6);
    return out.str();
}

engine::Result<void> DrawPlots(const std::string& dir) {
    // No shell: gnuplot is found on the PATH and runs inside the folder.
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(dir.c_str()) == 0) execlp("gnuplot", "gnuplot", "plot.gp", nullptr);
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status))
        return {"cannot run gnuplot"};
    if (WEXITSTATUS(status) == 127) return {"cannot start gnuplot (./dev sim installs it)"};
    if (WEXITSTATUS(status) != 0) return {"gnuplot failed on " + dir + "/plot.gp"};
    return {};
}

}  // namespace app::sim
