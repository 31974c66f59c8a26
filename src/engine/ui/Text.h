#pragma once
// A label: UTF-8 text in a font by name, laid out in its rect (TextLayout.h) and drawn as one
// quad per glyph, each with the label's colour at its four corners, so a mesh modifier can
// recolour them. With best fit the size is the largest from resizeTextMinSize to
// resizeTextMaxSize that fits. The layout is kept until the text, a setting, the rect's size
// or the canvas's scale changes. A font that cannot be loaded is logged once and draws nothing;
// a text with characters its font lacks is drawn in the first fallback font that has them all
// (Font::forText), so a label authored in a Latin font still shows Japanese or Korean.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class Font;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    static constexpr const char* kDefaultFont = "fonts/DejaVuSans";

    std::string text;
    std::string font = kDefaultFont;
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The layout for the rect as it is now (at the canvas's scale); laid out again when stale.
    const TextLayout& layout();
    // The size the text takes unwrapped, and its height wrapped to the rect's width.
    float preferredWidth();
    float preferredHeight();
    // The name of the font the text is drawn in (its own or a fallback); empty when its own
    // font cannot be loaded.
    std::string drawnFont();

    void populate(OverlayList& out, const RectGeometry& rect, float pixelsPerUnit) override;
    bool snapsToPixels() const override { return true; }

private:
    struct Key {
        std::string text, font;
        int fontSize = 0, minSize = 0, maxSize = 0;
        float lineSpacing = 0, pixelsPerUnit = 0;
        TextAnchor alignment{};
        HorizontalWrapMode horizontal{};
        VerticalWrapMode vertical{};
        bool bestFit = false;
        glm::vec2 size{0, 0};
        bool operator==(const Key&) const = default;
    };
    Key keyFor(glm::vec2 size, float pixelsPerUnit) const;
    // nullptr when the font cannot be had (logged once per name).
    Font* currentFont();
    const TextLayout& layoutFor(glm::vec2 size, float pixelsPerUnit);
    TextStyle style(float pixelsPerUnit) const;

    // The font for these characters: the own one or a fallback (nullptr as currentFont()).
    std::shared_ptr<Font> fontFor(const std::u32string& chars);

    std::shared_ptr<Font> loaded_;
    std::shared_ptr<Font> drawn_;  // what the current layout was made with
    std::string loadedName_;
    bool failed_ = false;
    Key key_;
    bool laidOut_ = false;
    TextLayout layout_;
};

void describe(TypeBuilder<Text>& t);

}  // namespace eng
