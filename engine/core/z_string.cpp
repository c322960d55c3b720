/*
 * Converts text in both directions, reading one code point at a time and writing it out through a
 * helper for the target encoding. ToWide decodes UTF-8 and passes each checked code point to
 * AppendUtf16; ToNarrow joins surrogate pairs and passes the result to AppendUtf8. The helpers
 * check nothing, so both callers must replace surrogates and values above 0x10FFFF first.
 */
#include "engine/core/z_string.h"

namespace z_engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

void AppendUtf16(std::wstring& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<wchar_t>(cp));
        return;
    }
    // The remaining 20 bits split into two halves of ten: U+1F600 leaves 0xF600, which gives
    // 0xD83D and 0xDE00.
    cp -= 0x10000;
    out.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
}  // namespace

std::wstring ToWide(const std::string& utf8) {
    // Indexed by the number of continuation bytes: the smallest code point that needs that length.
    // C0 80 decodes to 0, below 0x80, and so is rejected as overlong.
    static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
    std::wstring out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(static_cast<wchar_t>(kReplacement));
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            // The length test comes first, so a sequence cut off by the end of the text is never
            // read past it.
            if (i + static_cast<std::size_t>(k) >= n || (s[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // A broken sequence gives one replacement and decoding resumes at its next byte.
        if (!ok || cp < kMinimum[extra] || cp > 0x10FFFF || IsSurrogate(cp)) {
            out.push_back(static_cast<wchar_t>(kReplacement));
            // Skipping only the lead byte keeps valid text after it: E2 82 41 gives two
            // replacements, then "A".
            ++i;
            continue;
        }
        AppendUtf16(out, cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string ToNarrow(const std::wstring& wide) {
    std::string out;
    out.reserve(wide.size());
    const std::size_t n = wide.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto cp = static_cast<char32_t>(wide[i]);
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n) {
            const auto low = static_cast<char32_t>(wide[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                // The low half is consumed here; a high surrogate without one falls through to the
                // replacement below.
                ++i;
            }
        }
        if (cp > 0x10FFFF || IsSurrogate(cp)) cp = kReplacement;
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace z_engine
