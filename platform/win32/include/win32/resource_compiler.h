#pragma once
// Compiles the resource-script (.rc) language into resource-file entries.
// Understood today: UTF-8 source, #pragma code_page, #include "x.h",
// #define NAME value (for symbolic ids), #undef, #if/#ifdef/#ifndef/#elif/
// #else/#endif, // and /* */ comments, LANGUAGE, STRINGTABLE blocks,
// DIALOG and DIALOGEX (win32/dialog_template.h), MENU (win32/menu_template.h),
// BITMAP and ICON (files found beside the script, then on the include path).
// The window, dialog and control style names, the dialog button ids and the
// control class names of the Windows headers are predefined. Included .h
// and .c files contribute only their directives. Other resource statements
// are errors. Resources without a LANGUAGE statement are language-neutral.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win32/resource_file.h"

namespace vx::win32 {

struct ResourceError {
  std::wstring file;
  int line = 0;
  std::wstring message;
  // "file(line): message", as compilers print it.
  std::wstring ToString() const;
};

struct ResourceCompileOptions {
  // Names the source in errors and anchors its relative #include files.
  std::wstring sourceName = L"<script>";
  // Searched for #include files after the including file's folder and
  // baseFolder.
  std::vector<std::wstring> includeDirs;
  // When set, receives every file #include read (for build dependencies).
  std::vector<std::wstring>* dependencies = nullptr;
};

// The entries of the script, or nothing when errors were found (each with
// its file and line). baseFolder anchors #include files of a script given
// as text.
std::optional<std::vector<ResourceEntry>> CompileResourceScript(std::string_view text,
                                                                const std::wstring& baseFolder,
                                                                std::vector<ResourceError>& errors,
                                                                const ResourceCompileOptions& options = {});

}  // namespace vx::win32
