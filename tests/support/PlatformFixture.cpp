/*
 * Resets the host around a test and makes a scripted user current for its duration.
 */
#include "PlatformFixture.h"

#include "base/Utf.h"
#include "host/folders.h"
#include "host/startup.h"
#include "user/user.h"

namespace vx::test {

FreshPlatform::FreshPlatform() {
  scripted.setFailureHook([](const std::string& message) { ADD_FAILURE() << "user: " << message; });
  vx::host::SetConfigurationRoot(vx::Utf8ToWide(configRoot().string()), vx::host::DefaultSamplesFolder());
  vx::host::ResetHost();
  vx::user::SetCurrent(&scripted);
}

FreshPlatform::~FreshPlatform() {
  scripted.finish();
  // The user is a member of this object, so the global pointer is cleared before it dies.
  vx::user::SetCurrent(nullptr);
  vx::host::ResetHost();
}

}  // namespace vx::test
