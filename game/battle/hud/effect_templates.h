// Templates of the pooled effects, the floating numbers and the boost icon.
#pragma once

void RegisterEffectTemplates();
