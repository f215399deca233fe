#pragma once
// Code pages and string comparison: GetACP, MultiByteToWideChar and
// WideCharToMultiByte (CP_ACP is the system locale's code page, 936 for the
// product's Chinese locale; conversions go through iconv), lstrcmpW,
// lstrcmpiW and CompareStringW. Comparisons without case fold as every
// other one of the platform (base/CaseFold.h); the orders are ordinal.
#include "win32/types.h"

typedef DWORD LCID;

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_UTF8 65001

#define MB_PRECOMPOSED 0x00000001
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_NO_BEST_FIT_CHARS 0x00000400

#define ERROR_NO_UNICODE_TRANSLATION 1113L

#define LOCALE_USER_DEFAULT 0x0400
#define LOCALE_SYSTEM_DEFAULT 0x0800
#define LOCALE_INVARIANT 0x007F

#define NORM_IGNORECASE 0x00000001
#define CSTR_LESS_THAN 1
#define CSTR_EQUAL 2
#define CSTR_GREATER_THAN 3

UINT GetACP();

// cbMultiByte / cchWideChar -1: the source ends at its terminator, which is
// converted too. A zero destination size asks for the size needed. Returns
// 0 with ERROR_INSUFFICIENT_BUFFER when the destination is short,
// ERROR_INVALID_PARAMETER for a code page this system cannot convert.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int cbMultiByte, LPWSTR wideChar,
                        int cchWideChar);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wideChar, int cchWideChar, LPSTR multiByte,
                        int cbMultiByte, LPCSTR defaultChar, LPBOOL usedDefaultChar);

int lstrcmpW(LPCWSTR a, LPCWSTR b);
int lstrcmpiW(LPCWSTR a, LPCWSTR b);
// CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN; 0 with
// ERROR_INVALID_PARAMETER for a null text. A count of -1 ends at the
// terminator.
int CompareStringW(LCID locale, DWORD flags, LPCWSTR a, int countA, LPCWSTR b, int countB);
