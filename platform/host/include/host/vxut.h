#pragma once
// The host's command-line output. Everything printed goes to the transcript,
// which tests read and the console host echoes to its terminal.
#include <functional>
#include <string>

// Prints with the Windows wide conventions ("%s" is a wide string). Returns the
// number of characters printed.
int vxutPrintf(const wchar_t* format, ...);

namespace vx::host {

const std::wstring& TranscriptText();
void ClearTranscript();
// Called with each piece of printed text; an empty function stops the echo.
void SetTranscriptEcho(std::function<void(const std::wstring&)> echo);

}  // namespace vx::host
