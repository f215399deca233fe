#pragma once
// Sets the run-time library's character-type locale to the host's Chinese
// locale for the guard's lifetime and restores what was in force. Where the
// locale does not exist, nothing is changed and nothing needs restoring.

class CVxAutoSetLocale {
 public:
  CVxAutoSetLocale();
  virtual ~CVxAutoSetLocale();

  // A moved guard hands over the duty to restore; the source restores nothing.
  CVxAutoSetLocale(CVxAutoSetLocale&& other) noexcept;
  CVxAutoSetLocale& operator=(CVxAutoSetLocale&&) = delete;
  CVxAutoSetLocale(const CVxAutoSetLocale&) = delete;
  CVxAutoSetLocale& operator=(const CVxAutoSetLocale&) = delete;

 private:
  wchar_t* savedLocale = nullptr;  // C heap copy of the locale before
};
