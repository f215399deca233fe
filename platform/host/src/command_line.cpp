/*
 * Answers the host's requests for typed input: it asks the current user object, checks the answer
 * and asks again until one is accepted, cancelled or left empty. vxedInitGet stores flags and
 * keywords in one pending slot, and the next input call that passes its argument checks takes and
 * clears them, so they must be set again before each call that needs them. Numbers and points
 * reach the caller only once the answer is accepted. A separate flag holds a requested user break,
 * and two counters record calls that have no other effect here.
 */
#include "host/command_line.h"

#include <atomic>
#include <cmath>
#include <cstring>

namespace {
// Esc pressed while the host works, until vxedUsrBrk takes it.
std::atomic<bool>& UserBreakFlag() {
  static std::atomic<bool> flag{false};
  return flag;
}
}  // namespace
#include <limits>
#include <optional>
#include <string>

#include "host/conversions.h"
#include "host/sysvars.h"
#include "host/vxut.h"
#include "keywords.h"
#include "number_text.h"
#include "user/user.h"

namespace {

struct Pending {
  int flags = 0;
  std::wstring keywords;
};

Pending& Next() {
  static Pending pending;
  return pending;
}

int& TextScreens() {
  static int count = 0;
  return count;
}

int& TerminatedScripts() {
  static int count = 0;
  return count;
}

// The flags and keywords for this input call; the next call starts afresh.
Pending Take() {
  Pending p = Next();
  Next() = Pending();
  return p;
}

// The answer, or no value after Esc, which the host's command line answers
// with "*Cancel*".
std::optional<std::wstring> Ask(const wchar_t* prompt, const Pending& p) {
  std::optional<std::wstring> answer = vx::user::Current().answerPrompt({prompt ? prompt : L"", p.keywords, p.flags});
  if (!answer) vx::host::PrintCancel();
  return answer;
}

void Refuse(const wchar_t* message) {
  vxutPrintf(L"%s\n", message);
  vx::user::Current().answerRefused(message);
}

// Cuts text that does not fit and still returns VXRT_NORM: with size 4, "Layer" becomes "Lay" and
// the terminator.
int Copy(const std::wstring& text, wchar_t* result, std::size_t size) {
  if (!result || size == 0) return VXRT_ERROR;
  std::size_t n = std::min(text.size(), size - 1);
  text.copy(result, n);
  result[n] = L'\0';
  return VXRT_NORM;
}

bool FeetUnits() {
  int units = 2;
  vx::host::GetVarInt(L"LUNITS", units);
  return units == 3 || units == 4;
}

// Checks a number against VXRSG_NOZERO and VXRSG_NONEG; prints the refusal.
bool Allowed(double value, int flags) {
  const bool noZero = flags & VXRSG_NOZERO;
  const bool noNegative = flags & VXRSG_NONEG;
  if ((noZero && value == 0) || (noNegative && value < 0)) {
    // The message names the limits in force, not the one broken: with both flags, -5 and 0 get the
    // same text. With VXRSG_NONEG alone, zero passes.
    Refuse(noZero && noNegative ? L"Value must be positive and nonzero."
           : noZero             ? L"Value must be nonzero."
                                : L"Value must be positive.");
    return false;
  }
  return true;
}

}  // namespace

namespace vx::host::detail {

// Reads "x,y" or "x,y,z", each part as a distance. A leading @ adds the parts to base and fails
// without one: from base 1,2,3 the text "@4,5" gives 5,7,3, since a missing z counts as 0. The
// point is written only after the whole text has been read, so a refused answer leaves it as it
// was.
bool ParsePoint(std::wstring text, const double* base, double* point) {
  text = std::wstring(vx::host::detail::TrimBlanks(text));
  bool relative = !text.empty() && text[0] == L'@';
  if (relative) {
    if (!base) return false;
    text.erase(0, 1);
  }
  double xyz[3] = {0, 0, 0};
  int count = 0;
  size_t start = 0;
  for (;;) {
    size_t comma = text.find(L',', start);
    std::wstring part = text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start);
    // The count is tested first, so a fourth part fails before xyz[3] could be touched.
    if (count == 3 || !vx::host::detail::ParseDistance(part, FeetUnits(), xyz[count])) return false;
    ++count;
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  if (count < 2) return false;
  for (int i = 0; i < 3; ++i) point[i] = relative ? base[i] + xyz[i] : xyz[i];
  return true;
}

}  // namespace vx::host::detail

namespace {

using vx::host::detail::ParsePoint;

// The loop every input function shares: ask, handle Esc and Enter, then let
// `accept` read the answer (false: asked again after its refusal message).
template <class Accept>
int Input(const wchar_t* prompt, Accept accept) {
  // Taken once, before the loop, so the same flags and keywords hold for every repeated question.
  const Pending p = Take();
  for (;;) {
    std::optional<std::wstring> answer = Ask(prompt, p);
    if (!answer) return VXRT_CANCEL;
    if (vx::host::detail::TrimBlanks(*answer).empty()) {
      // With VXRSG_NONULL an empty answer brings the prompt back without a refusal message.
      if (p.flags & VXRSG_NONULL) continue;
      return VXRT_NONE;
    }
    if (accept(*answer, p)) return VXRT_NORM;
  }
}

int GetPointLike(const double* base, const wchar_t* prompt, double* result) {
  if (!result) return VXRT_ERROR;
  return Input(prompt, [&](const std::wstring& answer, const Pending&) {
    if (ParsePoint(answer, base, result)) return true;
    Refuse(L"Invalid point.");
    return false;
  });
}

}  // namespace

