#pragma once
// Link buttons: a press opens an address with the system (eng::openUrl, which takes http and
// https only). The localized form opens the address of the first entry whose localCode is the
// current language, or the first entry's when none is.

#include <string>
#include <vector>

#include "engine/reflect/ObjectStream.h"
#include "game/ui/VelaButtonToAction.h"

namespace game {

class VelaButtonToOpenURL : public VelaButtonToAction {
public:
    std::string url;
    std::string iosURL;  // kept with the authored data; this platform opens url

    void ButtonAct() override;
};

struct LocalURL {
    std::string localCode;
    std::string url;
    std::string iosURL;
};

class VelaButtonToOpenURLToLocal : public VelaButtonToAction {
public:
    std::vector<LocalURL> urlLocal;

    // The address for a language; empty without entries.
    std::string urlFor(const std::string& language) const;
    void ButtonAct() override;
};

void describe(eng::TypeBuilder<LocalURL>& t);
void describe(eng::TypeBuilder<VelaButtonToOpenURL>& t);
void describe(eng::TypeBuilder<VelaButtonToOpenURLToLocal>& t);

}  // namespace game
