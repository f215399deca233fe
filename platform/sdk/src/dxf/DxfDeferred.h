#pragma once
// Entities of the ENTITIES section are made from their text when first
// reached rather than as the drawing is read: a drawing read to plot a
// layout, or to take its page setups, then costs little more than its text,
// and an entity nothing reaches is written back from that text unmade.
class OdDbObject;
class OdDbStub;

namespace vx::sdk {

struct DatabaseImpl;

// Makes the entity of a deferred stub, which then holds it as the reader
// would have left it.
OdDbObject* makeDeferred(OdDbStub* stub);

// Reads the fields of every deferred entity of db into objects that are
// dropped again, on several threads: false when one of them would fail to be
// made, which the reader is then to tell.
bool checkDeferred(const DatabaseImpl& db);

}  // namespace vx::sdk
