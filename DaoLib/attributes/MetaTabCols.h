#pragma once

#include "DaoLib/attributes/IMetaTabCols.h"
#include "DaoLib/attributes/MetaColTableObjectTypes.h"
#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/RowSet.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/ColumnData.h"
#include "rdbms/IMetadataRepository.h"
#include "rdbms/IStatement.h"

#include <memory>

namespace Quorvelant::Dao
{
// The catalogue reader; each repository database's variant writes its two queries. Every query is limited
// to the repository's own schema where the repository has one; DB2 and Teradata need one.
class MetaTabCols : public IMetaTabCols, protected RepositoryTable
{
public:
    MetaTabCols(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

protected:
    // The schema as the catalogue names it: the last name of the repository's schema prefix, without its dot
    // and without its brackets or quotes. A plain name is upper-cased where the catalogue keeps plain names so
    // (upperCasePlain); a delimited one keeps its case. Empty when the repository has no schema.
    std::wstring GetSchemaName(bool upperCasePlain) const;
    // A text whose table prefix is the database that the repository's prefix names before its schema
    // ("db." of "db.dbo."), empty when it names none: a catalogue view written as a Table is then read in the
    // repository's database, not the connected one.
    StatementText NewTextInRepositoryDatabase() const { return StatementText(database, GetStatementTerminator()); }
    // GetSchemaName, or std::invalid_argument when the repository has no schema.
    std::wstring GetRequiredSchemaName(bool upperCasePlain) const;
    // The keys of MetaColTableObjectTypes, quoted and separated by commas.
    const wchar_t* GetTableList() const { return tableList.c_str(); }
    // The object type's column table in upper case; std::logic_error for a type without one.
    static std::wstring GetColumnTableName(int objectType);
    // a to z upper-cased, nothing else.
    static std::wstring UpperCase(std::wstring text);

    template <typename Row>
    std::vector<int> ReadObjectTypesHavingColumn(const std::wstring& text, const std::wstring& columnName)
    {
        const std::wstring wanted = UpperCase(columnName);
        std::vector<int> objectTypes;
        RowSet<Row> rows = RunQuery<Row>(GetSharedStatement(), text);
        for (Row& row : rows)
        {
            if (UpperCase(Rdbms::WideColumnToWString(row.column_name)) != wanted)
                continue;
            const auto found = MetaColTableObjectTypes.find(UpperCase(Rdbms::WideColumnToWString(row.table_name)));
            if (found != MetaColTableObjectTypes.end())
                objectTypes.insert(objectTypes.end(), found->second.begin(), found->second.end());
        }
        return objectTypes;
    }

    template <typename Row>
    std::vector<std::wstring> ReadColumnNames(const std::wstring& text)
    {
        std::vector<std::wstring> names;
        RowSet<Row> rows = RunQuery<Row>(GetSharedStatement(), text);
        for (Row& row : rows)
            names.push_back(Rdbms::WideColumnToWString(row.column_name));
        return names;
    }

private:
    // The repository's table prefix, which names its schema; catalogue views are named without it.
    std::wstring schema;
    // The names before the schema's in the prefix, each with its dot.
    std::wstring database;
    std::wstring tableList;
};
} // namespace Quorvelant::Dao
