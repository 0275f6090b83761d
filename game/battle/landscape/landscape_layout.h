// The landscape's managers: the parallax speed and the backgrounds, one per landscape.
#pragma once

void BuildLandscape();
