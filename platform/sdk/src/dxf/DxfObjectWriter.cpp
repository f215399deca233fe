/*
 * Writes an object either by copying its text or by rebuilding it from the model. An unmodified
 * object that has text is copied; a modified one is walked group by group, its modelled parts
 * replaced and the others copied in place; one without text is written whole from its fields. In a
 * rebuild the owner and extension dictionary come before the first subclass, and extended data
 * after the last.
 */
#include "dxf/DxfObjectWriter.h"

#include <algorithm>

#include "db/DbAccess.h"
#include "dxf/DxfOut.h"
#include "dxf/DxfScanner.h"
#include "dxf/DxfXData.h"

namespace vx::sdk {

namespace {

// An object read without a handle was given one; it is written after the
// object's 0 group, so that the next read gives it the same.
void addedHandle(const OdDbObject* object, DxfOut& out) {
  const OdDbStub* stub = DbAccess::stub(object);
  if (stub->flags & OdDbStub::kHandleNotInText) out.handle(DbAccess::dxfClass(object).handleCode, stub->handle);
}

// Rebuilds one object and is then spent: its done flags and m_nextSubclass only move forward,
// which keeps the dictionary, the owner and each subclass from being written twice.
class Regenerator {
 public:
  Regenerator(const DatabaseImpl& db, const OdDbObject* object, DxfOut& out)
      : m_text(db.text), m_object(object), m_out(out), m_info(DbAccess::dxfClass(object)),
        m_owner(DbAccess::owner(object)), m_xdict(DbAccess::xdict(object)), m_xdataSet(DbAccess::xdataSet(object)) {}

  void fromText();
  void fresh();

 private:
  void raw(const DxfGroup& g) { m_out.raw(m_text.substr(g.begin, g.end - g.begin)); }
  void emitXDict() {
    if (!m_xdictDone && m_xdict) {
      m_out.text(102, "{ACAD_XDICTIONARY");
      m_out.ref(360, m_xdict);
      m_out.text(102, "}");
    }
    m_xdictDone = true;
  }
  void emitOwner() {
    emitXDict();
    m_out.ref(330, m_owner);
    m_ownerDone = true;
  }
  // Closes the part before the first marker, writing the owner and dictionary if no 330 group has
  // brought them out yet. Unlike emitOwner, it writes no group for a null owner.
  void endPreamble() {
    if (!m_ownerDone) {
      emitXDict();
      if (m_owner) m_out.ref(330, m_owner);
      m_ownerDone = true;
    }
    m_preamble = false;
  }
  void emitSubclass(size_t k) {
    m_out.text(100, m_info.subclasses[k].marker);
    DbAccess::dxfOut(m_object, static_cast<int>(k), m_out);
  }
  // Writes the modelled subclasses the text lacked, up to k.
  void flushUpTo(size_t k) {
    // With subclasses 0, 1 and 2 and a text that has only the marker of 2, k is 2: 0 and 1 are
    // written here, then the caller writes 2 and moves m_nextSubclass to 3.
    for (; m_nextSubclass < k; ++m_nextSubclass) emitSubclass(m_nextSubclass);
  }
  void emitXData() {
    if (m_xdataSet) m_out.chain(DbAccess::xdata(m_object));
  }

