/*
 * Fits a label's font, size and line spacing to the current language. onCreate records the
 * authored values, and OnLocalize works from those records rather than from what the label shows
 * now, so repeated language changes do not build on each other. onEnable subscribes OnLocalize to
 * language changes and onDisable unsubscribes it. Each setting is looked up separately, first in
 * the label's own row, then in the shared row, then in the authored value.
 */
#include "game/ui/VelaFontReplace.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/Localization.h"
#include "game/profile/AttendanceHosts.h"
#include "game/core/RecordListField.h"

namespace game {

// Has to run before the first OnLocalize, which would otherwise overwrite the authored values
// before they were recorded. Without a label lbl stays empty and OnLocalize returns early.
void VelaFontReplace::onCreate() {
    lbl = gameObject().GetComponent<eng::Text>();
    if (!lbl) {
        eng::log::error(gameObject().name() + ": VelaFontReplace has no label on its object");
        return;
    }
    defaultFont = lbl->font;
    defaultSize = lbl->resizeTextForBestFit ? lbl->resizeTextMaxSize : lbl->fontSize;
    defaultLineSpace = lbl->lineSpacing;
}

// Applies the language at once as well as subscribing, because it may have changed while the
// component was disabled and not listening.
void VelaFontReplace::onEnable() {
    Localization::shared().OnLanguageChange.OnAction({this, &VelaFontReplace::OnLocalize});
    OnLocalize();
}

void VelaFontReplace::onDisable() {
    Localization::shared().OnLanguageChange.removeOnAction({this, &VelaFontReplace::OnLocalize});
}

// With best fit on, the maximum size is what limits the text, so that field is written instead of
// fontSize; onCreate reads defaultSize by the same choice.
void VelaFontReplace::setSize(eng::Text& label, int size) {
    if (label.resizeTextForBestFit)
        label.resizeTextMaxSize = size;
    else
        label.fontSize = size;
}

void VelaFontReplace::restoreAuthored(eng::Text& label) {
    label.font = defaultFont;
    label.lineSpacing = defaultLineSpace;
    setSize(label, defaultSize);
}

// The pointer refers into opt and holds only until that list changes; null means the label has no
// row for the language.
const LocalData* VelaFontReplace::ownRow(const std::string& language) const {
    for (const LocalData& row : opt)
        if (Localization::SameLanguage(row.localCode, language)) return &row;
    return nullptr;
}

void VelaFontReplace::OnLocalize() {
    eng::Text* label = lbl.get();
    if (!label) return;
    const std::string& language = Localization::shared().language();
    // Checked before any row is looked up, so a row for the authored language has no effect and no
    // data host is needed to restore the label.
    if (Localization::SameLanguage(language, defaultLanCode)) {
        restoreAuthored(*label);
        return;
    }
    DataHost* data = DataHost::current();
    if (!data) return;
    const LocalData* own = ownRow(language);
    const LocalData* shared = data->LiveAppData().GetLocalData(language);
    if (!own && !shared) return;

    // A row without a font leaves the authored one.
    if (own && !own->font.empty())
        label->font = own->font;
    else if (shared && !shared->font.empty())
        label->font = shared->font;
    else
        label->font = defaultFont;

    // Zero or less counts as not set, so a row may give just a font and leave spacing and scale to
    // the next source.
    if (own && own->defaultLineSpacing > 0)
        label->lineSpacing = own->defaultLineSpacing;
    else if (shared && shared->defaultLineSpacing > 0)
        label->lineSpacing = shared->defaultLineSpacing;
    else
        label->lineSpacing = defaultLineSpace;

    // Without a factor set anywhere the authored size stays: a factor of 0 would hide the text.
    float factor = 1;
    if (own && own->defaultFontScale > 0)
        factor = own->defaultFontScale;
    else if (shared && shared->defaultFontScale > 0)
        factor = shared->defaultFontScale;
    // Rounds down to a whole size: an authored 30 with a factor of 0.75 gives 22.5, so 22.
    setSize(*label, static_cast<int>(std::floor(static_cast<float>(defaultSize) * factor)));
}

void describe(eng::TypeBuilder<LocalData>& t) {
    t.name("LocalData");
    t.field("localCode", &LocalData::localCode);
    t.field("font", &LocalData::font);
    t.field("defaultFontScale", &LocalData::defaultFontScale);
    t.field("defaultLineSpacing", &LocalData::defaultLineSpacing);
}

void describe(eng::TypeBuilder<VelaFontReplace>& t) {
    t.name("VelaFontReplace");
    t.field("defaultLanCode", &VelaFontReplace::defaultLanCode);
    t.field("fontResize", &VelaFontReplace::fontResize);
    t.field("lineSpacing", &VelaFontReplace::lineSpacing);
    RecordListField(t, "opt", &VelaFontReplace::opt);
    // These three are taken from the label again at creation, so they are not saved with the
    // authored data.
    t.field("defaultFont", &VelaFontReplace::defaultFont).notStored();
    t.field("defaultSize", &VelaFontReplace::defaultSize).notStored();
    t.field("defaultLineSpace", &VelaFontReplace::defaultLineSpace).notStored();
    t.method("OnLocalize", &VelaFontReplace::OnLocalize);
}

}  // namespace game
