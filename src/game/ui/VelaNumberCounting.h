#pragma once
// A label that counts to each new value. The first value after enabling shows at once; a
// different one later counts there from the last target in `step` steps over `animTime` real
// seconds (so a paused game still counts), replaying the change effect, and shows the end
// effect when done. A further value counts on from the last target, not from the number on
// screen. Above shortingLimit (when set) numbers are shortened: 12500 is "12.5K".

#include <cstdint>
#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class VelaNumberCounting : public eng::Component {
public:
    std::int64_t val = 0;              // the target
    std::string formatString;          // "{0}" for the number; empty: the plain number
    std::string shortingFormayString;  // "{0}" for the shortened number; empty: it alone
    int step = 20;
    float animTime = 0.5f;
    eng::Ref<eng::GameObject> effectObject;    // replayed on each change
    eng::Ref<eng::GameObject> endEffectbject;  // shown when a count ends
    eng::Ref<eng::Text> effectLable;           // repeats each value of a count
    eng::Ref<eng::Text> numLabel;              // the label on this object unless set
    int shortingLimit = 0;                     // 0: never shorten
    bool isStarted = false;                    // a value was shown since enabling
    std::int64_t oldNum = 0;                   // the last target

    std::int64_t Val() const { return val; }
    // At once when it is the first since enabling; otherwise a count, unless it is the target
    // already.
    void Val(std::int64_t value);
    std::int64_t ImmediatlyVal() const { return val; }
    // Stops any count and shows the value at once.
    void ImmediatlyVal(std::int64_t value);
    // numLabel's text ("" without a label).
    std::string Text() const;
    void Text(const std::string& text);

    // What a number is shown as. A format the formatter refuses is logged once and the number
    // is shown without it.
    std::string TextOf(std::int64_t n) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    eng::Text* label() const;
    void show(std::int64_t n, bool counting);
    void showAtOnce(std::int64_t value);
    std::string formatted(const std::string& format, std::int64_t n, const std::string& shortened) const;

    mutable bool formatLogged_ = false;
};

void describe(eng::TypeBuilder<VelaNumberCounting>& t);

}  // namespace game
