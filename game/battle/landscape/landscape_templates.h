// Templates of the landscapes, one object per landscape.
#pragma once

#include <string>
#include <vector>

void RegisterLandscapeTemplates();

// The landscapes' names, in order.
std::vector<std::string> LandscapeNames();
