/*
 * Stores a colour as a method, an index and a 24-bit RGB value, with the method deciding which
 * index colorIndex() reports.
 */
#include "sdk/CmColor.h"

std::int16_t OdCmColor::colorIndex() const {
  switch (m_method) {
    case OdCmEntityColor::kByLayer: return 256;
    case OdCmEntityColor::kByBlock: return 0;
    default: return m_index;
  }
}

void OdCmColor::setColorIndex(std::int16_t index) {
  m_rgb = 0;
  if (index == 256) {
    m_method = OdCmEntityColor::kByLayer;
  } else if (index == 0) {
    m_method = OdCmEntityColor::kByBlock;
  } else {
    m_method = OdCmEntityColor::kByACI;
  }
  m_index = index;
}

void OdCmColor::setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // Red 255, green 128, blue 0 packs to 0xFF8000; index 7 goes with it, so colorIndex() then
  // returns 7.
  setTrueColor((std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) | blue, 7);
}

void OdCmColor::setTrueColor(std::uint32_t rgb, std::int16_t index) {
  m_method = OdCmEntityColor::kByColor;
  m_rgb = rgb & 0xFFFFFF;
  m_index = index;
}
