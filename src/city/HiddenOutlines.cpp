/*
 * Collects movers and the blocks painted over them, then repaints the hidden body parts in a flat
 * colour. One draw calls begin, then add for a mover and cover for the blocks painted after it,
 * and last paint. cover notes a block only against movers already added, which keeps blocks behind
 * a mover from outlining it. paint empties the list, so a mover lasts for one draw.
 */
#include "city/HiddenOutlines.h"

#include <algorithm>

#include "base/Report.h"

namespace {

// The block's quads are drawn again; each pixel also looks up the mover's
// sheet at the same place in the world and keeps the flat colour only where
// both the block and the mover's body are solid.
constexpr const char* kVertexShader = R"(
    uniform mat4 worldToSheet;
    varying vec2 sheetCoord;
    void main() {
        gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
        gl_TexCoord[0] = gl_TextureMatrix[0] * gl_MultiTexCoord0;
        sheetCoord = (worldToSheet * gl_Vertex).xy;
        gl_FrontColor = gl_Color;
    }
)";

// Sheet coordinates run from 0 to 1 over the whole sheet, so the frame test is needed: without it
// a neighbouring picture on the sheet could count as the mover's body.
constexpr const char* kFragmentShader = R"(
    uniform sampler2D blockPicture;
    uniform sampler2D moverSheet;
    uniform vec4 frame;
    uniform vec4 colour;
    varying vec2 sheetCoord;
    void main() {
        if (sheetCoord.x < frame.x || sheetCoord.y < frame.y || sheetCoord.x >= frame.z || sheetCoord.y >= frame.w)
            discard;
        if (texture2D(blockPicture, gl_TexCoord[0].xy).a < 0.5 || texture2D(moverSheet, sheetCoord).a < 0.5)
            discard;
        gl_FragColor = colour;
    }
)";

sf::FloatRect unite(const sf::FloatRect& a, const sf::FloatRect& b) {
    const float left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    const float right = std::max(a.left + a.width, b.left + b.width);
    const float bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

// Two rectangles overlap when they share some area (touching edges do not).
bool overlap(const sf::FloatRect& a, const sf::FloatRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

}  // namespace

HiddenOutlines::HiddenOutlines() = default;
HiddenOutlines::~HiddenOutlines() = default;

// Only the picture's address is kept, so the picture must live until paint is done. reach is left
// as it is, because the first add after this replaces it.
void HiddenOutlines::begin(const sf::Texture& picture) {
    blockPicture = &picture;
    blockSize = sf::Vector2f(picture.getSize());
    movers.clear();
}

void HiddenOutlines::add(const sf::Sprite& sprite, sf::Color colour) {
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    reach = movers.empty() ? bounds : unite(reach, bounds);
    movers.push_back({sprite, bounds, colour, {}});
}

void HiddenOutlines::cover(sf::Vector2f corner) {
    const sf::FloatRect block(corner, blockSize);
    // A cheap first test that can pass for a block between movers: bounds 0 to 10 and 90 to 100
    // give a reach of 0 to 100, so a block at 40 to 50 gets by here and is then kept by neither
    // mover.
    if (!overlap(block, reach)) return;
    for (Watched& mover : movers)
        if (overlap(block, mover.bounds)) mover.blocks.push_back(corner);
}

void HiddenOutlines::paint(sf::RenderTarget& target) {
    bool covered = false;
    for (const Watched& mover : movers) covered = covered || !mover.blocks.empty();
    // The shader is asked for only when some mover is covered, so it is not compiled before it is
    // needed.
    sf::Shader* cut = covered ? cutter() : nullptr;
    if (cut == nullptr) {
        movers.clear();
        return;
    }
    sf::RenderStates states;
    states.texture = blockPicture;
    states.shader = cut;
    cut->setUniform("blockPicture", sf::Shader::CurrentTexture);
    for (const Watched& mover : movers) {
        const sf::Texture* sheet = mover.sprite.getTexture();
        if (mover.blocks.empty() || sheet == nullptr) continue;
        const sf::Vector2f sheetSize(sheet->getSize());
        const sf::FloatRect frame(mover.sprite.getTextureRect());
        sf::Transform worldToSheet;
        // The last step added applies first: world to sprite, then to the frame's place on the
        // sheet, then to 0..1. Sprite x 32 in a frame at 64 on a sheet 256 wide gives (32 + 64) /
        // 256 = 0.375.
        worldToSheet.scale(1.f / sheetSize.x, 1.f / sheetSize.y).translate(frame.left, frame.top);
        worldToSheet *= mover.sprite.getInverseTransform();
        cut->setUniform("moverSheet", *sheet);
        cut->setUniform("worldToSheet", sf::Glsl::Mat4(worldToSheet));
        cut->setUniform("frame", sf::Glsl::Vec4(frame.left / sheetSize.x, frame.top / sheetSize.y,
                                                (frame.left + frame.width) / sheetSize.x,
                                                (frame.top + frame.height) / sheetSize.y));
        cut->setUniform("colour", sf::Glsl::Vec4(mover.colour));

        // The uniforms differ per mover, so each gets its own draw, and a block over two movers is
        // sent in both.
        quads.clear();
        for (const sf::Vector2f& corner : mover.blocks) {
            const float left = corner.x, top = corner.y, right = left + blockSize.x, bottom = top + blockSize.y;
            const sf::Vertex topLeft({left, top}, {0.f, 0.f});
            const sf::Vertex bottomLeft({left, bottom}, {0.f, blockSize.y});
            const sf::Vertex topRight({right, top}, {blockSize.x, 0.f});
            const sf::Vertex bottomRight({right, bottom}, {blockSize.x, blockSize.y});
            for (const sf::Vertex* vertex : {&topLeft, &bottomLeft, &topRight, &topRight, &bottomLeft, &bottomRight})
                quads.append(*vertex);
        }
        target.draw(quads, states);
    }
    movers.clear();
}

sf::Shader* HiddenOutlines::cutter() {
    if (!shaderTried) {
        // Set before the attempt, so a failure is reported once and later calls return nullptr
        // without trying again.
        shaderTried = true;
        auto made = std::make_unique<sf::Shader>();
        if (sf::Shader::isAvailable() && made->loadFromMemory(kVertexShader, kFragmentShader))
            shader = std::move(made);
        else
            reportProblem("this OpenGL has no shaders: movers hidden by the city are not outlined");
    }
    return shader.get();
}
