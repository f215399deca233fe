#pragma once
// The shell's ShellExecuteW, as a stand-in: nothing is launched. Each call is
// recorded; a file or folder that exists counts as opened and is handed to
// the open handler (the console host prints it).
#include <functional>
#include <string>
#include <vector>

#include "win32/types.h"
#include "win32/window.h"

#ifndef SE_ERR_FNF
#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_NOASSOC 31
#endif

// A value above 32 when the file or folder was opened; SE_ERR_FNF when it does
// not exist (an empty name included), SE_ERR_NOASSOC for a verb other than
// "open", "explore" or a null verb (the default, "open").
HINSTANCE ShellExecuteW(HWND window, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                        INT showCommand);

namespace vx::win32 {

struct ShellCall {
  std::wstring operation;  // empty for a null verb
  std::wstring file;
  std::wstring parameters;
  std::wstring directory;
  int showCommand = 0;
  bool opened = false;
};

const std::vector<ShellCall>& ShellCalls();
// Forgets the calls and the handler.
void ResetShell();
void SetShellOpenHandler(std::function<void(const ShellCall& call)> handler);

}  // namespace vx::win32
