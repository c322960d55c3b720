// Lua-text writer and string conversion: objects configured from Lua tables write themselves back
// as Lua table text, and objects with named parameters give and take them as text.
#pragma once

#include <string>

#include "platform/hge/hge_color.h"

namespace LuaTableWriter {

// Value texts.
std::string IntText(int value);                 // "%d"
std::string FloatText(float value);             // "%f"
std::string BoolText(bool value);               // "1" or "0"
std::string PairText(float a, float b);         // "{ %f, %f }"
std::string ColorText(const hgeColorRGB& c);    // "{ a, r, g, b };" as bytes
// A Lua string literal that reads back as the same bytes: quotes, backslashes and control
// characters are escaped, so a value can never end the literal or add code to the file.
std::string QuotedText(const std::string& value);

// Assignment texts "key = value;".
std::string IntField(const std::string& key, int value);
std::string FloatField(const std::string& key, float value);  // three decimals
std::string BoolField(const std::string& key, bool value);
std::string PairField(const std::string& key, float a, float b);
std::string ColorField(const std::string& key, const hgeColorRGB& c);
std::string StringField(const std::string& key, const std::string& value);
std::string CStringField(const std::string& key, const char* value);  // null writes ""

}  // namespace LuaTableWriter

namespace StringConvert {

std::string IntToString(int value);
std::string FloatToString(float value);  // fixed, six decimals
// Read a leading number (white space skipped); the output keeps its value when none is there.
void StringToFloat(float& out, const std::string& text);
void StringToInt(int& out, const std::string& text);

}  // namespace StringConvert
