#pragma once
// Entity and layer colours: by layer, by block, an index into the 256-colour
// palette (ACI), or a true colour. DXF keeps the index in group 62 and the
// true colour in group 420 (0x00RRGGBB).
#include <cstdint>

class OdCmEntityColor {
 public:
  enum ColorMethod : std::uint8_t {
    kByLayer = 0xC0,
    kByBlock = 0xC1,
    kByColor = 0xC2,
    kByACI = 0xC3,
    kByPen = 0xC4,
    kForeground = 0xC5,
    kNone = 0xC8
  };
  enum ACIcolorMethod : std::int16_t { kACIbyBlock = 0, kACIforeground = 7, kACIbyLayer = 256 };
};

class OdCmColor {
 public:
  OdCmColor() = default;
  explicit OdCmColor(OdCmEntityColor::ColorMethod method) : m_method(method) {}

  OdCmEntityColor::ColorMethod colorMethod() const { return m_method; }
  void setColorMethod(OdCmEntityColor::ColorMethod method) { m_method = method; }
  bool isByLayer() const { return m_method == OdCmEntityColor::kByLayer; }
  bool isByBlock() const { return m_method == OdCmEntityColor::kByBlock; }
  bool isByACI() const { return m_method == OdCmEntityColor::kByACI; }
  bool isByColor() const { return m_method == OdCmEntityColor::kByColor; }
  bool isNone() const { return m_method == OdCmEntityColor::kNone; }

  // 256 by layer, 0 by block, 1..255 a palette index; for a true colour the
  // index stored with it (the nearest palette colour), -1 when it has none.
  std::int16_t colorIndex() const;
  // 0 sets by block, 256 by layer, 1..255 a palette colour.
  void setColorIndex(std::int16_t index);
  void setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  std::uint8_t red() const { return static_cast<std::uint8_t>(m_rgb >> 16); }
  std::uint8_t green() const { return static_cast<std::uint8_t>(m_rgb >> 8); }
  std::uint8_t blue() const { return static_cast<std::uint8_t>(m_rgb); }
  // The DXF group-420 value.
  std::uint32_t rgb() const { return m_rgb; }
  // A true colour that keeps index as its palette fallback.
  void setTrueColor(std::uint32_t rgb, std::int16_t index);

  bool operator==(const OdCmColor& other) const {
    return m_method == other.m_method && m_index == other.m_index && m_rgb == other.m_rgb;
  }

 private:
  OdCmEntityColor::ColorMethod m_method = OdCmEntityColor::kByLayer;
  std::int16_t m_index = 256;
  std::uint32_t m_rgb = 0;
};
