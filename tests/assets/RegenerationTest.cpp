/*
 * Runs the font script and the asset generator a second time, into a temporary folder, and
 * compares each listed file byte for byte with the one in the run folder. Generation therefore has
 * to be repeatable: a random seed, a clock time or an unstable order that reached a file would
 * fail the test.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const char* const kGenerated[] = {
    "fonts/zxspectr.ttf",     "images/Suelo.png",       "images/Cubo1.png",     "images/man.png",
    "images/girl.png",        "images/ant2.png",        "images/grenade.png",   "images/intro_white.png",
    "images/intro_cyan.png",  "images/intro_green.png", "images/intro_pink.png", "images/intro_red.png",
    "images/intro_blue.png",  "images/intro_black.png", "images/story.png",     "images/icon.png",
    "sounds/step.wav",
    "sounds/Explosion.wav",   "sounds/music.wav",
};

}  // namespace

TEST(Regeneration, ASecondGenerationGivesIdenticalFiles) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on side by side out of each other's folder.
    const fs::path out = fs::temp_directory_path() / ("zorb_assets_again_" + std::to_string(::getpid()));
    fs::remove_all(out);
    fs::create_directories(out / "fonts");
    const std::string source = ZORB_SOURCE_DIR;
    const std::string glyphs = source + "/tools/assets/font/glyphs.txt";
    const std::string font = "/usr/bin/python3 '" + source + "/tools/assets/font/make_font.py' '" + glyphs + "' '" +
                             (out / "fonts/zxspectr.ttf").string() + "'";
    // ALSOFT_DRIVERS=null selects OpenAL Soft's silent output, so no sound device is needed.
    const std::string pictures = "ALSOFT_DRIVERS=null '" + runPath("../tools/assets/zorb_assetgen") + "' '" + out.string() +
                                 "' '" + glyphs + "'";
    ASSERT_EQ(std::system(font.c_str()), 0) << font;
    ASSERT_EQ(std::system(pictures.c_str()), 0) << pictures;
    for (const char* name : kGenerated) {
        const std::string first = readAll(runPath(name));
        // A file that cannot be opened reads as empty, so without this check two missing files
        // would compare as equal.
        ASSERT_FALSE(first.empty()) << name;
        EXPECT_TRUE(first == readAll((out / name).string())) << name << " differs between two generations";
    }
    fs::remove_all(out);
}
