#pragma once

#include <SFML/Graphics.hpp>

// Whole-picture tiles that share one texture, gathered and sent to the target
// in one draw. Each tile is the two triangles a sprite of the picture would
// draw, at the same corners, so the pixels are the sprite's.
class TileBatch {
public:
    // Adds the picture with its top-left corner at `corner`; a tile of
    // another picture first sends what was gathered.
    void add(sf::RenderTarget& target, const sf::Texture& picture, sf::Vector2f corner);
    // Sends what was gathered (before anything else is drawn over it).
    void flush(sf::RenderTarget& target);

private:
    const sf::Texture* texture = nullptr;
    sf::VertexArray vertices{sf::Triangles};
};
