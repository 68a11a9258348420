/*
 * Checks the picture sheets by measuring their pixels: sizes first, then whether the frames cut
 * from them hold clearly different figures that stay in their own frame, stand in the right place
 * and look the right way. The column and row tables turn a facing and a pose into a frame
 * rectangle, and the tests count, compare or average the pixels inside it. The tables, the
 * expected picture sizes and the drawn sheets have to agree, so a change of layout must be made in
 * all three.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// EXPECT rather than ASSERT, because a failing ASSERT returns without a value and so cannot be
// used in a function that returns a picture.
sf::Image loadPicture(const std::string& name) {
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(runPath("images/" + name))) << name;
    return image;
}

// Pixels of a figure (the ground shadow under it is half transparent).
bool solid(sf::Color c) { return c.a >= 200; }

int solidPixels(const sf::Image& image, sf::IntRect r) {
    int count = 0;
    for (int y = r.top; y < r.top + r.height; ++y)
        for (int x = r.left; x < r.left + r.width; ++x) count += solid(image.getPixel(x, y));
    return count;
}

// How many pixels two frames of the same picture(s) do not share.
int differingPixels(const sf::Image& a, sf::IntRect ra, const sf::Image& b, sf::IntRect rb) {
    // Colours are compared exactly, alpha included, so a slight change of shade counts as much as
    // a moved limb. The loops follow the size of ra; rb gives only its corner and must be at least
    // as large.
    int count = 0;
    for (int y = 0; y < ra.height; ++y)
        for (int x = 0; x < ra.width; ++x)
            count += a.getPixel(ra.left + x, ra.top + y) != b.getPixel(rb.left + x, rb.top + y);
    return count;
}

// Indexed by facing, not by place on the sheet: facing 0 is in the second column and facing 3
// wraps round to the first. For example, facing 3 in pose 1 gives the frame at (0, 552).
const int kPersonColumns[4] = {512, 1024, 1536, 0};
// The rows are unevenly spaced, so a top cannot be worked out by multiplying. The last one ends at
// 2040 + 512 = 2552, the height expected of the sheet.
const int kPoseTops[5] = {0, 552, 1030, 1536, 2040};
const int kAntColumns[4] = {504, 1008, 1512, 0};

sf::IntRect personFrame(int facing, int pose) { return {kPersonColumns[facing], kPoseTops[pose], 512, 512}; }
// The second row ends at 579 + 512 = 1091 and the last column at 1512 + 512 = 2024, which is
// exactly the size expected of the ant sheet.
sf::IntRect antFrame(int facing, int row) { return {kAntColumns[facing], 579 * row, 512, 512}; }

// A test name from a file name: "intro_white.png" gives "intro_white".
std::string fileTestName(const std::string& file) { return file.substr(0, file.find('.')); }

// "Differ at a glance": at least this share of a frame's pixels changes.
const int kClearlyDifferent = 512 * 512 / 50;

}  // namespace

struct PictureSize {
    const char* name;
    unsigned int width, height;
};
// GoogleTest finds this through the type's namespace and prints the picture's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const PictureSize& p, std::ostream* os) { *os << p.name; }

class PictureSizes : public ::testing::TestWithParam<PictureSize> {};

TEST_P(PictureSizes, LoadsWithTheSizeTheGameCutsItBy) {
    const PictureSize& p = GetParam();
    const sf::Image image = loadPicture(p.name);
    EXPECT_EQ(image.getSize().x, p.width) << p.name;
    EXPECT_EQ(image.getSize().y, p.height) << p.name;
}

// The name function cuts off the extension because a dot is not allowed in a GoogleTest test name.
INSTANTIATE_TEST_SUITE_P(AllPictures, PictureSizes,
                         ::testing::Values(PictureSize{"Suelo.png", 512, 256}, PictureSize{"Cubo1.png", 512, 512},
                                           PictureSize{"man.png", 2048, 2552}, PictureSize{"girl.png", 2048, 2552},
                                           PictureSize{"ant2.png", 2024, 1091}, PictureSize{"grenade.png", 1536, 512},
                                           PictureSize{"intro_white.png", 640, 480}, PictureSize{"intro_cyan.png", 640, 480},
                                           PictureSize{"intro_green.png", 640, 480}, PictureSize{"intro_pink.png", 640, 480},
                                           PictureSize{"intro_red.png", 640, 480}, PictureSize{"intro_blue.png", 640, 480},
                                           PictureSize{"intro_black.png", 640, 480}, PictureSize{"story.png", 640, 480}),
                         [](const ::testing::TestParamInfo<PictureSize>& info) { return fileTestName(info.param.name); });

class PersonSheets : public ::testing::TestWithParam<const char*> {};

TEST_P(PersonSheets, EveryFrameHoldsAFigure) {
    const sf::Image sheet = loadPicture(GetParam());
    for (int pose = 0; pose < 5; ++pose)
        for (int facing = 0; facing < 4; ++facing)
            EXPECT_GT(solidPixels(sheet, personFrame(facing, pose)), 4000) << "pose " << pose << " facing " << facing;
}

TEST_P(PersonSheets, PosesOfOneFacingDifferAtAGlance) {
    const sf::Image sheet = loadPicture(GetParam());
    // Each pair of poses is compared once, ten pairs for a facing. The limit is 512 * 512 / 50 =
    // 5242 pixels, about a fiftieth of the frame.
    for (int facing = 0; facing < 4; ++facing)
        for (int p = 0; p < 5; ++p)
            for (int q = p + 1; q < 5; ++q)
                EXPECT_GT(differingPixels(sheet, personFrame(facing, p), sheet, personFrame(facing, q)), kClearlyDifferent)
                    << "facing " << facing << " poses " << p << " and " << q;
}

TEST_P(PersonSheets, FacingsOfOnePoseDifferAtAGlance) {
    const sf::Image sheet = loadPicture(GetParam());
    // Turning a figure may change less than a new pose does, so a quarter of the limit, 1310
    // pixels, is enough here.
    for (int pose = 0; pose < 5; ++pose)
        for (int f = 0; f < 4; ++f)
            for (int g = f + 1; g < 4; ++g)
                EXPECT_GT(differingPixels(sheet, personFrame(f, pose), sheet, personFrame(g, pose)), kClearlyDifferent / 4)
                    << "pose " << pose << " facings " << f << " and " << g;
}

TEST_P(PersonSheets, NoFigureReachesIntoItsNeighboursFrames) {
    // The pose rows are less than 512 apart: the strip where two frame
    // rectangles overlap must stay empty, or a frame would show a piece of
    // the next pose.
    const sf::Image sheet = loadPicture(GetParam());
    for (int pose = 0; pose + 1 < 5; ++pose) {
        // The overlap runs from the next row's top to this frame's end. Rows 0 and 1 are 552 apart
        // and have none; rows 1 and 2 share 1030 to 1063, 34 lines, checked over the full width of
        // the sheet.
        const int from = kPoseTops[pose + 1], to = kPoseTops[pose] + 512;
        if (to <= from) continue;
        EXPECT_EQ(solidPixels(sheet, {0, from, 2048, to - from}), 0) << "between pose rows " << pose << " and " << pose + 1;
    }
}

TEST_P(PersonSheets, TheFigureStandsOnTheCentreOfItsFloorDiamond) {
    // The diamond of the cell spans the frame's width with its centre at
    // (256, 384): a standing figure's feet are there, not at the frame's foot.
    const sf::Image sheet = loadPicture(GetParam());
    for (int facing = 0; facing < 4; ++facing) {
        const sf::IntRect r = personFrame(facing, 0);
        int lowest = -1;
        double sumX = 0;
        int count = 0;
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                if (solid(sheet.getPixel(r.left + x, r.top + y))) {
                    // Rows are visited from top to bottom, so the last solid pixel met leaves the
                    // lowest row here. An empty frame keeps -1 and fails the range check below.
                    lowest = y;
                    sumX += x;
                    ++count;
                }
        EXPECT_GE(lowest, 370) << "facing " << facing;
        EXPECT_LE(lowest, 430) << "facing " << facing;
        EXPECT_NEAR(sumX / count, 256, 30) << "facing " << facing;
    }
}

TEST_P(PersonSheets, WalkersStrideTowardsTheirFacing) {
    // Facings 0 and 3 head right on screen, 1 and 2 left: the striding legs
    // (the lower part of the walking frame) lean that way.
    const sf::Image sheet = loadPicture(GetParam());
    const int sign[4] = {+1, -1, -1, +1};
    for (int facing = 0; facing < 4; ++facing) {
        const sf::IntRect r = personFrame(facing, 4);
        double sumX = 0;
        int count = 0;
        // Starting at row 300 leaves out the head and upper body, which would dilute the lean of
        // the legs.
        for (int y = 300; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                if (solid(sheet.getPixel(r.left + x, r.top + y))) {
                    sumX += x - 256.0;
                    ++count;
                }
        ASSERT_GT(count, 0);
        // The sign turns a lean to the left into a positive number: a mean of -12 for facing 1
        // gives +12 and passes.
        EXPECT_GT(sign[facing] * sumX / count, 8.0) << "facing " << facing;
    }
}

INSTANTIATE_TEST_SUITE_P(BoyAndGirl, PersonSheets, ::testing::Values("man.png", "girl.png"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return fileTestName(info.param); });

TEST(PersonSheets, FacesShowOnlyWhenTheFigureFacesTheViewer) {
    // Facings 2 and 3 come towards the viewer, 0 and 1 go away: the head
    // shows far more skin (the face) in the first two than in the others.
    const sf::Image sheet = loadPicture("man.png");
    auto faceSkin = [&](int facing) {
        const sf::IntRect r = personFrame(facing, 0);
        int count = 0;
        for (int y = 0; y < 170; ++y)
            for (int x = 0; x < 512; ++x) {
                const sf::Color c = sheet.getPixel(r.left + x, r.top + y);
                // The colour window has to match the skin tone painted on the sheet; a new palette
                // needs new bounds.
                count += solid(c) && c.r > 200 && c.g > 150 && c.g < 220 && c.b > 110 && c.b < 190;
            }
        return count;
    };
    // The added 200 keeps the test meaningful when a back view shows no skin at all, where four
    // times zero would ask for almost nothing. With 10 such pixels on the back view, the front
    // needs more than 240.
    for (int towards : {2, 3})
        for (int away : {0, 1}) EXPECT_GT(faceSkin(towards), 4 * faceSkin(away) + 200) << towards << " vs " << away;
}

TEST(PersonSheets, BoyAndGirlDiffer) {
    const sf::Image boy = loadPicture("man.png");
    const sf::Image girl = loadPicture("girl.png");
    for (int pose = 0; pose < 5; ++pose)
        for (int facing = 0; facing < 4; ++facing)
            EXPECT_GT(differingPixels(boy, personFrame(facing, pose), girl, personFrame(facing, pose)), kClearlyDifferent)
                << "pose " << pose << " facing " << facing;
}

TEST(AntSheet, EveryFrameHoldsAnAntAndTheFramesDiffer) {
    const sf::Image sheet = loadPicture("ant2.png");
    for (int row = 0; row < 2; ++row)
        for (int facing = 0; facing < 4; ++facing) {
            EXPECT_GT(solidPixels(sheet, antFrame(facing, row)), 4000) << "row " << row << " facing " << facing;
            for (int other = facing + 1; other < 4; ++other)
                EXPECT_GT(differingPixels(sheet, antFrame(facing, row), sheet, antFrame(other, row)), kClearlyDifferent)
                    << "row " << row << " facings " << facing << " and " << other;
        }
    // A facing's two walk frames differ mainly by a step, so the lower limit applies to them.
    for (int facing = 0; facing < 4; ++facing)
        EXPECT_GT(differingPixels(sheet, antFrame(facing, 0), sheet, antFrame(facing, 1)), kClearlyDifferent / 4)
            << "the two walk frames of facing " << facing;
}

TEST(AntSheet, NoAntReachesIntoTheNextColumnsFrame) {
    // Columns are 504 apart but frames 512 wide: the shared 8-pixel strips
    // must stay empty.
    const sf::Image sheet = loadPicture("ant2.png");
    // Each strip, such as 504 to 511, is the right edge of one frame and the left edge of the
    // next, so a solid pixel there would show up in both.
    for (int column = 1; column < 4; ++column)
        EXPECT_EQ(solidPixels(sheet, {504 * column, 0, 8, 1091}), 0) << "strip at " << 504 * column;
}

TEST(AntSheet, AntsHeadTheWayTheyFace) {
    // The ant's eyes sit on its head: seen from the cell's centre they lie
    // up-right for facing 0, up-left for 1, down-left for 2, down-right for 3.
    const sf::Image sheet = loadPicture("ant2.png");
    // Picture rows grow downwards, so -1 in sy means up.
    const int sx[4] = {+1, -1, -1, +1}, sy[4] = {-1, -1, +1, +1};
    for (int facing = 0; facing < 4; ++facing) {
        const sf::IntRect r = antFrame(facing, 0);
        double headX = 0, headY = 0, bodyX = 0, bodyY = 0;
        int eyes = 0, body = 0;
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) {
                const sf::Color c = sheet.getPixel(r.left + x, r.top + y);
                if (!solid(c)) continue;
                // Bright yellowish pixels are taken as the eyes. They count towards the body as
                // well, which pulls its mean only slightly towards them.
                if (c.r > 220 && c.g > 200 && c.b < 140) {
                    headX += x;
                    headY += y;
                    ++eyes;
                }
                bodyX += x;
                bodyY += y;
                ++body;
            }
        // Guards both divisions below: an eye pixel is also a body pixel, so body cannot be zero
        // once eyes is not.
        ASSERT_GT(eyes, 0) << "facing " << facing;
        // Sideways the eyes must lie more than 10 pixels from the body's mean; up or down, the
        // right direction is enough.
        EXPECT_GT(sx[facing] * (headX / eyes - bodyX / body), 10) << "facing " << facing;
        EXPECT_GT(sy[facing] * (headY / eyes - bodyY / body), 0) << "facing " << facing;
    }
}

TEST(GrenadeSheet, GrenadeAndTwoDifferentBurstFrames) {
    const sf::Image sheet = loadPicture("grenade.png");
    for (int frame = 0; frame < 3; ++frame) EXPECT_GT(solidPixels(sheet, {512 * frame, 0, 512, 512}), 4000) << "frame " << frame;
    // The bursts are bigger than the grenade, and differ from each other.
    EXPECT_GT(solidPixels(sheet, {512, 0, 512, 512}), 2 * solidPixels(sheet, {0, 0, 512, 512}));
    // Frames 1 and 2 are the bursts; without a clear difference the explosion would seem to stand
    // still.
    EXPECT_GT(differingPixels(sheet, {512, 0, 512, 512}, sheet, {1024, 0, 512, 512}), kClearlyDifferent);
}
