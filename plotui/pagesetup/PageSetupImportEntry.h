#pragma once
// The page-setup import as the Page Setup Manager runs it: page setups of
// another drawing copied into `db` (the current document's when null), with
// `parent` as the owner of its dialogs. The result is the import command's.
class CWnd;
class OdDbDatabase;

int RunPageSetupImport(CWnd* parent, OdDbDatabase* db);

// The import with the file dialog shown whatever FILEDIA says, FILEDIA
// getting its value back afterwards; the import's result.
int RunPageSetupImportWithFileDialog(CWnd* parent, OdDbDatabase* db);
