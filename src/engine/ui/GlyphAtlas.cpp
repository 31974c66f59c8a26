/*
 * Packs the glyphs of one font size into pages and hands out textures of them. glyph() rasterizes
 * a new glyph, finds it a place on the last page, writes its coverage into the alpha channel and
 * marks the page changed; texture() then rebuilds the Texture of a changed page. Ask for all the
 * glyphs of a text before taking textures or uvRect(), because a later glyph may change a page's
 * pixels or double its size.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/ui/Font.h"

namespace eng {

namespace {
constexpr int kPadding = 2;  // empty pixels around each glyph, so filtering never picks up a neighbour
}

GlyphAtlas::GlyphAtlas(const Font& font, int pixelSize, int largestPageSize)
    : font_(font), pixelSize_(pixelSize), largestPageSize_(std::max(16, largestPageSize)) {
    newPage();
}

glm::ivec2 GlyphAtlas::pageSize(int page) const {
    const Image& image = pageImage(page);
    return {image.width(), image.height()};
}

void GlyphAtlas::newPage() {
    Page page;
    const int size = std::min(kFirstPageSize, largestPageSize_);
    // White with zero alpha: glyphs only write alpha, so filtering at their edges blends no dark
    // colour in.
    page.image = Image(size, size, {1, 1, 1, 0});
    pages_.push_back(std::move(page));
}

bool GlyphAtlas::place(Page& page, int width, int height, int& x, int& y) {
    const int pageWidth = page.image.width();
    // The first shelf that fits wins: one 20 rows high takes glyphs 10 to 20 high. Widths are
    // checked against the current page, so old shelves gain room on the right after grow().
    for (Shelf& s : page.shelves) {
        // A shelf takes glyphs up to its height, but not ones much shorter (they waste rows).
        if (height <= s.height && height * 2 >= s.height && s.x + width <= pageWidth) {
            x = s.x, y = s.y;
            s.x += width;
            return true;
        }
    }
    // False leaves the page as it was and tells glyph() to grow it or open another.
    if (width > pageWidth || page.used + height > page.image.height()) return false;
    page.shelves.push_back({page.used, height, width});
    x = 0, y = page.used;
    page.used += height;
    return true;
}

void GlyphAtlas::grow(Page& page) {
    const Image& old = page.image;
    Image bigger(old.width() * 2, old.height() * 2, {1, 1, 1, 0});
    const auto rowBytes = static_cast<std::size_t>(old.width()) * 4;
    // Copied row by row, as the new rows are twice as long; each glyph keeps its x and y, and the
    // shelves stay valid.
    for (int row = 0; row < old.height(); ++row)
        std::memcpy(bigger.pixels().data() + static_cast<std::size_t>(row) * rowBytes * 2,
                    old.pixels().data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    page.image = std::move(bigger);
    page.changed = true;
}

const AtlasGlyph& GlyphAtlas::glyph(int glyphIndex) {
    // References into an unordered_map survive later insertions, so callers may keep the result
    // while asking for more glyphs.
    if (auto hit = glyphs_.find(glyphIndex); hit != glyphs_.end()) return hit->second;
    const Font::Bitmap bitmap = font_.rasterize(glyphIndex, static_cast<float>(pixelSize_));
    AtlasGlyph g;
    g.advance = font_.advance(glyphIndex, static_cast<float>(pixelSize_));
    g.xOffset = bitmap.xOffset;
    g.yOffset = bitmap.yOffset;
    const int w = bitmap.width + kPadding, h = bitmap.height + kPadding;
    if (bitmap.width > 0 && bitmap.height > 0) {
        if (w > largestPageSize_ || h > largestPageSize_) {
            log::error("font " + font_.name() + ": a glyph at " + std::to_string(pixelSize_) +
                       " pixels is larger than an atlas page; it is not drawn");
            // Stored with zero width but its real advance, so the text keeps its spacing and the
            // error is logged once for this atlas.
            return glyphs_.emplace(glyphIndex, g).first->second;
        }
        int x = 0, y = 0;
        for (;;) {
            // Fetched anew on each pass because newPage() may move the pages in memory. The size
            // check above ensures that an empty page, grown far enough, takes the glyph, which
            // ends the loop.
            Page& page = pages_.back();
            if (place(page, w, h, x, y)) break;
            if (page.image.width() < largestPageSize_)
                grow(page);
            else
                newPage();
        }
        g.page = pageCount() - 1;
        g.x = x + kPadding / 2;
        g.y = y + kPadding / 2;
        g.width = bitmap.width;
        g.height = bitmap.height;
        Page& page = pages_.back();
        for (int row = 0; row < bitmap.height; ++row)
            for (int col = 0; col < bitmap.width; ++col) {
                // Index of the alpha byte: for pixel (3, 2) of a page 256 wide it is (2 * 256 + 3)
                // * 4 + 3 = 2063.
                const std::size_t at =
                    (static_cast<std::size_t>(g.y + row) * static_cast<std::size_t>(page.image.width()) +
                     static_cast<std::size_t>(g.x + col)) *
                        4 +
                    3;
                page.image.pixels()[at] =
                    bitmap.coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width) +
                                    static_cast<std::size_t>(col)];
            }
        page.changed = true;
    }
    return glyphs_.emplace(glyphIndex, g).first->second;
}

std::shared_ptr<const Texture> GlyphAtlas::texture(int page) {
    Page& p = pages_.at(static_cast<std::size_t>(page));
    if (p.changed || !p.texture) {
        // A new object, not an update, so holders of the earlier texture keep the earlier pixels.
        p.texture = std::make_shared<const Texture>(
            "font:" + font_.name() + "@" + std::to_string(pixelSize_) + "#" + std::to_string(page), p.image,
            Texture::Wrap::Clamp);
        p.changed = false;
    }
    return p.texture;
}

glm::vec4 GlyphAtlas::uvRect(const AtlasGlyph& g) const {
    const glm::vec2 size = pageSize(g.page);
    // Rows count from the top but v from the bottom: y 1 and height 10 on a 256 page give v0 = 1 -
    // 11/256 and v1 = 1 - 1/256.
    return {static_cast<float>(g.x) / size.x, 1.0f - static_cast<float>(g.y + g.height) / size.y,
            static_cast<float>(g.x + g.width) / size.x, 1.0f - static_cast<float>(g.y) / size.y};
}

}  // namespace eng
