#pragma once
// Writes one object: as read when unchanged, else regenerated from the
// model (its modelled subclasses, owner, extension dictionary and extended
// data) with every other group of the text it was read from kept in place.
class OdDbObject;

namespace vx::sdk {

struct DatabaseImpl;
class DxfOut;

void writeObject(const DatabaseImpl& db, const OdDbObject* object, DxfOut& out);

}  // namespace vx::sdk
