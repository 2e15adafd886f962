/*
 * Maps repository object type numbers to the names of their header and column tables and the
 * prefixes of those tables' columns, and classifies types for source mappings, join flags and
 * templates. Two paths give names: the single-name functions build them from the table word and
 * its initials, while the pair functions read fixed texts from FindLiteralNames. Both paths agree
 * for non-OLAP types (8 gives qv_load_tab, lt, qv_load_col, lc either way); only the word path
 * handles OLAP types 23 and 24.
 */
#include "rdbms/ObjectTypeTables.h"

#include <bitset>
#include <sstream>
#include <stdexcept>

namespace Quorvelant::Rdbms
{
namespace
{
// Equal to ObjectOlapCube and ObjectOlapDimension; tables of these two types take no _tab or _col
// suffix.
constexpr int OlapCube = 23;
constexpr int OlapDimension = 24;

bool IsOlapType(int objectType)
{
    return objectType == OlapCube || objectType == OlapDimension;
}

// Names of the literal family: header table, header prefix, column table, column prefix.
struct LiteralNames
{
    const wchar_t* tabTable;
    const wchar_t* tabPrefix;
    const wchar_t* colTable;
    const wchar_t* colPrefix;
};

// Null for any type without literal names, 23, 24 and 11 among them; the statics live to program
// end, so the returned pointer stays valid.
const LiteralNames* FindLiteralNames(int objectType)
{
    static const LiteralNames Fact{L"qv_fact_tab", L"ft", L"qv_fact_col", L"fc"};
    static const LiteralNames Dim{L"qv_dim_tab", L"dt", L"qv_dim_col", L"dc"};
    static const LiteralNames Stage{L"qv_stage_tab", L"st", L"qv_stage_col", L"sc"};
    static const LiteralNames Load{L"qv_load_tab", L"lt", L"qv_load_col", L"lc"};
    static const LiteralNames Agg{L"qv_agg_tab", L"at", L"qv_agg_col", L"ac"};
    static const LiteralNames Export{L"qv_export_tab", L"et", L"qv_export_col", L"ec"};
    static const LiteralNames View{L"qv_view_tab", L"vt", L"qv_view_col", L"vc"};
    static const LiteralNames Join{L"qv_join_tab", L"jt", L"qv_join_col", L"jc"};
    static const LiteralNames Retro{L"qv_retro_tab", L"rt", L"qv_retro_col", L"rc"};
    static const LiteralNames Ods{L"qv_ods_tab", L"ot", L"qv_ods_col", L"oc"};
    static const LiteralNames Normal{L"qv_normal_tab", L"nt", L"qv_normal_col", L"nc"};
    static const LiteralNames SourceMapping{L"qv_source_mapping_tab", L"smt", L"qv_source_mapping_col", L"smc"};
    switch (objectType)
    {
    case 2:
    case 5: return &Fact;
    case 6:
    case 12: return &Dim;
    case 7: return &Stage;
    case 8: return &Load;
    case 9: return &Agg;
    case 13: return &Export;
    case 18: return &View;
    case 20: return &Join;
    case 21:
    case 22: return &Retro;
    case 26: return &Ods;
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32: return &Normal;
    case 69: return &SourceMapping;
    default: return nullptr;
    }
}
} // namespace

std::wstring GetObjectTypeTableWord(int objectType)
{
    switch (objectType)
    {
    case 2:
    case 5: return L"fact";
    case 6:
    case 12: return L"dim";
    case 7: return L"stage";
    case 8: return L"load";
    case 9: return L"agg";
    case 13: return L"export";
    case 18: return L"view";
    case 20: return L"join";
    case 21:
    case 22: return L"retro";
    case OlapCube: return L"olap_mgp";
    case OlapDimension: return L"olap_dim";
    case 26: return L"ods";
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32: return L"normal";
    case 69: return L"source_mapping";
    default: throw std::logic_error("Object type does not correspond to a table in the MetaData repository");
    }
}

// Example: 69 gives the pieces source and mapping, so sm; the empty check skips the empty piece a
// doubled underscore would leave. Unknown types throw from GetObjectTypeTableWord.
std::wstring GetObjectTypeInitials(int objectType)
{
    std::vector<std::wstring> pieces;
    SplitWideString(GetObjectTypeTableWord(objectType), L'_', pieces);
    std::wstring initials;
    for (const std::wstring& piece : pieces)
    {
        if (!piece.empty())
            initials += piece.front();
    }
    return initials;
}

std::wstring GetMetaTabTableName(int objectType)
{
    const std::wstring word = GetObjectTypeTableWord(objectType);
    // Example: 23 gives qv_olap_mgp, while 5 gives qv_fact_tab.
    return IsOlapType(objectType) ? L"qv_" + word : L"qv_" + word + L"_tab";
}

std::wstring GetMetaColTableName(int objectType)
{
    const std::wstring word = GetObjectTypeTableWord(objectType);
    // Example: 23 gives qv_olap_mgp_mea, 24 gives qv_olap_dim_att, and 7 gives qv_stage_col.
    if (objectType == OlapCube)
        return L"qv_" + word + L"_mea";
    if (objectType == OlapDimension)
        return L"qv_" + word + L"_att";
    return L"qv_" + word + L"_col";
}

std::wstring GetMetaTabColumnPrefix(int objectType)
{
    const std::wstring initials = GetObjectTypeInitials(objectType);
    // Example: 23 gives om and 24 gives od with nothing appended, while 7 gives s plus t, st.
    return IsOlapType(objectType) ? initials : initials + L"t";
}

std::wstring GetMetaColColumnPrefix(int objectType)
{
    const std::wstring initials = GetObjectTypeInitials(objectType);
    if (objectType == OlapCube)
        return initials + L"m";
    if (objectType == OlapDimension)
        return initials + L"a";
    return initials + L"c";
}

std::pair<std::wstring, std::wstring> GetMetaTabTableNameAndColumnPrefix(int objectType)
{
    const LiteralNames* names = FindLiteralNames(objectType);
    if (!names)
        throw std::logic_error("Unknown object type in GetMetaTabTableNameAndColumnPrefix()");
    return {names->tabTable, names->tabPrefix};
}

std::pair<std::wstring, std::wstring> GetMetaColTableNameAndColumnPrefix(int objectType)
{
    const LiteralNames* names = FindLiteralNames(objectType);
    if (!names)
        throw std::logic_error("Unknown object type in GetMetaColTableNameAndColumnPrefix()");
    return {names->colTable, names->colPrefix};
}

bool IsTableObjectType(int objectType)
{
    // Type 69 has literal names but is excluded here, so it is no table kind even though the pair
    // functions accept it.
    return objectType != 69 && FindLiteralNames(objectType) != nullptr;
}

bool HasJoinFlagColumn(int objectType)
{
    // Bit n is set for type n; 28 bits reach the largest listed type, 27, and the size check sends
    // every other number, negative ones included, to false before test could throw
    // std::out_of_range.
    static const std::bitset<28> TypesWithJoinFlag = [] {
        std::bitset<28> types;
        for (const int type : {5, 6, 7, 9, 18, 20, 21, 26, 27})
            types.set(static_cast<size_t>(type));
        return types;
    }();
    if (objectType < 0 || static_cast<size_t>(objectType) >= TypesWithJoinFlag.size())
        return false;
    return TypesWithJoinFlag.test(static_cast<size_t>(objectType));
}

const std::vector<int>& GetSourceMappingObjectTypes()
{
    static const std::vector<int> Types{5, 6, 7, 9, 26, 27, 28, 29, 30, 31, 32};
    return Types;
}

bool SupportsSourceMappings(int databaseType, int objectType)
{
    // No object type passes on these two database kinds; otherwise membership in
    // GetSourceMappingObjectTypes decides, so type 8 gives false.
    constexpr int Multidimensional = 9;
    constexpr int Tabular = 12;
    if (databaseType == Multidimensional || databaseType == Tabular)
        return false;
    for (const int type : GetSourceMappingObjectTypes())
    {
        if (type == objectType)
            return true;
    }
    return false;
}

int GetTemplateObjectCategory(int objectType)
{
    // Example: 8 and 69 give 1, 11 gives 2, and 23 gives 0 because OLAP types have no literal
    // names.
    if (IsTableObjectType(objectType) || objectType == 69)
        return 1;
    return objectType == 11 ? 2 : 0;
}

TemplateIndicator ValidateTemplateIndicator(wchar_t code, std::uint16_t category)
{
    bool allowed = false;
    // Category 1 allows the digits 1 to 5 and 7 to 9, category 2 allows 3, 4 and 6 to 9, and any
    // other category allows nothing. Example: ('6', 1) is rejected and returns ('0', 0), while
    // ('6', 2) comes back as given.
    if (category == 1)
        allowed = (code >= L'1' && code <= L'5') || (code >= L'7' && code <= L'9');
    else if (category == 2)
        allowed = code == L'3' || code == L'4' || (code >= L'6' && code <= L'9');
    if (!allowed)
        return TemplateIndicator{};
    return TemplateIndicator{code, category};
}

std::vector<std::wstring>& SplitWideString(const std::wstring& text, wchar_t delimiter,
                                           std::vector<std::wstring>& pieces)
{
    // A doubled delimiter yields an empty piece; pieces already in the vector are kept, not
    // cleared.
    std::wistringstream stream(text);
    std::wstring piece;
    while (std::getline(stream, piece, delimiter))
        pieces.push_back(piece);
    return pieces;
}
} // namespace Quorvelant::Rdbms
