#pragma once
// Registers the UI components with the type registry (scene and template files name them).

namespace eng {

void registerUiTypes();

}  // namespace eng
