#pragma once
// CVxPsetupinCmd: the page-setup import (PSETUPIN). It asks for the source
// drawing (file dialog, or the command line when FILEDIA is 0 or the host
// prompts there), reads it, lets the user choose its named page setups in
// the selection dialog and copies each chosen one into the target drawing,
// asking before one of the same name is replaced. The command-line form
// (CVxSubPsetupinCmd) asks for names and the replacement on the command line.
//
// A replaced page setup stays in the drawing until its successor is
// complete: the copy is written first, the old one erased only then, and a
// failed erase keeps the old one and drops the copy, so a failure never
// loses the user's page setup and never leaves two of one name.
//
// The object lives on its caller's stack for one run.
#include "mfc/cstring.h"
#include "sdk/DbObjectId.h"
#include "sdk/OdString.h"

class CWnd;
class OdDbDatabase;

class CVxPsetupinCmd {
 public:
  CVxPsetupinCmd();

  // The whole command: chooses the source drawing, then ImportFromFile.
  void Execute();
  // The file dialog; ImportFromFile with the chosen drawing.
  void BrowseForDrawing();
  // Reads the drawing and imports what the user chooses in the selection
  // dialog.
  virtual void ImportFromFile(OdString path);
  // Copies one page setup of the source drawing into the target: 5100 done,
  // -5002 refused by the user, -5001 failed (the target then unchanged).
  int ImportPageSetup(const OdDbObjectId& source);
  // Asks whether the target's page setup `name` (`existing`, a model page
  // setup when `model`) is to be replaced: 5100 yes, -5002 no or cancelled.
  // The replacement itself is ImportPageSetup's, once the copy is ready.
  virtual int ConfirmRedefine(const wchar_t* name, OdDbObjectId* existing, bool model);

  // Description of the file dialog's template filter.
  CString m_strTemplateFilter;
  // The drawing that receives the page setups; null: the current document's,
  // looked up on first need.
  OdDbDatabase* m_pTargetDb = nullptr;
  // Parent of the selection dialog; null: the host's main frame.
  CWnd* m_pParent = nullptr;

 protected:
  OdDbDatabase* TargetDatabase();
  // Messages go to a message box while file dialogs are in force, else to
  // the command line.
  bool UsesDialogs() const;
  void Report(const CString& message) const;
};

// The import run by the UI service, its commands 15 (dialog) and 16
// (command line); both give 5100.
int RunPsetupinCommand();
int RunSubPsetupinCommand();
