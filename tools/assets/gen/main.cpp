// Draws every picture and sound of the game into a folder:
//   zorb_assetgen <run folder> <font glyph table> [<icon theme folder>]
// writes images/*.png and sounds/*.wav there, and the desktop icon at every
// size into <icon theme folder>/<N>x<N>/apps/zorbelline.png when that is
// given. The same sources always give the same bytes.
#include "Figures.h"
#include "Icon.h"
#include "Screens.h"
#include "Sounds.h"
#include "Tiles.h"

#include <SFML/Audio/SoundBuffer.hpp>

#include <filesystem>
#include <iostream>

namespace {

bool savePicture(const sf::Image& image, const std::string& path) {
    if (image.saveToFile(path)) return true;
    std::cerr << "could not write " << path << "\n";
    return false;
}

bool saveSound(const std::vector<sf::Int16>& samples, const std::string& path) {
    sf::SoundBuffer buffer;
    if (buffer.loadFromSamples(samples.data(), samples.size(), 1, kSampleRate) && buffer.saveToFile(path)) return true;
    std::cerr << "could not write " << path << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: zorb_assetgen <run folder> <glyph table> [<icon theme folder>]\n";
        return 2;
    }
    const std::string run = argv[1];
    PixelFont font;
    if (!font.load(argv[2])) {
        std::cerr << "could not read the glyph table " << argv[2] << "\n";
        return 1;
    }
    std::filesystem::create_directories(run + "/images");
    std::filesystem::create_directories(run + "/sounds");
    const std::string images = run + "/images/", sounds = run + "/sounds/";
    bool ok = true;
    ok &= savePicture(floorTile(), images + "Suelo.png");
    ok &= savePicture(cubeTile(), images + "Cubo1.png");
    ok &= savePicture(personSheet(boyLook()), images + "man.png");
    ok &= savePicture(personSheet(girlLook()), images + "girl.png");
    ok &= savePicture(antSheet(), images + "ant2.png");
    ok &= savePicture(grenadeSheet(), images + "grenade.png");
    for (std::size_t i = 0; i < introSchemes().size(); ++i)
        ok &= savePicture(introPicture(font, static_cast<int>(i)), images + "intro_" + introSchemes()[i] + ".png");
    ok &= savePicture(storyPicture(), images + "story.png");
    // The window's icon, which the game loads like its other pictures.
    ok &= savePicture(iconPicture(64), images + "icon.png");
    if (argc == 4) {
        for (const unsigned int size : iconSizes()) {
            const std::string folder = std::string(argv[3]) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
            std::filesystem::create_directories(folder);
            ok &= savePicture(iconPicture(size), folder + "/zorbelline.png");
        }
    }
    ok &= saveSound(sound(), sounds + "step.wav");
    ok &= saveSound(explosionSound(), sounds + "Explosion.wav");
    ok &= saveSound(musicLoop(), sounds + "music.wav");
    return ok ? 0 : 1;
}
