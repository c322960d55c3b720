#include "engine/resources/z_fnt.h"

#include <cmath>
#include <unordered_map>

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_numeric.h"

namespace z_engine {

namespace {
std::unordered_map<std::string, FontPtr>& Cache() {
    static std::unordered_map<std::string, FontPtr> cache;
    return cache;
}

// Items 1..n of a Lua array; entries that are missing or no numbers, and all of them when the
// value is no table, read 0.
void ReadArray(const LuaRef& array, int n, std::vector<int>& out) {
    if (!array.IsTable()) return;
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] = array[i + 1].ToInt();
}
}  // namespace

CFont::CFont()
    : w_(kMaxSymbols, 0),
      k_(kMaxSymbols, 0),
      image_(TexturePtr(), 0, 0, 1, 1),
      char_map_(kCodeUnits, kNoSymbol) {}

int CFont::GetSymbolIndex(wchar_t c) const {
    const auto unit = static_cast<std::uint32_t>(c);
    if (unit >= static_cast<std::uint32_t>(kCodeUnits)) return 0;
    const std::uint16_t symbol = char_map_[unit];
    return symbol == kNoSymbol ? 0 : symbol;
}

Sprite CFont::GetGlyphSprite(wchar_t c) const {
    Sprite glyph = image_;
    glyph.SetFrame(GetSymbolIndex(c));
    return glyph;
}

FontPtr GetFont(const std::string& name, bool load) {
    const auto it = Cache().find(name);
    if (it != Cache().end()) return it->second;
    if (load) return LoadFont(name);
    Z_LOGF(EngineLog::Warning, boost::format("font [%1%] not loaded.") % name);
    return FontPtr();
}

FontPtr LoadFont(const std::string& name) {
    const auto cached = Cache().find(name);
    if (cached != Cache().end()) return cached->second;

    FontPtr font(new CFont());
    const LuaRef fonts = Lua::Instance().GetGlobal("FONTS");
    const LuaRef d = fonts.IsTable() ? fonts[name] : fonts;
    if (!d.IsTable()) {
        Z_LOGF(EngineLog::Error, boost::format("font descriptor [%1%] not found") % name);
        return font;
    }

    CFont& f = *font;
    f.name_ = name;
    int count = d["num_symbols"].ToInt();
    f.fw_ = d["fw"].ToInt();
    f.fh_ = d["fh"].ToInt();
    f.dh_ = d["dh"].ToInt();
    if (count > CFont::kMaxSymbols) {
        Z_LOGF(EngineLog::Error, boost::format("font [%1%] have too many symbols. some symbols are truncated") % name);
        count = CFont::kMaxSymbols;
    }
    if (count < 0) count = 0;
    f.num_symbols_ = count;

    if (const SpritePtr image = GetSprite(d["image"].ToString(), true)) f.image_ = *image;

    ReadArray(d["w"], count, f.w_);
    ReadArray(d["k"], count, f.k_);

    // Only numbers that name one of the font's symbols map a unit: anything else would send the
    // layout past the width tables. The map's own entries are walked: looking up every unit took
    // milliseconds, in the frame that first shows the font.
    for (const auto& [key, value] : d["char_map"].NumberEntries()) {
        if (!(key >= 0 && key < CFont::kCodeUnits) || key != std::floor(key)) continue;
        const int symbol = TruncateToInt(value);
        if (symbol >= 0 && symbol < count) f.char_map_[static_cast<std::size_t>(key)] = static_cast<std::uint16_t>(symbol);
    }

    Cache()[name] = font;
    return font;
}

void UnloadFont(const std::string& name) { Cache().erase(name); }

void ClearFonts() { Cache().clear(); }

}  // namespace z_engine
