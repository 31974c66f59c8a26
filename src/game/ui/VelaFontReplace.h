#pragma once
// Font, size and line spacing of a label per language. The label's authored font, size (the
// best-fit maximum when best fit is on) and spacing are remembered at creation; in the authored
// language they come back exactly, in another the label's own override row for that language
// and the game-wide row of the tuning record decide. Refreshes when enabled and whenever the
// language changes.

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/reflect/ObjectStream.h"
#include "engine/scene/Component.h"
#include "game/content/AppData.h"

namespace eng {
class Text;
}

namespace game {

class VelaFontReplace : public eng::Component {
public:
    std::string defaultLanCode = "english";  // the language the label was authored in
    float fontResize = 1.2f;                 // kept for the authored data; not read
    float lineSpacing = 1;                   // kept for the authored data; not read
    std::vector<LocalData> opt;              // this label's own rows, first of a code wins

    // Remembered at creation.
    std::string defaultFont;
    int defaultSize = 0;
    float defaultLineSpace = 1;
    eng::Ref<eng::Text> lbl;

    // Applies the current language's font settings to the label.
    void OnLocalize();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void restoreAuthored(eng::Text& label);
    static void setSize(eng::Text& label, int size);
    const LocalData* ownRow(const std::string& language) const;
};

// The rows travel in scenes and templates as records (the row type lives with the tuning record).
void describe(eng::TypeBuilder<LocalData>& t);
void describe(eng::TypeBuilder<VelaFontReplace>& t);

}  // namespace game
