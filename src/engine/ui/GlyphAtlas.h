#pragma once
// The glyphs of one font at one pixel size, packed into atlas pages on first use. A page
// starts small and doubles up to the largest page size; after that a new page opens. Glyphs
// keep their pixel place when a page grows, so texture coordinates are taken from the page's
// size at drawing time (uvRect). A page that changed gets a new Texture the next time one is
// asked for, so backends upload it again.

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace eng {

class Font;

struct AtlasGlyph {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;  // in the page, rows from the top; 0 wide: nothing drawn
    int xOffset = 0, yOffset = 0;             // pen on the baseline to the top left pixel, y down
    float advance = 0;
};

class GlyphAtlas {
public:
    static constexpr int kFirstPageSize = 256;
    static constexpr int kLargestPageSize = 2048;

    GlyphAtlas(const Font& font, int pixelSize, int largestPageSize = kLargestPageSize);

    int pixelSize() const { return pixelSize_; }
    // Rasterized and packed on first use. A glyph larger than a whole page is left undrawn.
    const AtlasGlyph& glyph(int glyphIndex);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    glm::ivec2 pageSize(int page) const;
    const Image& pageImage(int page) const { return pages_.at(static_cast<std::size_t>(page)).image; }
    // White with the coverage in alpha, clamped at the edges.
    std::shared_ptr<const Texture> texture(int page);
    // u0, v0 (bottom left), u1, v1 (top right) of a glyph in its page now.
    glm::vec4 uvRect(const AtlasGlyph& g) const;

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    struct Page {
        Image image;
        std::vector<Shelf> shelves;
        int used = 0;  // rows taken by shelves
        std::shared_ptr<const Texture> texture;
        bool changed = true;
    };

    bool place(Page& page, int width, int height, int& x, int& y);
    void grow(Page& page);
    void newPage();

    const Font& font_;
    int pixelSize_;
    int largestPageSize_;
    std::vector<Page> pages_;
    std::unordered_map<int, AtlasGlyph> glyphs_;
};

}  // namespace eng
