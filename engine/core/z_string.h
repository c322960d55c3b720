// UTF-8 <-> wide text. Wide strings hold UTF-16 code units (characters beyond the basic plane as
// surrogate pairs), the units fonts map to symbols; there is no length limit.
#pragma once

#include <string>

namespace z_engine {

// Malformed, overlong or surrogate byte sequences become U+FFFD.
std::wstring ToWide(const std::string& utf8);
// Unpaired surrogates become U+FFFD; an element above 0xFFFF is taken as a whole code point.
std::string ToNarrow(const std::wstring& wide);

}  // namespace z_engine
