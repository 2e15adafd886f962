#pragma once

#include "DaoLib/types/ColumnBinding.h"
#include "DaoLib/types/CompoundDataType.h"
#include "DaoLib/types/ScalarDataType.h"

#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_script_language: a user-defined script language.
class ScriptLanguageTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sl_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sl_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sl_description;
    // Without the dot, which the script writer adds.
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sl_file_extension;
    // The script writer replaces "$SCRIPT_NAME$" in it with the script file's path.
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sl_command;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();

    // The file extension, checked to be letters, digits and underscores only, since it becomes part of a
    // file name; throws std::invalid_argument naming the extension otherwise.
    std::wstring GetFileExtension() const;
};

// Throws std::invalid_argument unless the extension is one or more letters, digits or underscores.
void CheckScriptFileExtension(const std::wstring& fileExtension);
} // namespace Quorvelant::Dao
