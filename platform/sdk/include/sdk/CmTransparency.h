#pragma once
// Transparency of an entity or of what is being drawn: by layer, by block,
// or an alpha value (0 fully transparent, 255 opaque).
#include <cstdint>

class OdCmTransparency {
 public:
  enum transparencyMethod : std::uint8_t { kByLayer = 0, kByBlock = 1, kByAlpha = 2, kErrorValue = 3 };

  OdCmTransparency() = default;
  explicit OdCmTransparency(std::uint8_t alpha) : m_method(kByAlpha), m_alpha(alpha) {}
  explicit OdCmTransparency(transparencyMethod method) : m_method(method) {}

  transparencyMethod method() const { return m_method; }
  void setMethod(transparencyMethod method) { m_method = method; }
  // The alpha value; meaningful only by alpha.
  std::uint8_t alpha() const { return m_alpha; }
  void setAlpha(std::uint8_t alpha) {
    m_method = kByAlpha;
    m_alpha = alpha;
  }
  bool isByAlpha() const { return m_method == kByAlpha; }
  bool isByLayer() const { return m_method == kByLayer; }
  bool isByBlock() const { return m_method == kByBlock; }

  bool operator==(const OdCmTransparency& other) const {
    return m_method == other.m_method && (m_method != kByAlpha || m_alpha == other.m_alpha);
  }

 private:
  transparencyMethod m_method = kByLayer;
  std::uint8_t m_alpha = 255;
};
