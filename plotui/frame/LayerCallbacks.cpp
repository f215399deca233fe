/*
 * Looks up two host callbacks in the system object's user settings on each call. Test the result
 * before use, since calling an empty std::function throws.
 */
#include "frame/LayerCallbacks.h"

#include "host/system.h"

std::function<bool(int, int)> GetReconciledLayerCallback() {
  CQnSystem* system = CQnSystem::instance();
  if (!system) return {};
  return system->userSettings()->getFunction<bool(int, int)>(CQnUserSettings::kReconciledLayer);
}

std::function<void(const wchar_t*)> GetLayerDialogCallback() {
  CQnSystem* system = CQnSystem::instance();
  if (!system) return {};
  return system->userSettings()->getFunction<void(const wchar_t*)>(CQnUserSettings::kLayerDialog);
}
