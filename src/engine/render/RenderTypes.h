#pragma once
// The render components in the type registry, with their fields, so scenes and templates can
// configure them by name. The RenderSystem registers them when it starts; registering again
// changes nothing.

namespace eng {

void registerRenderTypes();

}  // namespace eng
