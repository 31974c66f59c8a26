#pragma once
// The audio components in the type registry, with their fields, so scenes and templates can
// configure them by name. The audio system registers them when it starts; registering again
// changes nothing.

namespace eng {

void registerAudioTypes();

}  // namespace eng
