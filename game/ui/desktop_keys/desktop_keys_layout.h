// The desktop keys over the battle's screen, with their "Paused" veil.
#pragma once

class DesktopKeys;

DesktopKeys& BuildDesktopKeys();
