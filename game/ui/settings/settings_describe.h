// The settings dialog's dump member: what the preferences store holds and what the rows show.
#pragma once

#include "engine/json/document.h"

// `IsSoundOn`, `IsMusicOn`, `SoundMount`, `MusicMount` as stored, and `sound_mark`,
// `music_mark`: whether the dialog shows that row's off mark (null without the dialog).
engine::json::Document DescribeSettings();
