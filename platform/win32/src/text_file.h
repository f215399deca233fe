#pragma once
// Reading and writing whole text files in the encodings the Windows
// text-file formats use: UTF-8 with or without BOM, UTF-16LE with BOM.
#include <string>
#include <string_view>

namespace vx::win32::detail {

enum class TextEncoding { Utf8, Utf8Bom, Utf16Le };

std::wstring DecodeText(std::string_view bytes, TextEncoding& encoding);
std::string EncodeText(std::wstring_view text, TextEncoding encoding);

// systemPath is UTF-8 with '/' separators.
bool ReadFileBytes(const std::string& systemPath, std::string& bytes);
// Replaces the file's content; the file's permissions decide.
bool WriteFileBytes(const std::string& systemPath, std::string_view bytes);

}  // namespace vx::win32::detail
