// The battle's two pool managers (effects, and the global pool of boost icons) with the
// registers that fill them.
#pragma once

void BuildPools();
