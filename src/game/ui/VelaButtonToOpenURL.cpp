/*
 * Opens a link on a press: one form uses a fixed address, the other asks for the current language
 * at that moment and picks from a list.
 */
#include "game/ui/VelaButtonToOpenURL.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/SystemUrl.h"
#include "game/content/Localization.h"
#include "game/core/RecordListField.h"

namespace game {

void VelaButtonToOpenURL::ButtonAct() {
    eng::openUrl(url);
}

// The first match in list order wins, so the order also sets the fallback: with entries for en and
// de and the language fr, the en address is returned.
std::string VelaButtonToOpenURLToLocal::urlFor(const std::string& language) const {
    for (const LocalURL& entry : urlLocal)
        if (Localization::SameLanguage(entry.localCode, language)) return entry.url;
    return urlLocal.empty() ? std::string() : urlLocal.front().url;
}

void VelaButtonToOpenURLToLocal::ButtonAct() {
    // Without entries urlFor would return an empty address, so the system is not asked to open
    // anything.
    if (urlLocal.empty()) return;
    eng::openUrl(urlFor(Localization::shared().language()));
}

void describe(eng::TypeBuilder<LocalURL>& t) {
    t.name("LocalURL");
    t.field("localCode", &LocalURL::localCode);
    t.field("url", &LocalURL::url);
    t.field("iosURL", &LocalURL::iosURL);
}

void describe(eng::TypeBuilder<VelaButtonToOpenURL>& t) {
    t.name("VelaButtonToOpenURL").base<VelaButtonToAction>();
    t.field("url", &VelaButtonToOpenURL::url);
    t.field("iosURL", &VelaButtonToOpenURL::iosURL);
}

void describe(eng::TypeBuilder<VelaButtonToOpenURLToLocal>& t) {
    t.name("VelaButtonToOpenURLToLocal").base<VelaButtonToAction>();
    RecordListField(t, "urlLocal", &VelaButtonToOpenURLToLocal::urlLocal);
}

}  // namespace game
