/*
 * Maps names to object ids in stored order and reads and writes them as pairs of DXF groups. An
 * entry whose object is erased may stay in m_entries, but lookups, counting, iteration and output
 * hide it through listed(). An iterator holds its own copy of the listed entries, so later changes
 * to the dictionary do not reach it. setAt also settles who owns the object, while remove only
 * takes the entry out.
 */
#include "sdk/DbDictionary.h"

#include <algorithm>

#include "base/CaseFold.h"
#include "db/DbAccess.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"
#include "sdk/DbDatabase.h"

using vx::sdk::DbAccess;

namespace {
constexpr short kDictionaryCodes[] = {280, 281, 3, 350, 360};
constexpr vx::sdk::DxfSubclass kDictionarySubclasses[] = {{"AcDbDictionary", kDictionaryCodes}};
constexpr vx::sdk::DxfClassInfo kDictionaryInfo{"DICTIONARY", kDictionarySubclasses};

bool listed(const OdDbStub* id) { return id && !id->erased(); }
}  // namespace

bool OdDbDictionaryIterator::next() {
  // The result tells whether the iterator now stands on an entry: with two entries, the first call
  // gives true and the second false. Past the end it stays where it is.
  if (done()) return false;
  ++m_index;
  return !done();
}

OdString OdDbDictionaryIterator::name() const { return done() ? OdString() : m_entries[m_index].name; }

OdDbObjectId OdDbDictionaryIterator::objectId() const { return done() ? OdDbObjectId() : m_entries[m_index].id; }

OdDbObjectPtr OdDbDictionaryIterator::getObject(OdDb::OpenMode mode) const { return objectId().openObject(mode); }

const vx::sdk::DxfClassInfo& OdDbDictionary::dxfClass() const { return kDictionaryInfo; }

OdString OdDbDictionary::dxfName() const { return m_withDefault ? L"ACDBDICTIONARYWDFLT" : L"DICTIONARY"; }

void OdDbDictionary::dxfInField(int, vx::sdk::DxfIn& in) {
  switch (in.code()) {
    case 280: m_hardOwner = in.boolean(); break;
    case 281: m_cloning = static_cast<std::int16_t>(in.integer()); break;
    // An entry arrives as two groups, the name in 3 and then the reference in 350 or 360, so the
    // name waits here. It is cleared once used, or a reference without a name would inherit the
    // previous entry's.
    case 3: m_pendingName = in.string(); break;
    case 350:
    case 360:
      // One code is kept for the whole dictionary: the last one read is written for every entry.
      m_entryCode = static_cast<std::int16_t>(in.code());
      m_entries.push_back({m_pendingName, in.ref()});
      m_pendingName = OdString();
      break;
    default: break;
  }
}

void OdDbDictionary::dxfOutFields(int, vx::sdk::DxfOut& out) const {
  if (m_hardOwner) out.integer(280, 1);
  out.integer(281, m_cloning);
  int code = m_entryCode;
  for (const Entry& entry : m_entries) {
    // Name and reference are skipped together, which keeps the written pairs matched.
    if (!listed(entry.id)) continue;
    out.string(3, entry.name);
    out.ref(code, entry.id);
  }
}

const OdDbDictionary::Entry* OdDbDictionary::findEntry(const OdString& name) const {
  // Case is ignored, and an erased entry does not hide a later live one of the same name.
  for (const Entry& entry : m_entries)
    if (listed(entry.id) && vx::EqualNoCase(entry.name.view(), name.view())) return &entry;
  return nullptr;
}

OdDbObjectId OdDbDictionary::getAt(const OdString& name) const {
  const Entry* entry = findEntry(name);
  return entry ? OdDbObjectId(entry->id) : OdDbObjectId();
}

OdDbObjectPtr OdDbDictionary::getAt(const OdString& name, OdDb::OpenMode mode) const {
  return getAt(name).openObject(mode);
}

bool OdDbDictionary::has(const OdString& name) const { return findEntry(name) != nullptr; }

bool OdDbDictionary::has(const OdDbObjectId& id) const { return !nameAt(id).isEmpty(); }

OdString OdDbDictionary::nameAt(const OdDbObjectId& id) const {
  for (const Entry& entry : m_entries)
    if (listed(entry.id) && OdDbObjectId(entry.id) == id) return entry.name;
  return OdString();
}

unsigned int OdDbDictionary::numEntries() const {
  return static_cast<unsigned int>(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return listed(e.id); }));
}

