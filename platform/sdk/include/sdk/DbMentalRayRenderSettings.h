#pragma once
// OdDbMentalRayRenderSettings: a render preset (the MENTALRAYRENDERSETTINGS
// object), kept in the ACAD_RENDER_PLOT_SETTINGS dictionary of the named
// objects dictionary for the presets a shaded plot may name. The render
// settings part (name, description, the four switches) is modelled; the
// renderer's own groups are kept as read.
#include "sdk/DbObject.h"

class OdDbMentalRayRenderSettings : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbMentalRayRenderSettings)
  ODRX_DECLARE_CREATE(OdDbMentalRayRenderSettings)

 public:
  static constexpr const wchar_t* kDictionaryName = L"ACAD_RENDER_PLOT_SETTINGS";

  OdString name() const { return m_name; }
  void setName(const OdString& name);
  OdString description() const { return m_description; }
  void setDescription(const OdString& description);
  OdString dxfName() const override { return L"MENTALRAYRENDERSETTINGS"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  // AcDbRenderSettings repeats codes 1, 90 and 290; they are told apart by
  // their place in the subclass.
  std::int32_t m_classVersion = 1;  // first 90
  OdString m_name;                  // first 1
  bool m_switches[4] = {};          // 290: fog, fog background, back faces, environment image
  OdString m_environmentImage;      // second 1
  OdString m_description;           // third 1
  std::int32_t m_displayIndex = 0;  // second 90
  std::uint8_t m_readTexts = 0;
  std::uint8_t m_readInts = 0;
  std::uint8_t m_readSwitches = 0;
};

using OdDbMentalRayRenderSettingsPtr = OdSmartPtr<OdDbMentalRayRenderSettings>;
