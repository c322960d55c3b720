// Fonts and text on the headless backend: loading a Latin-1 font from "FONTS" (its character map
// is looked up unit by unit), wrapping and laying out a paragraph, and one frame of an animated
// caption (algorithm, letter placement and drawing).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_engine.h"
#include "engine/core/z_lua.h"
#include "engine/fx/z_algorithm_registry.h"
#include "engine/resources/z_fnt.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_text_node.h"

namespace {

// The engine on a headless interface with a 200-symbol font over Latin-1 (advances 8 to 15).
class Fonts {
public:
    // The algorithms are registered here because the caption's node asks for one by name, 'wave'.
    // The line break mode is a static setting of TextNode, so it is set before any node is made.
    Fonts() {
        z_engine::RegisterAlgorithms();
        z_engine::TextNode::SetLineBreakMode(1);
        // Codes 33 to 126 map to 1 to 94 and codes 161 to 255 to 95 to 189, without a gap: 126 -
        // 32 = 94 and 161 - 66 = 95. The space and 127 to 160 have no entry. After the first
        // symbol, w runs from 9 to 16 and k is 1, which leaves the 8 to 15 named above.
        z_engine::Lua::Instance().DoString(R"(
            IMAGES = { glyphs = { x = 0, y = 0, w = 24, h = 26, frames = 200, hot_spot = { 0, 0 }, blend_mode = 2 } }
            local w, k, map = { 7 }, { 0 }, {}
            for i = 1, 199 do w[i + 1] = 9 + i % 8; k[i + 1] = 1 end
            for c = 33, 126 do map[c] = c - 32 end
            for c = 161, 255 do map[c] = c - 66 end
            FONTS = { bench = { num_symbols = 200, fw = 24, fh = 26, dh = 4, image = "glyphs", w = w, k = k, char_map = map } }
        )");
    }
    // Fonts are dropped before the tables they were loaded from, and both while engine_ is still
    // alive.
    ~Fonts() {
        z_engine::ClearFonts();
        z_engine::Lua::Instance().DoString("IMAGES = nil FONTS = nil");
    }
    HeadlessHge& Hge() { return engine_.Hge(); }

private:
    BenchEngine engine_;
};

const char* const kParagraph =
    "The river carried the old map past the mill, where the miller's daughter fished it out, dried it by "
    "the fire and found, under the smudged ink, a path that led across the marsh to a tower nobody in the "
    "village had ever seen. She packed bread, a lamp and her brother's compass, and set out before dawn.";

void BM_LoadFont(benchmark::State& state) {
    Fonts fonts;
    for (auto _ : state) {
        // Without this, later passes would ask for a font that is already loaded. Its cost is part
        // of the figure, and on the first pass nothing has been loaded here yet.
        z_engine::UnloadFont("bench");
        benchmark::DoNotOptimize(z_engine::LoadFont("bench"));
    }
}
BENCHMARK(BM_LoadFont)->Unit(benchmark::kMillisecond);

void BM_WrapAndLayoutParagraph(benchmark::State& state) {
    Fonts fonts;
    // With advances of 8 to 15, a width of 400 takes about 26 to 50 letters in a row, so the
    // paragraph has to wrap.
    z_engine::Lua::Instance().DoString(
        "NODES = { para = { type = 4, font = 'bench', max_width = 400, node_data = { hscale = 1, vscale = 1, "
        "color = { 255, 255, 255, 255 } } } }");
    const auto text = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("para");
    // The text is the same on each pass: if SetText came to return early for unchanged text, this
    // would no longer measure the layout.
    for (auto _ : state) text->SetText(kParagraph);
    state.counters["letters"] = text->GetLetterCount();
    state.counters["lines"] = text->GetLineCount();
    // Cleared here because the destructor of Fonts drops only IMAGES and FONTS.
    z_engine::Lua::Instance().DoString("NODES = nil");
}
BENCHMARK(BM_WrapAndLayoutParagraph)->Unit(benchmark::kMicrosecond);

// Calls the node's three steps directly, in the order they depend on each other: the algorithm
// moves on, the letters are placed from its result, then they are drawn. Creating the node stays
// outside the timing.
void BM_AnimatedCaptionFrame(benchmark::State& state) {
    Fonts fonts;
    z_engine::Lua::Instance().DoString(
        "NODES = { caption = { type = 4, font = 'bench', text = 'Level complete! Three stars and a new record.', "
        "algorithm = { name = 'wave', amplitude = 6, frequency = 4, velocity = 0.1 }, "
        "node_data = { x = 512, y = 300, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } }");
    const auto text = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("caption");
    for (auto _ : state) {
        fonts.Hge().Gfx_BeginScene(0);
        text->Tick(true);
        text->UpdateTransform(true);
        text->Draw(true);
        fonts.Hge().Gfx_EndScene();
    }
    state.counters["quads"] = static_cast<double>(fonts.Hge().FrameStats().quads);
    z_engine::Lua::Instance().DoString("NODES = nil");
}
BENCHMARK(BM_AnimatedCaptionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