int vxedInitGet(int flags, const wchar_t* keywords) {
  // A second call before any input replaces the earlier flags and keywords; they do not add up.
  Next().flags = flags;
  Next().keywords = keywords ? keywords : L"";
  return VXRT_NORM;
}

int vxedGetKword(const wchar_t* prompt, wchar_t* result, std::size_t size) {
  if (!result || size == 0) return VXRT_ERROR;
  // Emptied first, so that Enter or Esc leaves the caller an empty string rather than old text.
  result[0] = L'\0';
  std::wstring picked;
  int status = Input(prompt, [&](const std::wstring& answer, const Pending& p) {
    std::wstring typed(vx::host::detail::TrimBlanks(answer));
    auto keyword = vx::host::detail::MatchKeyword(vx::host::detail::ParseKeywords(p.keywords), typed);
    if (keyword) {
      picked = *keyword;
      return true;
    }
    // With VXRSG_OTHER, text that matches no keyword is handed back as typed, less its outer
    // blanks.
    if (p.flags & VXRSG_OTHER) {
      picked = typed;
      return true;
    }
    Refuse(L"Invalid option keyword.");
    return false;
  });
  return status == VXRT_NORM ? Copy(picked, result, size) : status;
}

int vxedGetString(int allowSpaces, const wchar_t* prompt, wchar_t* result, std::size_t size) {
  if (!result || size == 0) return VXRT_ERROR;
  result[0] = L'\0';
  // The shared Input loop does not fit here: an empty answer is a result of its own, giving
  // VXRT_NORM and an empty string instead of VXRT_NONE.
  const Pending p = Take();
  for (;;) {
    std::optional<std::wstring> answer = Ask(prompt, p);
    if (!answer) return VXRT_CANCEL;
    std::wstring text = *answer;
    if (!allowSpaces) {
      // A blank ends the input, so leading blanks give an empty answer.
      text = text.substr(0, text.find_first_of(L" \t"));
    }
    if (text.empty() && (p.flags & VXRSG_NONULL)) continue;
    return Copy(text, result, size);
  }
}

int vxedGetInt(const wchar_t* prompt, int* result) {
  if (!result) return VXRT_ERROR;
  return Input(prompt, [&](const std::wstring& answer, const Pending& p) {
    double value = 0;
    // The range is checked while the value is still a double, because converting one outside int's
    // range is undefined. The search for a point or exponent refuses "5.0" and "1e3", although
    // their values are whole.
    bool integer = vx::host::detail::ParseNumber(answer, value) && value == std::floor(value) &&
                   value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() &&
                   answer.find_first_of(L".eE") == std::wstring::npos;
    if (!integer) {
      Refuse(L"Requires an integer value.");
      return false;
    }
    if (!Allowed(value, p.flags)) return false;
    *result = static_cast<int>(value);
    return true;
  });
}

int vxedGetReal(const wchar_t* prompt, double* result) {
  if (!result) return VXRT_ERROR;
  return Input(prompt, [&](const std::wstring& answer, const Pending& p) {
    double value = 0;
    if (!vx::host::detail::ParseNumber(answer, value)) {
      Refuse(L"Requires numeric value.");
      return false;
    }
    if (!Allowed(value, p.flags)) return false;
    *result = value;
    return true;
  });
}

int vxedGetPoint(const double* base, const wchar_t* prompt, double* result) {
  return GetPointLike(base, prompt, result);
}

int vxedGetCorner(const double* base, const wchar_t* prompt, double* result) {
  if (!base) return VXRT_ERROR;
  return GetPointLike(base, prompt, result);
}

int vxedGetDist(const double* base, const wchar_t* prompt, double* result) {
  if (!result) return VXRT_ERROR;
  return Input(prompt, [&](const std::wstring& answer, const Pending& p) {
    double value = 0;
    double point[3];
    // The answer is tried as a plain distance in the current units first, and only then as a point
    // whose straight-line distance from base, z included, is the result: "3,4" from 0,0,0 gives 5.
    // Without a base only a distance is accepted.
    if (vxdbDisToF(answer.c_str(), -1, &value) != VXRT_NORM) {
      if (!base || !ParsePoint(answer, base, point)) {
        Refuse(L"Requires numeric distance or second point.");
        return false;
      }
      value = std::sqrt((point[0] - base[0]) * (point[0] - base[0]) + (point[1] - base[1]) * (point[1] - base[1]) +
                        (point[2] - base[2]) * (point[2] - base[2]));
    }
    // Applies to measured distances too, so with VXRSG_NOZERO a point equal to base is refused.
    if (!Allowed(value, p.flags)) return false;
    *result = value;
    return true;
  });
}

int vxedPrompt(const wchar_t* text) {
  // Printed through "%s", so percent signs in the text are not read as formats.
  vxutPrintf(L"%s", text ? text : L"");
  return VXRT_NORM;
}

int vxedTextScr() {
  ++TextScreens();
  return VXRT_NORM;
}

int vxedTerminalLsp(int) {
  ++TerminatedScripts();
  return VXRT_NORM;
}

namespace vx::host {

// Also drops flags and keywords that vxedInitGet left and no input call has taken.
void ResetCommandLine() {
  UserBreakFlag() = false;
  Next() = Pending();
  TextScreens() = 0;
  TerminatedScripts() = 0;
}

void PrintCancel() { vxutPrintf(L"%s\n", L"*Cancel*"); }

int TextScreenCount() { return TextScreens(); }
int TerminalScriptCount() { return TerminatedScripts(); }

}  // namespace vx::host

// Reads and clears the flag in one step, so a request is reported once; several requests before a
// call count as one.
int vxedUsrBrk() { return UserBreakFlag().exchange(false) ? 1 : 0; }

void vx::host::RequestUserBreak() { UserBreakFlag() = true; }
