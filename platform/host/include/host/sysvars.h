#pragma once
// System variables: one typed table that the command line, the plot services
// and the module all see. Drawing variables (PSTYLEMODE, TILEMODE, LIMMIN,
// LIMMAX, EXTMIN, EXTMAX, DIMZIN, LUNITS, LUPREC, ...) live in the current
// drawing's header and are read from and written to it; without a drawing
// they keep the table's value. DWGNAME and DWGPREFIX come from the current
// document's file name and cannot be set (a drawing never saved has its
// title, "Drawing1.dwg", and the documents folder).
//
// The table: shorts SDI, LAYERNOTIFY, BACKGROUNDPLOT (2), FILEDIA (1), CMDDIA,
// CMDECHO, EXPERT, AUTODWFPUBLISH, CVPORT (2), TEXTEVAL, RTDISPLAY, PLOTOFFSET,
// PAPERUPDATE, PSTYLEPOLICY (1) and the drawing's PSTYLEMODE, TILEMODE,
// DIMZIN, LUNITS, LUPREC, INSUNITS, MEASUREMENT; int TREEMAX; real LTSCALE;
// strings CPLOTSTYLE, CANNOSCALE, DWGNAME, DWGPREFIX; 2D points LIMMIN,
// LIMMAX; 3D points EXTMIN, EXTMAX (read-only).
//
// Types and their resbuf codes: short VXRT_SHORT, int VXRT_LONG, real
// VXRT_REAL, string VXRT_STR, 2D point VXRT_POINT, 3D point VXRT_3DPOINT.
// A set must carry the variable's type; a short may also set an int variable
// and an int a short one when the value fits; VXRT_POINT may set a 3D point
// (z 0) and VXRT_3DPOINT a 2D one (z dropped).
#include <string>

#include "host/resbuf.h"

// VXRT_NORM; VXRT_ERROR for an unknown name or a null buffer. A string result
// is allocated for the caller (vxutFreeRbValue).
int vxedGetVar(const wchar_t* name, resbuf* result);
// VXRT_NORM; VXRT_ERROR for an unknown name, a wrong type, a value out of
// range or a read-only variable.
int vxedSetVar(const wchar_t* name, const resbuf* value);
// Sets a short (or int) variable.
int vxedSetVarEx(const wchar_t* name, short value);

namespace vx::host {

// Back to the defaults, with nothing changed by tests or commands.
void ResetSystemVariables();
// Makes every read of a known variable fail (VXRT_ERROR) until it is made
// readable again or the variables are reset; writes still work.
void SetVariableUnreadable(const wchar_t* name, bool unreadable);

bool IsVariableReadOnly(const wchar_t* name);
// What a set of the variable requires, as the host's command line refuses a
// value ("Requires an integer between 0 and 1."); empty for an unknown name
// or a variable that takes any value of its type.
std::wstring VariableRequirement(const wchar_t* name);

// Typed access for host code (the plot services); the same rules as above.
int GetVarInt(const wchar_t* name, int& value);  // short or int variables
int GetVarReal(const wchar_t* name, double& value);
int GetVarString(const wchar_t* name, std::wstring& value);
int GetVarPoint(const wchar_t* name, double (&point)[3]);  // 2D points have z 0
int SetVarInt(const wchar_t* name, int value);

}  // namespace vx::host
