#pragma once
// Turns the enabled cameras, renderers and light into a RenderFrame: cameras in order of
// depth, and for each the renderers of the layers it shows whose bounds touch its view.

#include "engine/render/RenderFrame.h"

namespace eng {

// Fills `frame` (reusing its lists) for the given screen and lighting.
void buildFrame(RenderFrame& frame, const device::ScreenInfo& screen, const Lighting& lighting);

}  // namespace eng
