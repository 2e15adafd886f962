#pragma once

#include "platform/CString.h"

// Repository statements are written once with dialect tokens ("%QVNOW%", "%QVSUBSTRING%",
// "%QVCOALESCE%", "%QVLENGTH%", "%QVNULL(type)%") and table placeholders ("qv_ZAAA_tab", "qv_ZAAA_col"
// and the column prefix "qv_ZA" for set 1; "qv_ZBBB_tab", "qv_ZBBB_col" and "qv_ZB" for set 2); these
// functions turn them into the statement for the repository at hand.

// Asks ApplySqlDialect for the repository's own dialect.
inline constexpr int RepositoryDialect = -1;

// The dialect tokens in the words of databaseType (or of the repository's, for RepositoryDialect).
CString ApplySqlDialect(CString text, int databaseType);

// The placeholders of one set as the tables of objectType: its header table when kind is exactly "TABLE",
// its column table otherwise. An object type without tables leaves the text unchanged.
CString RewriteMetaTableTokens(int placeholderSet, CString tablePrefix, CString text, int objectType, CString kind);

// Set 1 with the repository's schema prefix, then the repository's dialect.
CString PrepareMetaQuery(CString text, int objectType, CString kind);
CString PrepareMetaQuery(CString text, int objectType1, CString kind1, int objectType2, CString kind2);

// Replaces the columns that some kinds' tables lack by a NULL or zero constant, so that one select list
// serves every kind. Changes text in place and returns a copy.
CString ReplaceMissingColumns(CString& text, CString kind);
