#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <set>

namespace {

sf::Image loadPicture(const std::string& name) {
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(runPath("images/" + name))) << name;
    return image;
}

double brightness(sf::Color c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

const char* const kIntros[7] = {"intro_white.png", "intro_cyan.png", "intro_green.png", "intro_pink.png",
                                "intro_red.png",   "intro_blue.png", "intro_black.png"};

}  // namespace

TEST(IntroPictures, SevenColourSchemesOfOnePicture) {
    std::vector<sf::Image> pictures;
    for (const char* name : kIntros) pictures.push_back(loadPicture(name));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        std::set<sf::Uint32> colours;
        for (unsigned int y = 0; y < 480; y += 3)
            for (unsigned int x = 0; x < 640; x += 3) colours.insert(pictures[i].getPixel(x, y).toInteger());
        EXPECT_GT(colours.size(), 20u) << kIntros[i] << " is not a picture";
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i].getPixel(2, 240), pictures[j].getPixel(2, 240)) << kIntros[i] << " and " << kIntros[j];
    }
}

TEST(IntroPictures, TheQuestionBandIsPlain) {
    // The hero question is drawn over the black picture at x 160..480,
    // y 385..400; nothing of the picture may show through around it.
    for (const char* name : kIntros) {
        const sf::Image image = loadPicture(name);
        const sf::Color plain = image.getPixel(160, 385);
        EXPECT_EQ(plain.a, 255) << name;
        int other = 0;
        for (unsigned int y = 382; y < 404; ++y)
            for (unsigned int x = 150; x < 490; ++x) other += image.getPixel(x, y) != plain;
        EXPECT_EQ(other, 0) << name;
    }
}

TEST(StoryPicture, LightFieldWhereTheBlackLinesGo) {
    // The greeting line (one line below y 65) and the eight lines of the tale
    // (y 218 to 353) run from x 80 up to 30 characters of 16 pixels.
    const sf::Image image = loadPicture("story.png");
    auto darkestIn = [&](unsigned int x0, unsigned int y0, unsigned int x1, unsigned int y1) {
        double darkest = 255;
        for (unsigned int y = y0; y < y1; ++y)
            for (unsigned int x = x0; x < x1; ++x) darkest = std::min(darkest, brightness(image.getPixel(x, y)));
        return darkest;
    };
    EXPECT_GT(darkestIn(80, 81, 336, 97), 170);
    EXPECT_GT(darkestIn(80, 218, 560, 354), 170);
    // And it is framed: the border around the field is much darker.
    EXPECT_LT(brightness(image.getPixel(60, 200)), 100);
}
