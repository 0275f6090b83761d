// The save as it would be written.

#include "game/core/save/save_describe.h"

#include "engine/json/record.h"
#include "game/core/save/user_data.h"

engine::json::Document DescribeUserData() {
    return engine::json::Document::parse(engine::json::Write(UserData::Instance));
}
