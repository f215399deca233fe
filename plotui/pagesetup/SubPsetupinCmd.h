#pragma once
// CVxSubPsetupinCmd: the command-line page-setup import (-PSETUPIN). After
// the same choice of the source drawing it asks for page-setup names (with
// the host's wildcards, several separated by commas, "?" to list them) and
// asks on the command line before one of the same name is replaced. A
// refused or failed page setup is skipped and the others are imported; Esc
// at either prompt ends the import.
#include "pagesetup/PsetupinCmd.h"

class OdDbDatabase;

class CVxSubPsetupinCmd : public CVxPsetupinCmd {
 public:
  CVxSubPsetupinCmd() = default;
  virtual ~CVxSubPsetupinCmd();

  void ImportFromFile(OdString path) override;
  // 5100 after importing (or nothing typed), the prompt's result when it
  // was cancelled, -5002 when the page setups cannot be listed, -5001
  // without the host's service.
  int PromptPageSetupNames(OdDbDatabase* source);
  void ListPageSetups(OdDbDatabase* source);
  // 5100 yes, -5002 no, the prompt's own result when it was cancelled.
  int ConfirmRedefine(const wchar_t* name, OdDbObjectId* existing, bool model) override;

 private:
  // The result of a redefinition prompt that was cancelled (0 while none
  // was): nothing more is imported. A No is only -5002 from the answer.
  int m_nCancelled = 0;
};
