#include <gtest/gtest.h>

#include <string>

#include "engine/core/z_string.h"

using z_engine::ToNarrow;
using z_engine::ToWide;

namespace {

TEST(StringConversion, Utf8AndUtf16RoundTrip) {
    const struct {
        std::string utf8;
        std::wstring utf16;
    } cases[] = {
        {"", L""},
        {"abc", L"abc"},
        {"\xC3\xA9", std::wstring(1, wchar_t(0x00E9))},                      // e acute: one unit
        {"\xE2\x82\xAC", std::wstring(1, wchar_t(0x20AC))},                  // euro sign
        {"\xEF\xBF\xBF", std::wstring(1, wchar_t(0xFFFF))},                  // last unit of the plane
        {"\xF0\x9F\x98\x80", std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}},  // beyond the plane: a pair
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},                  // embedded zero kept
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToWide(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(ToNarrow(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(StringConversion, MalformedInputBecomesReplacementCharacters) {
    const std::wstring r(1, wchar_t(0xFFFD));
    const struct {
        std::string utf8;
        std::wstring utf16;
    } cases[] = {
        {"\xC3", r},                       // truncated sequence
        {"a\x80z", L"a" + r + L"z"},       // stray continuation byte
        {"\xC0\xAF", r + r},               // overlong slash
        {"\xED\xA0\x80", r + r + r},       // encoded surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
        {"\xFF", r},
    };
    for (const auto& c : cases) EXPECT_EQ(ToWide(c.utf8), c.utf16) << c.utf8.size();

    // Unpaired surrogates on the wide side.
    EXPECT_EQ(ToNarrow(std::wstring{wchar_t(0xD83D)}), "\xEF\xBF\xBD");
    EXPECT_EQ(ToNarrow(std::wstring{wchar_t(0xDE00), L'x'}), "\xEF\xBF\xBDx");
}

TEST(StringConversion, NoLengthLimit) {
    // Far beyond 65535 units, with multi-byte characters across the whole length.
    std::string long_text;
    for (int i = 0; i < 70000; ++i) long_text += "\xC3\xA9";
    const std::wstring wide = ToWide(long_text);
    EXPECT_EQ(wide.size(), 70000u);
    EXPECT_EQ(ToNarrow(wide), long_text);
}

}  // namespace
