#pragma once
// A large ENTITIES section read in stretches on several threads. Each thread
// starts at what looks like an entity in its stretch and reads on to the
// first entity of the next one, taking the handle, the owner and the extent
// of each entity and checking that it can be made; the reader then joins the
// stretches in order, reading again any whose start the stretch before it
// did not end at. Only a section whose every entity can be deferred is read
// so: anything else is the reader's own to read.
#include <cstdint>
#include <optional>
#include <vector>

namespace vx::sdk {

struct DatabaseImpl;

struct ChunkEntity {
  std::uint32_t begin = 0;  // its 0 group
  std::uint32_t end = 0;    // the 0 group after it and its followers
  std::uint64_t handle = 0;
  std::uint64_t owner = 0;
};

struct EntityChunks {
  std::vector<std::vector<ChunkEntity>> entities;  // stretch by stretch, in the order of the text
  std::uint32_t end = 0;              // the section's ENDSEC group
  int lines = 0;                      // the lines from the section's first entity to that group
  std::uint64_t highestHandle = 0;    // of those the entities and their followers name
};

// The entities of the section whose first entity's 0 group is at `first`;
// nothing when the section is small, or anything in it needs the reader.
std::optional<EntityChunks> readEntityChunks(const DatabaseImpl& db, std::uint32_t first);

}  // namespace vx::sdk
