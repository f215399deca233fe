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
  };

  std::uint64_t handle = 0;
  OdDbDatabase* database = nullptr;
  OdDbObject* object = nullptr;  // holds one reference; null for a dangling handle
  std::uint32_t flags = 0;

  bool erased() const { return (flags & kErased) != 0; }
};
