/*
 * Shows a number on a label, either at once or by counting to it. Setting a value records the new
 * target first and then starts a count on the object, whose callbacks format the running number,
 * write the label and replay the echo label. The first value after enabling skips the count, as do
 * settings the count cannot use. Enabling, disabling and showing at once stop the running count,
 * so an old count does not overwrite a newer number.
 */
#include "game/ui/VelaNumberCounting.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/VelaUtility.h"
#include "game/ui/VelaAnimation.h"

namespace game {

namespace {

// Accepts null, since the effect references are optional.
void hide(eng::GameObject* obj) {
    if (obj) obj->SetActive(false);
}

// Off and on again, so its clips start over.
void replay(eng::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    obj->SetActive(true);
}

}  // namespace

eng::Text* VelaNumberCounting::label() const {
    // The component lookup is repeated on each call and not kept in numLabel, and it may find
    // nothing.
    if (auto* l = numLabel.get()) return l;
    return GetComponent<eng::Text>();
}

std::string VelaNumberCounting::Text() const {
    auto* l = label();
    return l ? l->text : std::string();
}

void VelaNumberCounting::Text(const std::string& text) {
    if (auto* l = label()) l->text = text;
}

// An empty shortened string means the plain number is wanted. With the format "{0} pts", 1200
// gives "1200 pts", while the shortened text "1.2K" gives "1.2K pts".
std::string VelaNumberCounting::formatted(const std::string& format, std::int64_t n,
                                          const std::string& shortened) const {
    const bool isShort = !shortened.empty();
    if (format.empty()) return isShort ? shortened : std::to_string(n);
    try {
        return isShort ? eng::format::composite(format, {shortened}) : eng::format::composite(format, {n});
    } catch (const std::invalid_argument& e) {
        // Counting formats a number at each step, so without this flag one bad format would log
        // again and again. Enabling does not clear it. It is mutable because formatting is const.
        if (!formatLogged_) {
            formatLogged_ = true;
            eng::log::error(gameObject().name() + ": VelaNumberCounting cannot use the format \"" + format +
                            "\" (" + e.what() + "); the number is shown without it");
        }
        return isShort ? shortened : std::to_string(n);
    }
}

std::string VelaNumberCounting::TextOf(std::int64_t n) const {
    // The limit itself is still written in full: with a limit of 10000, 10000 stays plain and
    // 10001 is shortened. Negative numbers are never above a positive limit, so they stay plain
    // too.
    if (shortingLimit != 0 && n > shortingLimit)
        return formatted(shortingFormayString, n, VelaUtility::intToSimple(static_cast<double>(n), true));
    return formatted(formatString, n, {});
}

void VelaNumberCounting::show(std::int64_t n, bool counting) {
    const std::string text = TextOf(n);
    Text(text);
    // Values shown at once end here and leave the echo label alone.
    if (!counting) return;
    if (auto* effect = effectLable.get()) {
        effect->text = text;
        // On this very object only the label itself blinks: the object holds the counter.
        if (&effect->gameObject() == &gameObject()) {
            // Enabling hid this label, so switching it back on also makes it visible for the
            // count.
            effect->setEnabled(false);
            effect->setEnabled(true);
        } else {
            replay(&effect->gameObject());
        }
    }
}

// Stops the running count before writing, then moves val and oldNum together so that the next
// count starts from this value. Setting isStarted is what lets that next value count.
void VelaNumberCounting::showAtOnce(std::int64_t value) {
    VelaAnimation::Stop(gameObject());
    val = value;
    oldNum = value;
    isStarted = true;
    show(value, false);
}

void VelaNumberCounting::Val(std::int64_t value) {
    if (!isStarted) {
        showAtOnce(value);
        return;
    }
    // Compares with the target, not with the number on screen, so setting the same target again in
    // the middle of a count lets it run on.
    if (value == val) return;
    // The finite test is needed because NaN would pass the check for a negative time.
    if (step < 1 || !std::isfinite(animTime) || animTime < 0) {
        eng::log::error(gameObject().name() + ": VelaNumberCounting needs a step of at least 1 and a time of " +
                        "0 or more seconds (step " + std::to_string(step) + ", animTime " +
                        std::to_string(animTime) + "); the value is shown at once");
        showAtOnce(value);
        return;
    }
    VelaAnimation::Stop(gameObject());
    replay(effectObject.get());
    // The old target is already on display after a finished count, so the new one begins one past
    // it in the direction of travel: from 10 to 15 it starts at 11, from 10 to 7 at 9. This must
    // be worked out before oldNum is overwritten below.
    const std::int64_t from = value < oldNum ? oldNum - 1 : oldNum + 1;
    val = value;
    oldNum = value;
    // Held weakly: the count lives on the object, which may outlive this component.
    const eng::Ref<VelaNumberCounting> self(this);
    VelaAnimation::AddCountAnim(
        gameObject(), from, value, step, animTime, false,
        [self](std::int64_t n) {
            if (auto* c = self.get()) c->show(n, true);
        },
        [self, value] {
            auto* c = self.get();
            if (!c) return;
            // Writes the exact target at the end, whatever the last step showed.
            c->show(value, true);
            if (auto* end = c->endEffectbject.get()) end->SetActive(true);
        },
        true, false);
}

void VelaNumberCounting::ImmediatlyVal(std::int64_t value) {
    showAtOnce(value);
}

void VelaNumberCounting::onEnable() {
    // Starts from a clean state: no count running and the effects hidden until a change or the end
    // of a count shows them.
    VelaAnimation::Stop(gameObject());
    hide(effectObject.get());
    if (auto* effect = effectLable.get()) {
        if (&effect->gameObject() == &gameObject())
            effect->setEnabled(false);
        else
            hide(&effect->gameObject());
    }
    hide(endEffectbject.get());
}

void VelaNumberCounting::onDisable() {
    // Makes the next value after enabling appear at once instead of counting from an old number.
    isStarted = false;
    // A count must not go on writing the label of a switched-off counter.
    VelaAnimation::Stop(gameObject());
}

void describe(eng::TypeBuilder<VelaNumberCounting>& t) {
    using C = VelaNumberCounting;
    t.name("VelaNumberCounting");
    t.field("val", &C::val);
    t.field("formatString", &C::formatString);
    t.field("shortingFormayString", &C::shortingFormayString);
    t.field("step", &C::step);
    t.field("animTime", &C::animTime);
    t.field("effectObject", &C::effectObject);
    t.field("endEffectbject", &C::endEffectbject);
    t.field("effectLable", &C::effectLable);
    t.field("numLabel", &C::numLabel);
    t.field("shortingLimit", &C::shortingLimit);
    t.field("isStarted", &C::isStarted).notStored();
    t.field("oldNum", &C::oldNum).notStored();
    // These three go through the accessors, so setting one by name acts like the call in code.
    // They are not stored, since val already holds the number and the text is derived.
    t.property(
         "Val", [](const C& c) { return c.Val(); }, [](C& c, std::int64_t v) { c.Val(v); })
        .notStored();
    t.property(
         "ImmediatlyVal", [](const C& c) { return c.ImmediatlyVal(); },
         [](C& c, std::int64_t v) { c.ImmediatlyVal(v); })
        .notStored();
    t.property(
         "Text", [](const C& c) { return c.Text(); }, [](C& c, std::string s) { c.Text(s); })
        .notStored();
    t.method("TextOf", &C::TextOf);
}

}  // namespace game
