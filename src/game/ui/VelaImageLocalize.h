#pragma once
// An image per language: the entry of the current language, else the first entry, shown on the
// target image (the one on the same object unless another is named), which is then sized to its
// picture unless it keeps its aspect. Updates when enabled and whenever the language changes.

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/reflect/ObjectStream.h"
#include "engine/scene/Component.h"

namespace eng {
class UIImage;
}

namespace game {

// One language's picture: a sprite name of the sprite provider, or a texture name.
struct LocalSprite {
    std::string localCode;
    std::string spr;
};

class VelaImageLocalize : public eng::Component {
public:
    std::vector<LocalSprite> sprLocal;
    eng::Ref<eng::UIImage> targetImage;

    void UpdateUI();
    // The entry for a language: its own, else the first; null when there are none.
    const LocalSprite* entryFor(const std::string& language) const;
    // The texture name an entry's picture is drawn from.
    static std::string textureOf(const std::string& spr);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

void describe(eng::TypeBuilder<LocalSprite>& t);
void describe(eng::TypeBuilder<VelaImageLocalize>& t);

}  // namespace game
