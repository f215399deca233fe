#include "dxf/DxfEntityChunks.h"

#include <algorithm>
#include <string_view>
#include <thread>

#include "db/DatabaseImpl.h"
#include "db/RunTogether.h"
#include "dxf/DxfDeferred.h"
#include "dxf/DxfObjectGroups.h"
#include "dxf/DxfValue.h"

namespace vx::sdk {

namespace {

constexpr unsigned kThreads = 8;

bool isFollower(std::string_view type) { return type == "VERTEX" || type == "SEQEND" || type == "ATTRIB"; }

// Notes the highest handle the groups name, and makes no stub.
class ChunkContext : public DxfReadContext {
 public:
  OdDbStub* stubFor(std::uint64_t handle) override {
    highest = std::max(highest, handle);
    return nullptr;
  }
  OdString decode(std::string_view) override { return OdString(); }
  OdString intern(std::string_view) override { return OdString(); }
  int line() const override { return 0; }

  std::uint64_t highest = 0;
};

struct Chunk {
  std::uint32_t start = 0;
  std::uint32_t stop = 0;  // the 0 group of the entity after its last, or ENDSEC
  int lines = 0;           // from start to stop
  bool endsSection = false;
  bool failed = false;
  std::uint64_t highest = 0;
  ChunkEntities entities;
};

std::string_view withoutBlanks(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

// Capitals, digits and '_', with a capital among them (3DFACE).
bool looksLikeKind(std::string_view name) {
  if (!name.empty() && name.back() == '\r') name.remove_suffix(1);
  bool letter = false;
  for (char c : name) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    letter |= c >= 'A' && c <= 'Z';
  }
  return letter;
}

bool looksLikeCode(std::string_view line) {
  line = withoutBlanks(line);
  return !line.empty() && line.size() <= 4 && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The first line at or after `from` that looks like the 0 group of an entity
// other than a follower, a group code after it, or the end of the text. A
// guess: value lines may read so as well.
std::uint32_t guessEntityAt(std::string_view text, std::size_t from) {
  std::size_t p = from;
  if (p > 0 && text[p - 1] != '\n') p = text.find('\n', p);
  if (p == std::string_view::npos) return static_cast<std::uint32_t>(text.size());
  if (p > 0 && text[p - 1] != '\n') ++p;
  while (p < text.size()) {
    const std::size_t codeEnd = text.find('\n', p);
    if (codeEnd == std::string_view::npos) break;
    const std::size_t valueEnd = text.find('\n', codeEnd + 1);
    if (valueEnd == std::string_view::npos) break;
    const std::size_t nextEnd = text.find('\n', valueEnd + 1);
    if (nextEnd == std::string_view::npos) break;
    const std::string_view value = text.substr(codeEnd + 1, valueEnd - codeEnd - 1);
    if (withoutBlanks(text.substr(p, codeEnd - p)) == "0" && looksLikeKind(value) && !isFollower(value) &&
        looksLikeCode(text.substr(valueEnd + 1, nextEnd - valueEnd - 1)))
      return static_cast<std::uint32_t>(p);
    p = codeEnd + 1;
  }
  return static_cast<std::uint32_t>(text.size());
}

// Reads entities from the 0 group at `start` until the first entity at or
// after `until`, or the section's end.
void readChunk(const DatabaseImpl& db, std::uint32_t start, std::uint32_t until, Chunk& chunk) {
  const std::string_view text = db.text;
  chunk = Chunk();
  chunk.start = start;
  DxfScanner scanner(text, start, static_cast<std::uint32_t>(text.size()), 0);
  ChunkContext context;
  DxfIn in(context);
  auto next = [&](DxfGroup& group) {
    if (!scanner.next(group)) throw OdError(eBadDxfSequence, L"the text ends inside ENTITIES");
    return true;
  };
  DxfGroup g;
  struct {
    std::uint32_t begin, end;
    std::uint64_t handle, owner;
  } pending{};
  bool havePending = false;
  ChunkEntities& out = chunk.entities;
  try {
    EntityCheck check(db);
    // Room for the entities of the stretch, about one in 128 bytes, so that
    // the lists are not copied as they grow. A stretch read again may start
    // past its end.
    const std::size_t room = (std::min<std::size_t>(until, text.size()) - std::min(start, until)) / 128 + 16;
    out.begins.reserve(room);
    out.handles.reserve(room);
    next(g);
    while (true) {
      if (g.code != 0) throw OdError(eBadDxfSequence, L"no entity");
      if (havePending && isFollower(g.value)) {
        do {
          next(g);
          std::uint64_t handle;
          if (g.code == 5 && parseHandle(g.value, handle)) chunk.highest = std::max(chunk.highest, handle);
        } while (g.code != 0);
        pending.end = g.begin;
        continue;
      }
      if (havePending) {
        if (!check.check(pending.begin, pending.end)) throw OdError(eDwgObjectImproperlyRead);
        if (out.owners.empty() || out.owners.back().second != pending.owner)
          out.owners.emplace_back(static_cast<std::uint32_t>(out.begins.size()), pending.owner);
        out.begins.push_back(pending.begin);
        out.handles.push_back(pending.handle);
        havePending = false;
      }
      if (g.value == "ENDSEC") {
        chunk.endsSection = true;
        break;
      }
      if (g.begin >= until) break;
      const std::uint32_t begin = g.begin;
      ObjectHead head = readObjectGroups(next, g, in, context, nullptr);
      // What cannot be deferred is the reader's, and so is every error.
      if (head.open102 || !head.haveHandle || head.ownerHandle == 0) throw OdError(eBadDxfSequence);
      pending = {begin, g.begin, head.handle, head.ownerHandle};
      havePending = true;
    }
  } catch (...) {
    chunk.failed = true;
    return;
  }
  chunk.stop = out.stop = g.begin;
  chunk.lines = scanner.line() - 2;
  chunk.highest = std::max(chunk.highest, context.highest);
}

}  // namespace

std::optional<EntityChunks> readEntityChunks(const DatabaseImpl& db, std::uint32_t first, std::size_t smallest,
                                             unsigned threads) {
  const std::string_view text = db.text;
  // The section ends about where OBJECTS begins, which mostly ends the file.
  std::size_t end = text.rfind("\n  2\nOBJECTS\n");
  if (end == std::string_view::npos || end < first) end = text.size();
  const unsigned count = threads ? threads : std::min(kThreads, std::thread::hardware_concurrency());
  if (end - first < smallest || count < 2) return std::nullopt;

  std::vector<std::uint32_t> starts(count);
  starts[0] = first;
  for (unsigned k = 1; k < count; ++k) starts[k] = guessEntityAt(text, first + (end - first) * k / count);
  auto untilOf = [&](unsigned k) { return k + 1 < count ? starts[k + 1] : static_cast<std::uint32_t>(text.size()); };
  std::vector<Chunk> chunks(count);
  runTogether(count, [&](unsigned k) { readChunk(db, starts[k], untilOf(k), chunks[k]); });

  EntityChunks result;
  std::uint32_t at = first;
  for (unsigned k = 0; k < count; ++k) {
    Chunk& chunk = chunks[k];
    // A guess that was no entity, or one the stretch before ran past.
    if (chunk.start != at) readChunk(db, at, untilOf(k), chunk);
    if (chunk.failed) return std::nullopt;
    result.parts.push_back(std::move(chunk.entities));
    result.lines += chunk.lines;
    result.highestHandle = std::max(result.highestHandle, chunk.highest);
    at = chunk.stop;
    if (chunk.endsSection) {
      result.end = at;
      return result;
    }
  }
  return std::nullopt;
}

}  // namespace vx::sdk
