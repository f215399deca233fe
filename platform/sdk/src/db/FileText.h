#pragma once
// The text a database was read from, in one buffer that a file is read into
// directly: it is not cleared first, as every byte is overwritten.
#include <cstddef>
#include <string_view>

namespace vx::sdk {

class FileText {
 public:
  FileText() = default;
  explicit FileText(std::string_view text);  // a copy
  FileText(FileText&& other) noexcept { *this = static_cast<FileText&&>(other); }
  FileText& operator=(FileText&& other) noexcept;
  ~FileText() { release(); }

  const char* data() const { return m_data; }
  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  operator std::string_view() const { return {m_data, m_size}; }

  // Room for at least `bytes` more past the end, its contents undefined;
  // append(n) then takes the first n of them into the text.
  char* room(std::size_t bytes);
  std::size_t roomSize() const { return m_capacity - m_size; }
  void append(std::size_t n) { m_size += n; }

 private:
  void reallocate(std::size_t capacity);
  void release() noexcept;

  char* m_data = nullptr;
  std::size_t m_size = 0;
  std::size_t m_capacity = 0;
  void* m_mapping = nullptr;  // a large buffer is a mapping of its own
  std::size_t m_mappingSize = 0;
};

}  // namespace vx::sdk
