// `run --replay FILE`: a recorded window session played again without a window, frame for
// frame, to the state the window quit in.
#pragma once

#include <string>

namespace app {

struct ReplayRunOptions {
    std::string recording;
    std::string data_dir;  // required: where the replay's save is written
    std::string content_dir;
    std::string dump;
    std::string screenshot;
};

// 0 when the replay followed the recording to its end; 1 with a message otherwise.
int RunReplay(const ReplayRunOptions& options);

}  // namespace app
