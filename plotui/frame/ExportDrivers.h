#pragma once
// The built-in drivers the export command offers, by keyword.
#include "sdk/OdString.h"

// The driver of a keyword answer (without regard to case); Enter (an empty
// answer) gives the PDF driver. Empty for an answer that names no driver.
OdString ExportDriverForKeyword(const wchar_t* keyword);