OdDbDictionaryIteratorPtr OdDbDictionary::newIterator(OdRx::DictIterType type) const {
  OdDbDictionaryIteratorPtr it(new OdDbDictionaryIterator, kOdRxObjAttach);
  for (const Entry& entry : m_entries)
    if (listed(entry.id)) it->m_entries.push_back({entry.name, OdDbObjectId(entry.id)});
  if (type == OdRx::kDictSorted) {
    // Names that differ only in case compare equal, and the stable sort leaves them in stored
    // order.
    std::stable_sort(it->m_entries.begin(), it->m_entries.end(),
                     [](const auto& a, const auto& b) { return a.name.iCompare(b.name) < 0; });
  }
  return it;
}

OdDbObjectId OdDbDictionary::setAt(const OdString& name, OdDbObject* object) {
  if (!object) throw OdError(eNullObjectPointer);
  if (name.isEmpty()) throw OdError(eInvalidInput, L"a dictionary entry needs a name");
  if (!isDBRO()) throw OdError(eNotInDatabase, L"the dictionary is not in a database");
  if (object->isDBRO() && object->database() != database()) throw OdError(eInvalidInput, L"object of another drawing");
  assertWriteEnabled();
  // A null stub means the object is in no database yet, so addOdDbObject takes it in with this
  // dictionary as owner. An object already in the database only changes owner, and only if it has
  // another one.
  OdDbStub* id = DbAccess::stub(object);
  if (!id) {
    id = database()->addOdDbObject(object, objectId());
  } else if (DbAccess::owner(object) != DbAccess::stub(this)) {
    DbAccess::owner(object) = DbAccess::stub(this);
    DbAccess::setModified(object);
  }
  for (Entry& entry : m_entries) {
    if (!listed(entry.id) || !vx::EqualNoCase(entry.name.view(), name.view())) continue;
    OdDbStub* old = entry.id;
    entry = {name, id};
    // The old object is marked erased only if a different one takes its place and this dictionary
    // owns it. Setting the same object again just updates the spelling of the name, and the entry
    // keeps its position.
    if (old != id && old->present() && DbAccess::owner(vx::sdk::objectOf(old)) == DbAccess::stub(this)) {
      old->flags |= OdDbStub::kErased;  // replaced: this dictionary owned it
    }
    return OdDbObjectId(id);
  }
  m_entries.push_back({name, id});
  return OdDbObjectId(id);
}

OdDbObjectId OdDbDictionary::remove(const OdString& name) {
  assertWriteEnabled();
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
    if (listed(it->id) && vx::EqualNoCase(it->name.view(), name.view())) {
      // Copied first, because erase() invalidates the iterator. The object itself is not marked
      // erased.
      OdDbStub* id = it->id;
      m_entries.erase(it);
      return OdDbObjectId(id);
    }
  }
  return OdDbObjectId();
}

OdResult OdDbDictionary::remove(const OdDbObjectId& id) {
  assertWriteEnabled();
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
    // Unlike removal by name, this does not test listed(), so an entry whose object is erased can
    // be removed too.
    if (OdDbObjectId(it->id) == id) {
      m_entries.erase(it);
      return eOk;
    }
  }
  return eKeyNotFound;
}

bool OdDbDictionary::setName(const OdString& oldName, const OdString& newName) {
  if (newName.isEmpty()) return false;
  const Entry* found = findEntry(oldName);
  if (!found) return false;
  const Entry* taken = findEntry(newName);
  // Finding the same entry is allowed, so "Plan" can become "PLAN"; a different entry with that
  // name blocks the rename.
  if (taken && taken != found) return false;
  assertWriteEnabled();
  const_cast<Entry*>(found)->name = newName;
  return true;
}

void OdDbDictionary::setTreatElementsAsHard(bool hard) {
  assertWriteEnabled();
  m_hardOwner = hard;
  if (!vx::sdk::DbAccess::hasRaw(this)) m_entryCode = hard ? 360 : 350;  // what was read stays as it was
}

// Drops the first entry with this id, erased or not, and marks the dictionary modified only if
// there was one. It makes no write check of its own.
void vx::sdk::DbAccess::forgetEntry(OdDbDictionary* d, OdDbStub* id) {
  auto& entries = d->m_entries;
  auto it = std::find_if(entries.begin(), entries.end(), [id](const OdDbDictionary::Entry& e) { return e.id == id; });
  if (it == entries.end()) return;
  entries.erase(it);
  setModified(d);
}
