#pragma once

#include <SFML/Graphics.hpp>

#include <memory>
#include <vector>

// Movers that blocks painted after them cover, shown through the blocks: the
// covered part of a mover's body is painted over the city in one flat colour
// per mover, as isometric games show a hero behind a wall. Exact to the pixel:
// only pixels where the mover's body (its sheet's alpha at least one half, so
// not its soft shadow) lies under a block's own pixels change; where nobody is
// covered the picture is the one drawn without outlines.
//
// The city's draw feeds it during its back-to-front walk: each outlined mover
// as it is painted, then every block painted after it. The part is cut out by
// a small shader; where OpenGL has no shaders there are no outlines (said once).
class HiddenOutlines {
public:
    HiddenOutlines();
    ~HiddenOutlines();
    HiddenOutlines(const HiddenOutlines&) = delete;
    HiddenOutlines& operator=(const HiddenOutlines&) = delete;

    // A new draw of the city, its blocks showing `blockPicture`.
    void begin(const sf::Texture& blockPicture);
    // A mover just painted with `sprite`, to be outlined in `colour`.
    void add(const sf::Sprite& sprite, sf::Color colour);
    // True once a mover is waiting to be covered: only then need blocks be told.
    bool watching() const { return !movers.empty(); }
    // A block just painted with its picture's top-left corner at `corner`.
    void cover(sf::Vector2f corner);
    // Paints the covered parts over everything painted since `begin`.
    void paint(sf::RenderTarget& target);

private:
    struct Watched {
        sf::Sprite sprite;
        sf::FloatRect bounds;
        sf::Color colour;
        std::vector<sf::Vector2f> blocks;  // corners of the blocks over its bounds
    };
    // The shader, compiled on first use; nullptr where there are none.
    sf::Shader* cutter();

    const sf::Texture* blockPicture = nullptr;
    sf::Vector2f blockSize;
    std::vector<Watched> movers;
    sf::FloatRect reach;  // every watched mover's bounds lie inside it
    sf::VertexArray quads{sf::Triangles};
    std::unique_ptr<sf::Shader> shader;
    bool shaderTried = false;
};
