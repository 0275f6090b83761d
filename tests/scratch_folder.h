// A folder of the test's own under the system's temporary folder: empty when the test starts,
// removed with all it holds when the test ends. The process and the test's name keep parallel
// runs apart. Declare it before whatever writes into it (a world saves as it is torn down), so it
// is removed last.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& prefix) : path_(MakePath(prefix)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    // A parameterised case is named "Case/3": the slash would make a folder inside a folder.
    static std::filesystem::path MakePath(const std::string& prefix) {
        std::string name = prefix + "_" + std::to_string(::getpid());
        if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
            name += std::string("_") + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        return std::filesystem::temp_directory_path() / name;
    }

    std::filesystem::path path_;
};
