// The start rule: whatever scene the application starts in, it begins in the start-up scene.
#pragma once

namespace Helper {

// Before the first frame: loads "1.Scene-Init" unless it is already the active scene.
void LoadScene();

}  // namespace Helper
