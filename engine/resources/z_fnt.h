// Bitmap fonts: one sprite whose frames are the font's symbols, a per-symbol advance and offset,
// and a map from UTF-16 code units to symbols. Fonts are described in the Lua table "FONTS",
// loaded on first use and cached by name for the rest of the run.
//
// Symbol 0 is special: characters without a symbol advance by its width and show nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "engine/resources/z_sprite.h"

namespace z_engine {

class CFont {
public:
    static constexpr int kMaxSymbols = 3000;
    static constexpr int kCodeUnits = 0xFFFF;  // units 0..0xFFFE can have a symbol
    static constexpr std::uint16_t kNoSymbol = 0xFFFF;

    // No symbols, every unit unmapped, an untextured 1x1 image.
    CFont();

    // The symbol of a code unit; 0 when it has none.
    int GetSymbolIndex(wchar_t c) const;
    int GetDefaultWidth() const { return w_[0]; }
    // Advance and offset of symbol i (the pen moves back by the offset before the symbol is
    // placed, and on by the advance after); 0 outside the symbols.
    int GetSymbolWidth(int i) const { return InRange(i) ? w_[static_cast<std::size_t>(i)] : 0; }
    int GetSymbolOffset(int i) const { return InRange(i) ? k_[static_cast<std::size_t>(i)] : 0; }
    int GetSymbolCount() const { return num_symbols_; }
    int GetNominalWidth() const { return fw_; }
    int GetLineHeight() const { return fh_; }
    int GetLineGap() const { return dh_; }
    const std::string& GetName() const { return name_; }
    const Sprite& GetImage() const { return image_; }

    // A copy of the font image showing the symbol of c.
    Sprite GetGlyphSprite(wchar_t c) const;

private:
    friend boost::shared_ptr<CFont> LoadFont(const std::string& name);

    bool InRange(int i) const { return i >= 0 && i < kMaxSymbols; }

    int fw_ = 0;
    int fh_ = 0;
    int dh_ = 0;
    int num_symbols_ = 0;
    std::vector<int> w_;
    std::vector<int> k_;
    Sprite image_;
    std::vector<std::uint16_t> char_map_;
    std::string name_;
};

typedef boost::shared_ptr<CFont> FontPtr;

// The cached font; when it is not cached, LoadFont with load, else a warning and an empty handle.
FontPtr GetFont(const std::string& name, bool load);
// The cached font, else one built from "FONTS"[name]: cached when the descriptor exists; without
// one the error is logged and an empty, uncached font returned, so the next request tries again.
FontPtr LoadFont(const std::string& name);
// Drops the name from the cache; holders keep their font.
void UnloadFont(const std::string& name);
void ClearFonts();

}  // namespace z_engine
