/*
 * Gathers tiles as triangles and draws them together for as long as the picture stays the same;
 * the caller must flush after the last tile, or it is not drawn.
 */
#include "city/TileBatch.h"

void TileBatch::add(sf::RenderTarget& target, const sf::Texture& picture, sf::Vector2f corner) {
    if (texture != &picture) {
        // flush draws with the stored texture, so it must run before that pointer changes.
        flush(target);
        texture = &picture;
    }
    const sf::Vector2f size(picture.getSize());
    const float left = corner.x, top = corner.y, right = corner.x + size.x, bottom = corner.y + size.y;
    // A sprite's strip (top-left, bottom-left, top-right, bottom-right) as two triangles.
    const sf::Vertex topLeft({left, top}, {0.f, 0.f});
    const sf::Vertex bottomLeft({left, bottom}, {0.f, size.y});
    const sf::Vertex topRight({right, top}, {size.x, 0.f});
    const sf::Vertex bottomRight({right, bottom}, {size.x, size.y});
    for (const sf::Vertex* vertex : {&topLeft, &bottomLeft, &topRight, &topRight, &bottomLeft, &bottomRight})
        vertices.append(*vertex);
}

void TileBatch::flush(sf::RenderTarget& target) {
    if (vertices.getVertexCount() == 0) return;
    sf::RenderStates states;
    states.texture = texture;
    target.draw(vertices, states);
    // The texture stays set, so more tiles of the same picture can follow.
    vertices.clear();
}
