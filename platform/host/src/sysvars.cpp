#include "host/sysvars.h"

#include <limits>
#include <map>
#include <optional>

#include "base/CaseFold.h"
#include "host/folders.h"
#include "var_value.h"

using vx::host::detail::VarValue;

namespace {

enum class Source { Table, Drawing, DrawingName, DrawingPrefix };

// The values a variable takes beyond its type: integers between two bounds,
// reals above zero.
struct Range {
  bool bounded = false;
  int minimum = 0;
  int maximum = 0;
  bool positive = false;
};

Range Between(int minimum, int maximum) { return Range{true, minimum, maximum, false}; }
Range Positive() { return Range{false, 0, 0, true}; }

struct Variable {
  VarValue value;
  VarValue initial;
  Source source = Source::Table;
  bool readOnly = false;
  Range range;
  bool unreadable = false;  // a test's failure: reads answer VXRT_ERROR
};

VarValue Short(int v) { VarValue x; x.type = VXRT_SHORT; x.integer = v; return x; }
VarValue Long(int v) { VarValue x; x.type = VXRT_LONG; x.integer = v; return x; }
VarValue Real(double v) { VarValue x; x.type = VXRT_REAL; x.real = v; return x; }
VarValue Text(const wchar_t* v) { VarValue x; x.type = VXRT_STR; x.text = v; return x; }
VarValue Point(short type, double x0, double y0, double z0 = 0) {
  VarValue x;
  x.type = type;
  x.point[0] = x0;
  x.point[1] = y0;
  x.point[2] = type == VXRT_POINT ? 0 : z0;
  return x;
}

std::wstring Upper(const wchar_t* name) {
  return vx::ToUpperString(name);
}

std::map<std::wstring, Variable> MakeDefaults() {
  std::map<std::wstring, Variable> t;
  auto add = [&](const wchar_t* name, VarValue v, Range range = {}, Source source = Source::Table,
                 bool readOnly = false) { t[name] = Variable{v, v, source, readOnly, range}; };
  const Range onOff = Between(0, 1);
  // Host settings.
  add(L"SDI", Short(0), Between(0, 3));
  add(L"LAYERNOTIFY", Short(0));
  add(L"BACKGROUNDPLOT", Short(2), Between(0, 3));
  add(L"CPLOTSTYLE", Text(L"ByLayer"));
  add(L"FILEDIA", Short(1), onOff);
  add(L"CMDDIA", Short(1), onOff);
  add(L"CMDECHO", Short(1), onOff);
  add(L"EXPERT", Short(0), Between(0, 5));
  add(L"AUTODWFPUBLISH", Short(0), onOff);
  add(L"CVPORT", Short(2), Between(1, 32767));
  add(L"CANNOSCALE", Text(L"1:1"));
  add(L"TEXTEVAL", Short(0), onOff);
  add(L"RTDISPLAY", Short(1), onOff);
  add(L"TREEMAX", Long(10000000), Between(0, std::numeric_limits<int>::max()));
  add(L"PLOTOFFSET", Short(0), onOff);   // 1: plot offsets measured from the paper's edge
  add(L"PAPERUPDATE", Short(0), onOff);  // 0: a paper the plotter lacks becomes a custom paper
  add(L"PSTYLEPOLICY", Short(1), onOff);  // 1: new drawings use colour-dependent plot styles
  // Drawing header variables; the values here stand when no drawing is open.
  add(L"PSTYLEMODE", Short(1), onOff, Source::Drawing);
  add(L"TILEMODE", Short(1), onOff, Source::Drawing);
  add(L"DIMZIN", Short(0), Between(0, 15), Source::Drawing);
  add(L"LUNITS", Short(2), Between(1, 5), Source::Drawing);
  add(L"LUPREC", Short(4), Between(0, 8), Source::Drawing);
  add(L"INSUNITS", Short(4), Between(0, 24), Source::Drawing);
  add(L"MEASUREMENT", Short(1), onOff, Source::Drawing);
  add(L"LTSCALE", Real(1.0), Positive(), Source::Drawing);
  add(L"LIMMIN", Point(VXRT_POINT, 0, 0), {}, Source::Drawing);
  add(L"LIMMAX", Point(VXRT_POINT, 420, 297), {}, Source::Drawing);
  add(L"EXTMIN", Point(VXRT_3DPOINT, 1e20, 1e20, 1e20), {}, Source::Drawing, true);
  add(L"EXTMAX", Point(VXRT_3DPOINT, -1e20, -1e20, -1e20), {}, Source::Drawing, true);
  // From the current document's file name.
  add(L"DWGNAME", Text(L""), {}, Source::DrawingName, true);
  add(L"DWGPREFIX", Text(L""), {}, Source::DrawingPrefix, true);
  return t;
}

std::map<std::wstring, Variable>& Table() {
  static std::map<std::wstring, Variable> table = MakeDefaults();
  return table;
}

Variable* Find(const wchar_t* name) {
  if (!name) return nullptr;
  auto found = Table().find(Upper(name));
  return found == Table().end() ? nullptr : &found->second;
}

std::wstring FileNamePart(const std::wstring& path) {
  size_t cut = path.find_last_of(L"/\\");
  return cut == std::wstring::npos ? path : path.substr(cut + 1);
}

std::wstring FolderPart(const std::wstring& path) {
  size_t cut = path.find_last_of(L"/\\");
  return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut + 1);
}

