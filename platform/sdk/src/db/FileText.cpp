#include "db/FileText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <sys/mman.h>

namespace vx::sdk {

namespace {

// Large texts get a mapping on huge pages where the system allows them: a
// page fault a 2 MB rather than a 4 KB. The file is read into it by several
// threads, which take those faults side by side.
constexpr std::size_t kHugePage = 2 << 20;

}  // namespace

FileText& FileText::operator=(FileText&& other) noexcept {
  if (this != &other) {
    release();
    m_data = std::exchange(other.m_data, nullptr);
    m_size = std::exchange(other.m_size, 0);
    m_capacity = std::exchange(other.m_capacity, 0);
    m_mapping = std::exchange(other.m_mapping, nullptr);
    m_mappingSize = std::exchange(other.m_mappingSize, 0);
  }
  return *this;
}

void FileText::release() noexcept {
  if (m_mapping) ::munmap(m_mapping, m_mappingSize);
  else std::free(m_data);
  m_data = nullptr;
  m_mapping = nullptr;
  m_size = m_capacity = m_mappingSize = 0;
}

void FileText::reallocate(std::size_t capacity) {
  FileText fresh;
  if (capacity >= kHugePage) {
    capacity = (capacity + kHugePage - 1) / kHugePage * kHugePage;
    std::size_t length = capacity + kHugePage;  // room to align the start
    void* mapping = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    fresh.m_mapping = mapping;
    fresh.m_mappingSize = length;
    auto start = (reinterpret_cast<std::uintptr_t>(mapping) + kHugePage - 1) / kHugePage * kHugePage;
    fresh.m_data = reinterpret_cast<char*>(start);
    ::madvise(fresh.m_data, capacity, MADV_HUGEPAGE);
  } else {
    fresh.m_data = static_cast<char*>(std::malloc(std::max<std::size_t>(capacity, 1)));
    if (!fresh.m_data) throw std::bad_alloc();
  }
  fresh.m_capacity = capacity;
  if (m_size) std::memcpy(fresh.m_data, m_data, m_size);
  fresh.m_size = m_size;
  *this = std::move(fresh);
}

FileText::FileText(std::string_view text) {
  char* into = room(text.size());
  if (!text.empty()) std::memcpy(into, text.data(), text.size());
  append(text.size());
}

char* FileText::room(std::size_t bytes) {
  if (m_capacity - m_size < bytes || !m_data) reallocate(std::max(m_size + bytes, m_capacity * 2));
  return m_data + m_size;
}

}  // namespace vx::sdk
