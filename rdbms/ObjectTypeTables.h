#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Names of the repository tables that hold an object type's definition: a header table (one row per object)
// and a column table (one row per column), each with a short column prefix. Table names carry "qv_" but no
// schema; prefixes come without the underscore that follows them in column names.
namespace Quorvelant::Rdbms
{
// The word of the type's tables ("load" for 8); types without tables throw std::logic_error.
std::wstring GetObjectTypeTableWord(int objectType);
// The first letter of every "_"-separated piece of the table word ("sm" for "source_mapping").
std::wstring GetObjectTypeInitials(int objectType);
std::wstring GetMetaTabTableName(int objectType);
std::wstring GetMetaColTableName(int objectType);
std::wstring GetMetaTabColumnPrefix(int objectType);
std::wstring GetMetaColColumnPrefix(int objectType);

// (table name, column prefix) from fixed texts; these know neither OLAP type 23 nor 24.
std::pair<std::wstring, std::wstring> GetMetaTabTableNameAndColumnPrefix(int objectType);
std::pair<std::wstring, std::wstring> GetMetaColTableNameAndColumnPrefix(int objectType);

// Whether the type is one of the table kinds, each with a header and a column table of its own (2, 5 to 9, 12,
// 13, 18, 20 to 22, 26 to 32); a source mapping (69) is not one.
bool IsTableObjectType(int objectType);
// Whether the type's column table has a "<prefix>_join_flag" column.
bool HasJoinFlagColumn(int objectType);
// The object types that can have source mappings, in a fixed order.
const std::vector<int>& GetSourceMappingObjectTypes();
// Never on a multidimensional (9) or tabular (12) database.
bool SupportsSourceMappings(int databaseType, int objectType);
// 1 for table-holding types, 2 for a connection, 0 for anything else.
int GetTemplateObjectCategory(int objectType);

// A template indicator digit with the category it was checked for; ('0', 0) means no valid indicator.
struct TemplateIndicator
{
    wchar_t code = L'0';
    std::uint16_t category = 0;

    friend bool operator==(const TemplateIndicator&, const TemplateIndicator&) = default;
};

TemplateIndicator ValidateTemplateIndicator(wchar_t code, std::uint16_t category);

// Appends the pieces of the text split at the delimiter; an empty text or a final delimiter adds no empty piece.
std::vector<std::wstring>& SplitWideString(const std::wstring& text, wchar_t delimiter,
                                           std::vector<std::wstring>& pieces);
} // namespace Quorvelant::Rdbms
