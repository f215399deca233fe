#pragma once
// The page-setup import as the Page Setup Manager runs it: page setups of
// another drawing copied into `db` (the current document's when null), with
// `parent` as the owner of its dialogs; 5100 whatever happened.
class CWnd;
class OdDbDatabase;

int RunPageSetupImport(CWnd* parent, OdDbDatabase* db);

// The import with the file dialog shown whatever FILEDIA says, FILEDIA
// getting its value back afterwards; 5100.
int RunPageSetupImportWithFileDialog(CWnd* parent, OdDbDatabase* db);
