#pragma once
// Text in the game's font: size in canvas units, colour, nine-way
// alignment, wrapping or overflow across, truncation or overflow down, and
// rich-text colour tags. The words are rendered once into a texture, white,
// and coloured as they are drawn, so the texture is only made again when
// the text, its size or its wrapping width changes.
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/alignment.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine {

class Text : public Cloneable<Text, Graphic> {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    std::string text;
    int fontSize = 24;
    bool bold = false;
    Alignment alignment = Alignment::TopLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    // Truncate drops the lines that do not fit the rect's height whole.
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool richText = true;
    float lineSpacing = 1;

    void Draw(float alpha) override;

    // How many times the texture has been made (for checking the cache).
    int renderCount() const { return renders_; }
    // Lines after wrapping, as last laid out.
    int lineCount();
    // Canvas units the text takes with no wrapping.
    Vec2 PreferredSize();
    // Where a caret before byte index goes, from the rect's top-left, in
    // canvas units (for unwrapped plain text, as text fields use).
    Vec2 CaretOffset(size_t byteIndex, float* lineHeight = nullptr);
    const TexturePtr& texture() const { return layout_.texture; }

private:
    struct Segment {
        int run = 0;
        std::string text;
        int x = 0, w = 0;  // pixels in the texture
    };
    struct Line {
        std::vector<Segment> segments;
        int width = 0;
    };
    struct Layout {
        bool valid = false;
        std::string text;
        bool rich = true, bold = false;
        int pixelSize = 0;
        float wrapWidth = -1, lineSpacing = 1;
        std::vector<RichRun> runs;
        std::vector<Line> lines;
        int lineSkip = 0;
        TexturePtr texture;
    };

    float Scale();
    int PixelSize();
    // Lays out and renders when the text, size or wrap width changed; false without a font.
    bool Prepare();
    void Render(TTF_Font* font);

    Layout layout_;
    int renders_ = 0;
};

}  // namespace engine
