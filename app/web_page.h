// What the web page may ask the game in a browser: where a button is on the page, and the
// state dump. The browser test drives the real game through these.
#pragma once

namespace engine {
class SdlApp;
}

namespace app::web_page {

// The window the answers refer to; the play command sets it before the loop starts.
void Attach(const engine::SdlApp* window);

}  // namespace app::web_page
