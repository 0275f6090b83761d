// The ad-personalisation answer as stored, and whether the question shows.
#pragma once

#include "engine/json/document.h"

engine::json::Document DescribeConsent();
