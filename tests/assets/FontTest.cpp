#include <gtest/gtest.h>

#include "support/TestSupport.h"

// The game's boxes and columns assume a monospaced font whose characters are
// exactly one character size wide and sit inside [y, y + size).
class FontSizes : public ::testing::TestWithParam<unsigned int> {};

TEST_P(FontSizes, EveryPrintableCharacterAdvancesByTheCharacterSize) {
    const unsigned int size = GetParam();
    for (sf::Uint32 c = 32; c < 127; ++c) {
        const sf::Glyph& glyph = gameFont().getGlyph(c, size, false);
        EXPECT_EQ(glyph.advance, static_cast<float>(size)) << "character " << static_cast<char>(c);
    }
}

TEST_P(FontSizes, GlyphsStayInsideTheEmBoxAboveTheBaseline) {
    const unsigned int size = GetParam();
    const float s = static_cast<float>(size);
    for (sf::Uint32 c = 33; c < 127; ++c) {
        const sf::Glyph& glyph = gameFont().getGlyph(c, size, false);
        EXPECT_GT(glyph.bounds.height, 0.f) << "character " << static_cast<char>(c) << " has no ink";
        EXPECT_GE(glyph.bounds.top, -s) << "character " << static_cast<char>(c);
        EXPECT_LE(glyph.bounds.top + glyph.bounds.height, 0.f) << "character " << static_cast<char>(c);
        EXPECT_GE(glyph.bounds.left, 0.f) << "character " << static_cast<char>(c);
        EXPECT_LE(glyph.bounds.left + glyph.bounds.width, s) << "character " << static_cast<char>(c);
    }
    EXPECT_EQ(gameFont().getLineSpacing(size), s);
}

// 15 the heads-up display, 16 the menus, 48 the time-up heading, 208 the
// event messages under the game view's zoom of 13.
INSTANTIATE_TEST_SUITE_P(GameSizes, FontSizes, ::testing::Values(8u, 13u, 15u, 16u, 24u, 48u, 208u));

TEST(Font, LettersHaveDistinctShapes) {
    // A font that drew the same box for every letter would pass the metric
    // checks; the glyph bitmaps of different letters must differ.
    const unsigned int size = 16;
    const std::string letters = "ABEGOQ0abegq8";
    std::vector<sf::Image> pictures;
    for (char c : letters) {
        const sf::Glyph& glyph = gameFont().getGlyph(static_cast<unsigned char>(c), size, false);
        sf::Image whole = gameFont().getTexture(size).copyToImage();
        sf::Image one;
        one.create(16, 16, sf::Color::Transparent);
        one.copy(whole, 0, 0, glyph.textureRect);
        pictures.push_back(one);
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            const sf::Uint8* a = pictures[i].getPixelsPtr();
            const sf::Uint8* b = pictures[j].getPixelsPtr();
            EXPECT_FALSE(std::equal(a, a + 16 * 16 * 4, b)) << letters[i] << " looks like " << letters[j];
        }
}

TEST(Font, TextDrawnAtATopEdgeFillsOneCharacterRow) {
    // Drawn at y = 10 with size 16, ink must appear in rows 10..25 only and
    // a full-height letter must reach near both ends of that band.
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(64, 48));
    target.clear(sf::Color::Black);
    sf::Text text("H|", gameFont(), 16);
    text.setPosition(0.f, 10.f);
    target.draw(text);
    target.display();
    const sf::Image image = target.getTexture().copyToImage();
    int top = 48, bottom = -1;
    for (unsigned int y = 0; y < 48; ++y)
        for (unsigned int x = 0; x < 64; ++x)
            if (image.getPixel(x, y).r > 128) {
                top = std::min(top, static_cast<int>(y));
                bottom = std::max(bottom, static_cast<int>(y));
            }
    EXPECT_GE(top, 10);
    EXPECT_LE(top, 13);
    EXPECT_LE(bottom, 25);
    EXPECT_GE(bottom, 22);
}