VarValue Current(const Variable& v, const wchar_t* name) {
  switch (v.source) {
    case Source::Table: return v.value;
    case Source::Drawing: {
      VarValue value = v.value;
      if (vx::host::detail::ReadDrawingVariable(name, value) && value.type == v.value.type) return value;
      return v.value;
    }
    case Source::DrawingName:
    case Source::DrawingPrefix: {
      bool saved = false;
      std::wstring path = vx::host::detail::CurrentDrawingPath(saved);
      VarValue value = v.value;
      if (v.source == Source::DrawingName) value.text = FileNamePart(path);
      else value.text = saved ? FolderPart(path) : vx::host::DocumentsFolder();
      return value;
    }
  }
  return v.value;
}

// The value converted to the variable's type, or nothing when the types do
// not fit.
std::optional<VarValue> Converted(const VarValue& wanted, short type) {
  VarValue v = wanted;
  if (v.type == type) {
    if (type == VXRT_SHORT && (v.integer < std::numeric_limits<short>::min() || v.integer > std::numeric_limits<short>::max()))
      return std::nullopt;
    return v;
  }
  bool integers = (v.type == VXRT_SHORT || v.type == VXRT_LONG) && (type == VXRT_SHORT || type == VXRT_LONG);
  if (integers) {
    v.type = type;
    return Converted(v, type);
  }
  bool points = (v.type == VXRT_POINT || v.type == VXRT_3DPOINT) && (type == VXRT_POINT || type == VXRT_3DPOINT);
  if (points) {
    v.type = type;
    if (type == VXRT_POINT) v.point[2] = 0;
    return v;
  }
  return std::nullopt;
}

bool InRange(const VarValue& value, const Range& range) {
  if (range.bounded && (value.type == VXRT_SHORT || value.type == VXRT_LONG))
    return value.integer >= range.minimum && value.integer <= range.maximum;
  if (range.positive && value.type == VXRT_REAL) return value.real > 0;
  return true;
}

int Set(const wchar_t* name, const VarValue& wanted) {
  Variable* v = Find(name);
  if (!v || v->readOnly) return VXRT_ERROR;
  std::optional<VarValue> value = Converted(wanted, v->value.type);
  if (!value || !InRange(*value, v->range)) return VXRT_ERROR;
  if (v->source == Source::Drawing && vx::host::detail::WriteDrawingVariable(name, *value)) return VXRT_NORM;
  v->value = *value;
  return VXRT_NORM;
}

int Get(const wchar_t* name, VarValue& out) {
  Variable* v = Find(name);
  if (!v || v->unreadable) return VXRT_ERROR;
  out = Current(*v, name);
  return VXRT_NORM;
}

}  // namespace

