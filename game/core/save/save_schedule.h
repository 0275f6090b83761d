// When the progress is written besides the moments that write it at once (a purchase, a level,
// a pause, every minute): soon after any change, so that a crash loses at most the last
// kSaveGap seconds of play, and never more than once every kSaveGap seconds of game time however
// busy play is. Changes are seen by the progress's fingerprint, so no system has to say it
// changed something, and a field added to the save is watched with the rest.
#pragma once

#include <cstdint>

struct UserData;

// Every value of the progress folded into one number; equal progress, equal fingerprint.
uint64_t Fingerprint(const UserData& progress);

class SaveSchedule {
  public:
    static constexpr double kSaveGap = 2;
    // After a write that failed (a full disk), the next try waits this long rather than telling
    // the player again every few seconds.
    static constexpr double kRetryGap = 60;

    // Once a frame, after its play, at game time `now`: writes the progress off the frame when it
    // differs from the last one written and the gap since the last write (by anyone) has passed.
    void Tick(double now);

  private:
    uint32_t saves_seen_ = 0;  // game_state.saves_written when last looked
    bool changed_ = false;     // told: the progress differs from the last save written
    double last_write_ = -kSaveGap;
    double next_try_ = 0;
};
