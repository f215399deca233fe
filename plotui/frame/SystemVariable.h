#pragma once
// Integer system variables through the host's vxedGetVar/vxedSetVar, whether
// the variable is a short or an int.

// False when the variable is unknown or holds no integer.
bool ReadIntSystemVariable(const wchar_t* name, int& value);
// Sets the variable in its own type; the host's result code (VXRT_NORM on
// success).
int WriteIntSystemVariable(const wchar_t* name, int value);
