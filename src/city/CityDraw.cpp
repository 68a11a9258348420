// Painting the city: the back-to-front walk over the cells, limited to the
// cells whose pictures can reach the view, with the movers slotted in where
// the walk meets them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/AssetStore.h"
#include "city/CityMap.h"
#include "city/TileBatch.h"

namespace {

// A mover's turn in the walk: the cell it is painted with, then its rank
// within the cell.
struct MoverTurn {
    std::size_t cell;
    const MoverSpot* spot;
    bool operator<(const MoverTurn& other) const {
        return cell != other.cell ? cell < other.cell : spot->rank < other.spot->rank;
    }
};

// The part of the world the view shows.
sf::FloatRect worldSeenBy(const sf::View& view) {
    const sf::Transform& toWorld = view.getInverseTransform();
    const sf::Vector2f corners[4] = {toWorld.transformPoint(-1.f, -1.f), toWorld.transformPoint(1.f, -1.f),
                                     toWorld.transformPoint(-1.f, 1.f), toWorld.transformPoint(1.f, 1.f)};
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const sf::Vector2f& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {left, top, right - left, bottom - top};
}

bool hasPicture(const sf::Sprite& sprite) {
    return sprite.getTexture() != nullptr && sprite.getTexture()->getSize().x > 0 &&
           sprite.getTexture()->getSize().y > 0;
}

// The cells of one level whose tile pictures may reach the seen rectangle:
// per row y, columns from max(dLow + y, sLow - y) to min(dHigh + y, sHigh - y).
// A tile's picture starts at its cell's projection, reaches at most one cell
// above it (a block) and no further right or down than the largest picture.
struct VisibleBand {
    long dLow, dHigh, sLow, sHigh;
};

VisibleBand visibleBand(const sf::FloatRect& seen, int level, float cell, float gridWidth, sf::Vector2f largest) {
    const float lift = level >= 1 ? cell * static_cast<float>(level - 1) : 0.f;
    // x - y from the projection's x; x + y from its y. One more cell on every
    // side keeps rounding on the safe side.
    VisibleBand band;
    band.dLow = static_cast<long>(std::floor((seen.left - largest.x) / cell - gridWidth)) - 1;
    band.dHigh = static_cast<long>(std::ceil((seen.left + seen.width) / cell - gridWidth)) + 1;
    band.sLow = static_cast<long>(std::floor(2.f * (seen.top - largest.y + lift) / cell)) - 1;
    band.sHigh = static_cast<long>(std::ceil(2.f * (seen.top + seen.height + cell + lift) / cell)) + 1;
    return band;
}

}  // namespace

void CityMap::draw(sf::RenderTarget& target, const std::vector<MoverSpot>& movers, const MoverPainter& paint) {
    assets->finishLoading();  // every picture is in place before it is painted
    const int w = static_cast<int>(width), h = static_cast<int>(height), top = static_cast<int>(levels);

    // Every mover in the order the walk reaches it.
    std::vector<MoverTurn> turns;
    for (const MoverSpot& spot : movers)
        if (contains(spot.x, spot.y, spot.level)) turns.push_back({cellIndex(spot.x, spot.y, spot.level), &spot});
    std::sort(turns.begin(), turns.end());

    const sf::FloatRect seen = worldSeenBy(target.getView());
    TileBatch batch;
    // A mover's sprite and counters change whether it is seen or not; it is
    // sent to the target only when its picture can be seen.
    auto take = [&](const MoverTurn& turn) {
        const sf::Sprite* sprite = paint(*turn.spot);
        if (sprite == nullptr || !hasPicture(*sprite) || !sprite->getGlobalBounds().intersects(seen)) return;
        batch.flush(target);
        target.draw(*sprite);
        if (turn.spot->outline.a != 0) outlines.add(*sprite, turn.spot->outline);
    };
    std::size_t nextTurn = 0;
    auto takeTurnsBefore = [&](std::size_t cell) {
        while (nextTurn < turns.size() && turns[nextTurn].cell < cell) take(turns[nextTurn++]);
    };

    // The tiles: a floor picture at its cell's projection, a block one cell higher.
    const sf::Texture* pictures[3] = {nullptr, textures[0], textures[1]};
    sf::Vector2f largest(0.f, 0.f);
    for (int kind = TileKind::Floor; kind <= TileKind::Block; ++kind) {
        largest.x = std::max(largest.x, static_cast<float>(pictures[kind]->getSize().x));
        largest.y = std::max(largest.y, static_cast<float>(pictures[kind]->getSize().y));
    }
    const float cell = static_cast<float>(cellSize);
    outlines.begin(*pictures[TileKind::Block]);
    for (int level = 0; level < top; ++level) {
        const VisibleBand band = visibleBand(seen, level, cell, static_cast<float>(width), largest);
        for (int y = 0; y < h; ++y) {
            const long first = std::max({0L, band.dLow + y, band.sLow - y});
            const long last = std::min({static_cast<long>(w) - 1, band.dHigh + y, band.sHigh - y});
            for (long x = first; x <= last; ++x) {
                const std::size_t here = cellIndex(static_cast<int>(x), y, level);
                takeTurnsBefore(here);
                const int kind = shownKinds[here];
                const sf::Texture* picture = pictures[kind];
                if (kind != TileKind::Empty && picture->getSize().x > 0 && picture->getSize().y > 0) {
                    sf::Vector2f corner = isoPosition(static_cast<int>(x), y, level);
                    if (kind == TileKind::Block) corner.y -= cell;
                    batch.add(target, *picture, corner);
                    if (kind == TileKind::Block && outlines.watching()) outlines.cover(corner);
                }
                takeTurnsBefore(here + 1);
            }
        }
    }
    takeTurnsBefore(static_cast<std::size_t>(-1));
    batch.flush(target);
    outlines.paint(target);
}
