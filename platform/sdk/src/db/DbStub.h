#pragma once
// The database's record of one handle: which object has it. Ids point here,
// so an id stays valid while its object is erased or not yet read.
#include <cstdint>

class OdDbDatabase;
class OdDbObject;

class OdDbStub {
 public:
  enum : std::uint32_t {
    kErased = 1,
    kFromEntitiesSection = 2,  // read from ENTITIES rather than from its block
    kHandleNotInText = 4,      // read without a handle group: the writer adds it
    kDeferred = 8,             // read, but made from its text [textBegin, textEnd) only when first reached
  };

  std::uint64_t handle = 0;
  OdDbDatabase* database = nullptr;
  OdDbObject* object = nullptr;  // holds one reference; null for a dangling handle or a deferred object
  std::uint32_t flags = 0;
  std::uint32_t textBegin = 0;  // of a deferred object
  std::uint32_t textEnd = 0;

  bool erased() const { return (flags & kErased) != 0; }
  bool deferred() const { return (flags & kDeferred) != 0; }
  // An object is there, made or still to be made from its text.
  bool present() const { return object || deferred(); }
};
