#pragma once

#include <SFML/Graphics.hpp>

// A 640 x 480 off-screen picture cleared to `background`, to read drawn pixels back.
struct Canvas {
    sf::RenderTexture texture;

    explicit Canvas(const sf::Color& background = sf::Color::Black) {
        texture.create(640, 480);
        texture.clear(background);
    }
    sf::Image image() {
        texture.display();
        return texture.getTexture().copyToImage();
    }
    // The colour at a world point of the given view.
    sf::Color colourAt(const sf::Image& image, sf::Vector2f world, const sf::View& view) const {
        const sf::Vector2i pixel = texture.mapCoordsToPixel(world, view);
        return image.getPixel(static_cast<unsigned>(pixel.x), static_cast<unsigned>(pixel.y));
    }
};
