#pragma once
// The host's two layer functions, which the host registers with its system
// object: whether the current drawing has unreconciled new layers, and the
// layer dialog opened on them.
#include <functional>

// Empty when the host registered none.
std::function<bool(int, int)> GetReconciledLayerCallback();
std::function<void(const wchar_t*)> GetLayerDialogCallback();
