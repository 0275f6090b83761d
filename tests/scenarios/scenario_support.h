// What every whole-game scenario shares: a fresh data folder per test, running the real binary
// headless, writing its script and reading back the dumps it wrote.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/scratch_folder.h"

namespace scenario {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct RunResult {
    int exit_code = -1;
    std::string output;  // standard output and error together
};

class ScenarioTest : public testing::Test {
  protected:
    fs::path Path(const std::string& name) const { return dir_ / name; }

    // Advertisements are off unless the arguments ask for them (`--ads local`), so a scenario
    // sees no advertisement it did not ask for.
    RunResult Run(const std::string& arguments) const {
        const std::string ads = arguments.find("--ads ") == std::string::npos ? "--ads off " : "";
        return RunBinary("run --headless " + ads + options_ + arguments);
    }

    // The binary with these arguments and no others.
    static RunResult RunBinary(const std::string& arguments) {
        const std::string command =
            std::string("'") + BRINDLEMOOR_BINARY + "' " + arguments + " 2>&1";
        RunResult result;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return result;
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
        const int status = ::pclose(pipe);
        result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    // A run over this test's data folder that ends with a dump, read back.
    Json RunAndDump(const std::string& arguments, const std::string& dump = "dump.json") const {
        const RunResult result = Run("--data-dir '" + Path("data").string() + "' --dump '" +
                                     Path(dump).string() + "' " + arguments);
        EXPECT_EQ(result.exit_code, 0) << result.output;
        return ReadJson(Path(dump));
    }

    // A script run from a new game. Nodes land at random places, so a run that acts on them
    // replays the steps that made them with the same seed.
    Json PlayNewGame(const Json& steps, int seed = 1) const {
        fs::remove_all(Path("data"));
        return RunAndDump(WriteScript("script.json", steps.dump()) + " --seed " +
                          std::to_string(seed));
    }

    // A dump step into this test's folder, and that dump read back.
    Json Dump(const std::string& name) const { return {{"dump", Path(name).string()}}; }
    Json Dumped(const std::string& name) const { return ReadJson(Path(name)); }

    static Json Wait(double seconds) { return {{"wait", seconds}}; }
    static Json Click(const std::string& name) { return {{"click", name}}; }
    // A dumped node's place, as a pointer step takes it.
    static Json At(const Json& node) { return Json::array({node.at("x"), node.at("y")}); }

    // Steps and lists of steps, flattened in order.
    static Json Steps(std::initializer_list<Json> parts) {
        Json steps = Json::array();
        for (const Json& part : parts) {
            if (part.is_array())
                for (const Json& step : part) steps.push_back(step);
            else
                steps.push_back(part);
        }
        return steps;
    }

    std::string WriteScript(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name)) << text;
        return "--script '" + Path(name).string() + "'";
    }

    // The file whole, as written; empty when it cannot be read.
    static std::string ReadText(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static Json ReadJson(const fs::path& file) {
        return Json::parse(ReadText(file), nullptr, false);
    }

    ScratchFolder dir_{"brindlemoor-scenario"};
    // Put before every run's own arguments; a test that plays the tutorial clears it.
    std::string options_ = "--no-tutorial ";
};

}  // namespace scenario