int vxedGetVar(const wchar_t* name, resbuf* result) {
  VarValue value;
  if (!result || Get(name, value) != VXRT_NORM) return VXRT_ERROR;
  result->restype = value.type;
  result->resval = {};
  switch (value.type) {
    case VXRT_SHORT: result->resval.rint = static_cast<short>(value.integer); break;
    case VXRT_LONG: result->resval.rlong = value.integer; break;
    case VXRT_REAL: result->resval.rreal = value.real; break;
    case VXRT_STR: {
      result->resval.rstring = new wchar_t[value.text.size() + 1];
      value.text.copy(result->resval.rstring, value.text.size());
      result->resval.rstring[value.text.size()] = L'\0';
      break;
    }
    default:
      for (int i = 0; i < 3; ++i) result->resval.rpoint[i] = value.point[i];
  }
  return VXRT_NORM;
}

int vxedSetVar(const wchar_t* name, const resbuf* value) {
  if (!value) return VXRT_ERROR;
  VarValue v;
  v.type = value->restype;
  switch (value->restype) {
    case VXRT_SHORT: v.integer = value->resval.rint; break;
    case VXRT_LONG: v.integer = value->resval.rlong; break;
    case VXRT_REAL: v.real = value->resval.rreal; break;
    case VXRT_STR:
      if (!value->resval.rstring) return VXRT_ERROR;
      v.text = value->resval.rstring;
      break;
    case VXRT_POINT:
    case VXRT_3DPOINT:
      for (int i = 0; i < 3; ++i) v.point[i] = value->resval.rpoint[i];
      break;
    default: return VXRT_ERROR;
  }
  return Set(name, v);
}

int vxedSetVarEx(const wchar_t* name, short value) {
  VarValue v;
  v.type = VXRT_SHORT;
  v.integer = value;
  return Set(name, v);
}

namespace vx::host {

void ResetSystemVariables() { Table() = MakeDefaults(); }

void SetVariableUnreadable(const wchar_t* name, bool unreadable) {
  if (Variable* v = Find(name)) v->unreadable = unreadable;
}

bool IsVariableReadOnly(const wchar_t* name) {
  const Variable* v = Find(name);
  return v && v->readOnly;
}

std::wstring VariableRequirement(const wchar_t* name) {
  const Variable* v = Find(name);
  if (!v) return {};
  if (v->range.bounded)
    return L"Requires an integer between " + std::to_wstring(v->range.minimum) + L" and " +
           std::to_wstring(v->range.maximum) + L".";
  if (v->range.positive) return L"Requires a value greater than 0.";
  switch (v->value.type) {
    case VXRT_SHORT: return L"Requires an integer between -32768 and 32767.";
    case VXRT_LONG: return L"Requires an integer value.";
    case VXRT_REAL: return L"Requires numeric value.";
    case VXRT_POINT:
    case VXRT_3DPOINT: return L"Requires a point.";
    default: return {};
  }
}

int GetVarInt(const wchar_t* name, int& value) {
  VarValue v;
  if (Get(name, v) != VXRT_NORM || (v.type != VXRT_SHORT && v.type != VXRT_LONG)) return VXRT_ERROR;
  value = v.integer;
  return VXRT_NORM;
}

int GetVarReal(const wchar_t* name, double& value) {
  VarValue v;
  if (Get(name, v) != VXRT_NORM || v.type != VXRT_REAL) return VXRT_ERROR;
  value = v.real;
  return VXRT_NORM;
}

int GetVarString(const wchar_t* name, std::wstring& value) {
  VarValue v;
  if (Get(name, v) != VXRT_NORM || v.type != VXRT_STR) return VXRT_ERROR;
  value = v.text;
  return VXRT_NORM;
}

int GetVarPoint(const wchar_t* name, double (&point)[3]) {
  VarValue v;
  if (Get(name, v) != VXRT_NORM || (v.type != VXRT_POINT && v.type != VXRT_3DPOINT)) return VXRT_ERROR;
  for (int i = 0; i < 3; ++i) point[i] = v.point[i];
  return VXRT_NORM;
}

int SetVarInt(const wchar_t* name, int value) {
  VarValue v;
  v.type = VXRT_LONG;
  v.integer = value;
  return Set(name, v);
}

}  // namespace vx::host