  std::string_view m_text;
  const OdDbObject* m_object;
  DxfOut& m_out;
  const DxfClassInfo& m_info;
  OdDbStub* m_owner;
  OdDbStub* m_xdict;
  bool m_xdataSet;
  bool m_preamble = true;
  bool m_xdictDone = false;
  bool m_ownerDone = false;
  size_t m_nextSubclass = 0;
};

void Regenerator::fromText() {
  std::uint32_t begin = DbAccess::rawBegin(m_object), end = DbAccess::rawEnd(m_object);
  // The object's own groups end here; what lies between own and end belongs to its followers and
  // is copied at the end.
  std::uint32_t own = ownEnd(m_text, begin, end);
  DxfScanner scanner(m_text, begin, own);
  DxfGroup g;
  scanner.next(g);
  raw(g);  // 0 TYPE
  addedHandle(m_object, m_out);
  int current = -1;
  std::vector<short> seen;  // first-only codes met in the current subclass
  bool in102 = false, skipXDict = false, xdata = false;
  while (scanner.next(g)) {
    const int code = g.code;
    if (xdata) {
      // Extended data set on the object replaces the old as a whole, so the old groups are
      // dropped.
      if (!m_xdataSet) raw(g);
      continue;
    }
    if (code == 1001) {
      if (m_preamble) endPreamble();
      // Subclasses the text lacked must go out now, since no subclass may follow extended data.
      flushUpTo(m_info.subclasses.size());
      xdata = true;
      if (m_xdataSet) emitXData();
      else raw(g);
      continue;
    }
    // A 102 group is kept as it stands, wherever it stands: its groups were
    // not read into the fields.
    if (!m_preamble && (code == 102 || in102)) {
      if (code == 102) in102 = !g.value.empty() && g.value[0] == '{';
      raw(g);
      continue;
    }
    if (m_preamble) {
      if (code == 102) {
        // Drops the old dictionary group up to its closing "}"; emitXDict writes the current one
        // in its place.
        if (skipXDict) {
          skipXDict = g.value.empty() || g.value[0] != '}';
          continue;
        }
        if (g.value == "{ACAD_XDICTIONARY") {
          skipXDict = true;
          continue;
        }
        in102 = !g.value.empty() && g.value[0] == '{';
        raw(g);
        continue;
      }
      if (skipXDict) continue;
      if (in102) {
        raw(g);
        continue;
      }
      // The first owner group is where the current owner goes; the value in the text is not used.
      if (code == 330 && !m_ownerDone) {
        emitOwner();
        continue;
      }
      if (code != 100) {
        // Without markers, modelled groups stand here; they are regenerated.
        if (code == 5 || code == 105 || subclassForCode(m_info, code) < 0) raw(g);
        continue;
      }
      endPreamble();
    }
    if (code == 100) {
      int k = findSubclass(m_info, g.value, m_nextSubclass);
      if (k >= 0) {
        flushUpTo(static_cast<size_t>(k));
        emitSubclass(static_cast<size_t>(k));
        m_nextSubclass = static_cast<size_t>(k) + 1;
      } else {
        raw(g);
      }
      // Under an unknown marker current is -1, so the groups that follow are copied as they stand.
      current = k;
      seen.clear();
      continue;
    }
    if (current >= 0) {
      const DxfSubclass& subclass = m_info.subclasses[static_cast<size_t>(current)];
      // The first group of such a code was already written by emitSubclass, so it is dropped;
      // later ones are not in the model and are copied. Of three groups with the same code, the
      // second and third stay.
      if (subclass.modelsFirstOnly(code)) {
        const bool first = std::find(seen.begin(), seen.end(), code) == seen.end();
        if (first) {
          seen.push_back(static_cast<short>(code));
          continue;
        }
      } else if (subclass.models(code)) {
        continue;
      }
    }
    raw(g);
  }
  // Reached still in the preamble when the text has neither markers nor extended data.
  if (m_preamble) endPreamble();
  if (!xdata) {
    flushUpTo(m_info.subclasses.size());
    emitXData();
  }
  m_out.raw(m_text.substr(own, end - own));  // the VERTEX/ATTRIB/SEQEND that follow
}

void Regenerator::fresh() {
  m_out.string(0, m_object->dxfName());
  m_out.handle(m_info.handleCode, DbAccess::stub(m_object)->handle);
  emitOwner();
  m_preamble = false;
  flushUpTo(m_info.subclasses.size());
  emitXData();
}

}  // namespace

// The offsets kept in the object index db.text, so db must be the database it was read into.
void writeObject(const DatabaseImpl& db, const OdDbObject* object, DxfOut& out) {
  if (DbAccess::hasRaw(object) && !object->isModified()) {
    std::string_view text = std::string_view(db.text).substr(0, DbAccess::rawEnd(object));
    std::uint32_t begin = DbAccess::rawBegin(object);
    // The handle belongs right after the 0 group, so the copy is split there: type group, handle,
    // then the rest.
    if (DbAccess::stub(object)->flags & OdDbStub::kHandleNotInText) {
      DxfScanner scanner(text, begin, DbAccess::rawEnd(object));
      DxfGroup type;
      scanner.next(type);
      out.raw(text.substr(begin, type.end - begin));
      addedHandle(object, out);
      begin = type.end;
    }
    out.raw(text.substr(begin));
    return;
  }
  Regenerator regenerator(db, object, out);
  if (DbAccess::hasRaw(object)) regenerator.fromText();
  else regenerator.fresh();
}

}  // namespace vx::sdk
