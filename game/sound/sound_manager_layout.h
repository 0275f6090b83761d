// The sound manager that lives for the whole run, with every clip of the art library
// registered under its id.
#pragma once

class SoundManager;

SoundManager& BuildSoundManager();
