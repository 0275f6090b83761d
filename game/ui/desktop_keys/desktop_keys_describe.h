// The dump's `desktop` member: what the desktop keys changed that no other member shows.
#pragma once

#include "engine/json/document.h"

engine::json::Document DescribeDesktop();
