// A layer over the whole screen that is no dialog (a full-screen advertisement, the consent
// question) holds the screen while it shows, as an open dialog does: the inventory, which reads
// the pointer itself, takes no press under it, and the tutorial waits. While any layer holds it,
// `Dialog::IsEnabled` stays set whatever the dialogs under it do; once none holds it, the flag
// says again what the dialogs say.
#pragma once

class ScreenHold {
  public:
    ScreenHold() = default;
    ~ScreenHold() { Set(false); }
    ScreenHold(const ScreenHold&) = delete;
    ScreenHold& operator=(const ScreenHold&) = delete;

    // Each holder holds once, however often it says so.
    void Set(bool held);
    bool IsHeld() const { return held_; }

    static bool IsAnyHeld() { return holders_ > 0; }

  private:
    bool held_ = false;
    static inline int holders_ = 0;
};
