#pragma once
// OdDbVisualStyle: a visual style (the VISUALSTYLE object), kept in the
// drawing's ACAD_VISUALSTYLE dictionary under its name. Only the groups the
// plot code uses are modelled; the others are kept as read.
#include "sdk/DbObject.h"

class OdDbVisualStyle : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbVisualStyle)
  ODRX_DECLARE_CREATE(OdDbVisualStyle)

 public:
  // The kinds of group 70 a new style may take (a subset).
  enum Type { kFlat = 0, kGouraud = 2, k2DWireframe = 4, kWireframe = 5, kHidden = 6, kRealistic = 8,
              kConceptual = 9, kCustom = 10 };

  OdString description() const { return m_description; }
  void setDescription(const OdString& description);
  Type type() const { return static_cast<Type>(m_type); }
  void setType(Type type);
  // Group 291: the style is the host's own and not listed to users.
  bool isInternalUseOnly() const { return m_internalOnly; }
  void setInternalUseOnly(bool internalOnly);
  OdString dxfName() const override { return L"VISUALSTYLE"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  OdString m_description;          // 2
  std::int16_t m_type = kCustom;   // 70
  bool m_internalOnly = false;     // 291
  // Which of the groups above were read: only their first groups are theirs.
  enum : std::uint8_t { kTypeRead = 1, kInternalRead = 2 };
  std::uint8_t m_read = 0;
};

using OdDbVisualStylePtr = OdSmartPtr<OdDbVisualStyle>;
