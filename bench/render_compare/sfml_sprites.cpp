// The sprite workload (workload.h) in a C++ 2D library from Debian (libsfml-dev): the corners
// go into a vertex array, drawn whenever the texture changes and at the end of the frame, so the
// submitted order is kept. Built by tools/render-compare, not by the project's build.
// Usage: sfml_sprites <sprites> <textures> <seconds>; prints "fps <n>".
#include <SFML/Graphics.hpp>

#include <cmath>
#include <vector>

#include "bench/render_compare/workload.h"

int main(int argc, char** argv) {
    using namespace render_compare;
    const Args args = ParseArgs(argc, argv);
    sf::RenderWindow window(sf::VideoMode(kWidth, kHeight), "sfml sprites", sf::Style::Titlebar | sf::Style::Close);
    window.setVerticalSyncEnabled(false);
    std::vector<sf::Texture> textures(static_cast<std::size_t>(args.textures));
    for (int t = 0; t < args.textures; ++t) {
        std::vector<sf::Uint8> rgba;
        for (const std::uint32_t argb : TextureTexels(t)) {
            rgba.push_back(static_cast<sf::Uint8>(argb >> 16));
            rgba.push_back(static_cast<sf::Uint8>(argb >> 8));
            rgba.push_back(static_cast<sf::Uint8>(argb));
            rgba.push_back(static_cast<sf::Uint8>(argb >> 24));
        }
        sf::Image image;
        image.create(kSpriteSize, kSpriteSize, rgba.data());
        textures[static_cast<std::size_t>(t)].loadFromImage(image);
        textures[static_cast<std::size_t>(t)].setSmooth(true);
    }
    sf::VertexArray batch(sf::Quads);
    const float half = kSpriteSize / 2.0f;
    const float corners[4][4] = {{-half, -half, 0, 0},
                                 {half, -half, kSpriteSize, 0},
                                 {half, half, kSpriteSize, kSpriteSize},
                                 {-half, half, 0, kSpriteSize}};
    FrameCounter counter(args.seconds);
    for (int frame = 0; window.isOpen(); ++frame) {
        sf::Event event;
        while (window.pollEvent(event))
            if (event.type == sf::Event::Closed) window.close();
        window.clear(sf::Color::Black);
        int batch_texture = -1;
        const auto flush = [&] {
            if (batch.getVertexCount() == 0) return;
            window.draw(batch, sf::RenderStates(&textures[static_cast<std::size_t>(batch_texture)]));
            batch.clear();
        };
        for (int i = 0; i < args.sprites; ++i) {
            const Placement p = Place(i, frame, args.textures);
            if (p.texture != batch_texture) {
                flush();
                batch_texture = p.texture;
            }
            const float c = std::cos(p.angle) * p.scale, s = std::sin(p.angle) * p.scale;
            for (const auto& k : corners)
                batch.append(sf::Vertex(sf::Vector2f(p.x + k[0] * c - k[1] * s, p.y + k[0] * s + k[1] * c),
                                        sf::Color::White, sf::Vector2f(k[2], k[3])));
        }
        flush();
        window.display();
        if (!counter.Tick()) break;
    }
    counter.Print();
    return 0;
}
