#pragma once
// OdDbDictionary: named references to objects. Names keep their spelling
// and are looked up without regard to case; iteration follows insertion
// order (or name order on request). Erased objects are not listed.
#include <vector>

#include "sdk/DbObject.h"

class OdDbDictionaryIterator : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdDbDictionaryIterator)

 public:
  bool done() const { return m_index >= m_entries.size(); }
  bool next();  // false once past the last entry
  OdString name() const;
  OdDbObjectId objectId() const;
  OdDbObjectPtr getObject(OdDb::OpenMode mode = OdDb::kForRead) const;

 private:
  friend class OdDbDictionary;
  struct Entry {
    OdString name;
    OdDbObjectId id;
  };
  std::vector<Entry> m_entries;  // a snapshot: changes to the dictionary do not disturb it
  size_t m_index = 0;
};

using OdDbDictionaryIteratorPtr = OdSmartPtr<OdDbDictionaryIterator>;

class OdDbDictionary : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbDictionary)
  ODRX_DECLARE_CREATE(OdDbDictionary)

 public:
  OdDbObjectId getAt(const OdString& name) const;  // null when absent
  OdDbObjectPtr getAt(const OdString& name, OdDb::OpenMode mode) const;
  bool has(const OdString& name) const;
  bool has(const OdDbObjectId& id) const;
  OdString nameAt(const OdDbObjectId& id) const;  // empty when not listed
  unsigned int numEntries() const;
  OdDbDictionaryIteratorPtr newIterator(OdRx::DictIterType type = OdRx::kDictCollated) const;

  // Lists object under name and returns its id. An object not yet in the
  // database is added to it, owned by this dictionary. An entry of the same
  // name is replaced and its object, when this dictionary owned it, erased.
  // The dictionary must be open for write and in a database.
  OdDbObjectId setAt(const OdString& name, OdDbObject* object);
  // Takes the entry out and returns its id (null when absent). The object is
  // not erased.
  OdDbObjectId remove(const OdString& name);
  OdResult remove(const OdDbObjectId& id);
  // Renames an entry; false when oldName is absent or newName taken.
  bool setName(const OdString& oldName, const OdString& newName);

  // Group 280: entries are hard owners (written as 360 instead of 350).
  bool isTreatElementsAsHard() const { return m_hardOwner; }
  void setTreatElementsAsHard(bool hard);
  OdString dxfName() const override;

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  friend struct vx::sdk::DbAccess;
  struct Entry {
    OdString name;
    OdDbStub* id;
  };
  const Entry* findEntry(const OdString& name) const;

  std::vector<Entry> m_entries;
  std::int16_t m_cloning = 1;  // group 281
  bool m_hardOwner = false;
  std::int16_t m_entryCode = 350;  // 360 when read so
  bool m_withDefault = false;  // read as ACDBDICTIONARYWDFLT
  OdString m_pendingName;      // a 3 group waiting for its 350/360
};

using OdDbDictionaryPtr = OdSmartPtr<OdDbDictionary>;
