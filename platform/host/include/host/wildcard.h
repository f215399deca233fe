#pragma once
// The host's wild-card match. In a pattern:
//   *  any sequence, empty too          ?  any single character
//   #  any single digit                 @  any single letter
//   .  any single character that is neither letter nor digit
//   [abc] one of the characters, [a-z] a range, [~abc] none of them
//   ~  at the start: anything that does not match the rest
//   ,  separates alternative patterns   `  takes the next character literally
// Only the whole string matches.
bool vxutWcMatchEx(const wchar_t* string, const wchar_t* pattern, bool ignoreCase);
