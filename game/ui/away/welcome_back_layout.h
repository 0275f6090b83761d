// The "Welcome back" panel: a framed panel over the whole screen, how long the hero was away
// and the coins he earned, Collect and the advertisement that doubles them.
#pragma once

class WelcomeBack;

WelcomeBack& BuildWelcomeBack();
