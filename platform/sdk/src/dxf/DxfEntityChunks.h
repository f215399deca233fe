#pragma once
// A large ENTITIES section read in stretches on several threads. Each thread
// starts at what looks like an entity in its stretch and reads on to the
// first entity of the next one, taking the handle, the owner and the extent
// of each entity and checking that it can be made; the reader then joins the
// stretches in order, reading again any whose start the stretch before it
// did not end at. Only a section whose every entity can be deferred is read
// so: anything else is the reader's own to read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace vx::sdk {

struct DatabaseImpl;

// The entities of one stretch, in the order of the text. Entity i stands
// from begins[i] to begins[i + 1] (the last to stop), its followers
// included; owners holds the owner handle from each entity on where it
// changes.
struct ChunkEntities {
  std::vector<std::uint32_t> begins;
  std::vector<std::uint64_t> handles;
  std::vector<std::pair<std::uint32_t, std::uint64_t>> owners;
  std::uint32_t stop = 0;
};

struct EntityChunks {
  std::vector<ChunkEntities> parts;  // stretch by stretch
  std::uint32_t end = 0;             // the section's ENDSEC group
  int lines = 0;                     // the lines from the section's first entity to that group
  std::uint64_t highestHandle = 0;   // of those the entities and their followers name
};

// The entities of the section whose first entity's 0 group is at `first`,
// in as many stretches as `threads` (0: as the machine has, up to 8);
// nothing when the rest of the text is shorter than `smallest` bytes, or
// anything in the section needs the reader.
inline constexpr std::size_t kChunkedFrom = 1 << 20;
std::optional<EntityChunks> readEntityChunks(const DatabaseImpl& db, std::uint32_t first,
                                             std::size_t smallest = kChunkedFrom, unsigned threads = 0);

}  // namespace vx::sdk
