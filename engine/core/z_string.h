// UTF-8 <-> wide text. Wide strings hold one code point per element.
#pragma once

#include <string>

namespace z_engine {

std::wstring ToWide(const std::string& utf8);   // malformed bytes become U+FFFD
std::string ToNarrow(const std::wstring& wide);

}  // namespace z_engine
