// The dump's `away` member: the Welcome back panel and what it offers.
#pragma once

#include "engine/json/document.h"

engine::json::Document DescribeAway();
