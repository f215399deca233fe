#pragma once
// Resources of a loaded module. String tables are kept as Windows keeps them,
// in blocks of 16 (block id = string id / 16 + 1, each string a length and
// its characters), but in WCHAR units of this machine (4 bytes), since
// LoadStringW hands out pointers into them.
#include "win32/types.h"

#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_MESSAGETABLE MAKEINTRESOURCE(11)
#define RT_VERSION MAKEINTRESOURCE(16)

#define LANG_NEUTRAL 0x00
#define LANG_ENGLISH 0x09
#define LANG_CHINESE 0x04
#define LANG_GERMAN 0x07
#define SUBLANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define SUBLANG_ENGLISH_US 0x01
#define SUBLANG_CHINESE_SIMPLIFIED 0x02
#define SUBLANG_GERMAN 0x01
#define MAKELANGID(p, s) ((((WORD)(s)) << 10) | (WORD)(p))
#define PRIMARYLANGID(lgid) ((WORD)(lgid) & 0x3ff)
#define SUBLANGID(lgid) ((WORD)(lgid) >> 10)

// Returns the characters copied without the terminator (0 when the string is
// missing or empty), cutting to size - 1. An id above 65535 is never found.
// With size 0 the buffer receives a read-only pointer to the string, which is
// not terminated, and the return value is its length.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size);

// Any language: neutral first, then the order the module lists them.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
// The language asked for, then its primary language, then neutral.
HRSRC FindResourceExW(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);
