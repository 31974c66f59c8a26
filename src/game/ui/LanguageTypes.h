#pragma once
// Registers the language components of the UI (font, image, gradient and caption) with the type
// registry, so scenes and templates can carry them.

namespace game {

void registerLanguageTypes();

}  // namespace game
