#pragma once
// The message-box style bits (MB_*), for the class library's message box.
// The user layer defines the same macros with the same values under the
// same guard, so either header may come first.
#ifndef MB_OK
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_CANCELTRYCONTINUE 0x00000006u
#define MB_ICONHAND 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_DEFBUTTON4 0x00000300u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONMASK 0x000000F0u
#define MB_DEFMASK 0x00000F00u
#endif

// MessageBoxW: the window system's message box, answered by the person in
// front of the program through a hook the user layer sets (as it does for
// the class library's message box). Without a hook nobody can answer: the
// result is what Esc gives, IDCANCEL, or IDOK for a box with only OK. A null
// caption is "Error", as Windows shows it.
#ifndef VX_WIN32_MESSAGE_BOX_W
#define VX_WIN32_MESSAGE_BOX_W
#include <functional>
#include <string>

#include "win32/handles.h"
#include "win32/types.h"

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

namespace vx::win32 {

using MessageBoxHook = std::function<int(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type)>;
// An empty hook disconnects it.
void SetMessageBoxHook(MessageBoxHook hook);

}  // namespace vx::win32
#endif
