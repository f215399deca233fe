#pragma once
// Command-line input. Every answer comes from the current user
// (vx::user::Current()); the prompt text is the question. Results are the
// VXRT_* codes of result_codes.h.
//
// vxedInitGet sets the flags and keyword list for the next input call only.
// Keyword lists are blank-separated: "Local1 Local2 _Global1 Global2". The
// part before "_" holds the local (shown) keywords, the part after it the
// global ones in the same order; without "_" each keyword is its own global.
// An answer matches a local keyword, its capital-letter abbreviation (the
// capitals of "LWeight" give "LW", of "hPGl2" "PG"), when the capitals begin
// the keyword any longer leading part of it ("LWe"), or a global keyword
// written with a leading "_", all without regard to case. Whole keywords are
// tried before abbreviations ("DWF" is not taken for "DWFx"). A matching
// answer returns the global keyword.
//
// An answer that fits nothing prints the host's refusal and asks again, unless
// VXRSG_OTHER lets it through as typed. Enter gives VXRT_NONE (or asks again
// under VXRSG_NONULL); Esc prints "*Cancel*" and gives VXRT_CANCEL. A refused
// answer is also reported to the user (User::answerRefused).
#include <cstddef>

#include "host/result_codes.h"

int vxedInitGet(int flags, const wchar_t* keywords);

// Answer buffers are cut to size - 1 characters and always terminated.
int vxedGetKword(const wchar_t* prompt, wchar_t* result, std::size_t size);
// Without `allowSpaces`, the answer ends at its first blank (a blank ends the
// input on the host's command line). Enter gives VXRT_NORM with an empty text
// unless VXRSG_NONULL is in force.
int vxedGetString(int allowSpaces, const wchar_t* prompt, wchar_t* result, std::size_t size);
int vxedGetInt(const wchar_t* prompt, int* result);
int vxedGetReal(const wchar_t* prompt, double* result);
// Points are typed "x,y" or "x,y,z". With a base point, "@dx,dy" is relative
// to it. `base` may be null.
int vxedGetPoint(const double* base, const wchar_t* prompt, double* result);
// The other corner of a rectangle from `base`; the same input as vxedGetPoint.
int vxedGetCorner(const double* base, const wchar_t* prompt, double* result);
// A distance: a number in the current units, or a point whose distance from
// `base` is taken (a point needs a base).
int vxedGetDist(const double* base, const wchar_t* prompt, double* result);

// Prints on the command line (like vxutPrintf with "%s"); VXRT_NORM.
int vxedPrompt(const wchar_t* text);
// Switches to the text screen; VXRT_NORM.
int vxedTextScr();
// Ends a running script after a refused answer; VXRT_NORM.
int vxedTerminalLsp(int code);

template <std::size_t N>
int vxedGetKword(const wchar_t* prompt, wchar_t (&result)[N]) {
  return vxedGetKword(prompt, result, N);
}
template <std::size_t N>
int vxedGetString(int allowSpaces, const wchar_t* prompt, wchar_t (&result)[N]) {
  return vxedGetString(allowSpaces, prompt, result, N);
}

// 1 when the user asked for a break (Esc while the host works) since the
// last call, else 0; the request is taken by the call.
int vxedUsrBrk();

namespace vx::host {

// The user presses Esc while the host works (what vxedUsrBrk reports).
void RequestUserBreak();

// Clears the pending flags and keywords and the counters below.
void ResetCommandLine();
// "*Cancel*" on a line of its own: what the command line prints on Esc.
void PrintCancel();
int TextScreenCount();      // vxedTextScr calls
int TerminalScriptCount();  // vxedTerminalLsp calls

}  // namespace vx::host
