// What the messages show, for the dump: the short message's text, the level
// banner and the information panel.
#pragma once

#include "engine/json/document.h"

// The short message's text while it shows, else null.
engine::json::Document DescribeShownMessage();
// The level rise banner's text while it shows, else null.
engine::json::Document DescribeLevelBanner();
// The information panel's texts while it is open, else null.
engine::json::Document DescribeInformation();
